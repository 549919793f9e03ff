#include "engine/automation/ScriptReader.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "engine/automation/ScriptLineParser.h"
#include "engine/automation/ScriptSyntax.h"

namespace engine {

ScriptReader ScriptReader::Whole(std::istream& in) {
    ScriptReader all = LineByLine(in);
    ScriptReader reader(nullptr);
    while (true) {
        Next next = all.Read();
        if (auto* error = std::get_if<ScriptError>(&next)) {
            reader.error_ = std::move(*error);
            break;
        }
        auto& command = std::get<std::optional<ScriptCommand>>(next);
        if (!command) break;
        reader.commands_.push_back(std::move(*command));
    }
    return reader;
}

std::variant<ScriptReader, std::string> ScriptReader::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the script \"" + path + "\": " + std::strerror(errno);
    ScriptReader reader = Whole(in);
    if (in.bad()) return "reading the script \"" + path + "\" failed: " + std::strerror(errno);
    return reader;
}

ScriptReader ScriptReader::LineByLine(std::istream& in) {
    return ScriptReader(&in);
}

ScriptReader ScriptReader::FromCommands(std::vector<ScriptCommand> commands) {
    ScriptReader reader(nullptr);
    reader.commands_ = std::move(commands);
    return reader;
}

ScriptReader::Next ScriptReader::Read() {
    if (error_) return *error_;
    if (in_ != nullptr) return ReadLine();
    if (nextCommand_ >= commands_.size()) return std::optional<ScriptCommand>{};
    return std::optional<ScriptCommand>{commands_[nextCommand_++]};
}

ScriptReader::Next ScriptReader::ReadLine() {
    std::string text;
    while (std::getline(*in_, text)) {
        ++line_;
        auto parsed = ScriptLineParser::Parse(text, line_);
        if (auto* error = std::get_if<ScriptError>(&parsed)) return *error;
        auto& command = std::get<std::optional<ScriptCommand>>(parsed);
        if (!command) continue;
        if (auto problem = ScriptSyntax::Check(*command)) return *problem;
        return std::move(command);
    }
    return std::optional<ScriptCommand>{};
}

}  // namespace engine
