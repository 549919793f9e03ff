/*
 * Delivers script commands one at a time from a stream or a stored list, and lets such sources be
 * chained. Whole drains a line-by-line reader into commands_ and keeps the first error it meets,
 * so Read then reports that error ahead of the commands stored before it. Read takes from this
 * reader until it is empty and then from next_.
 */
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
        // Reading stops at the first bad line, so later mistakes stay unreported until this one is
        // gone.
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

void ScriptReader::Then(ScriptReader next) {
    // A bad line found up front stops the run before anything runs, whichever part it is in.
    if (next.error_ && !error_) error_ = next.error_;
    // Walks to the end of the chain, so parts run in the order they were added.
    if (next_) return next_->Then(std::move(next));
    next_ = std::make_unique<ScriptReader>(std::move(next));
}

ScriptReader::Next ScriptReader::Read() {
    // A stored error is not cleared, so repeated calls return it again.
    if (error_) return *error_;
    Next next = std::optional<ScriptCommand>{};
    if (in_ != nullptr) {
        next = ReadLine();
    } else if (nextCommand_ < commands_.size()) {
        next = std::optional<ScriptCommand>{commands_[nextCommand_++]};
    }
    const auto* command = std::get_if<std::optional<ScriptCommand>>(&next);
    if (command != nullptr && !command->has_value() && next_) return next_->Read();
    return next;
}

ScriptReader::Next ScriptReader::ReadLine() {
    std::string text;
    while (std::getline(*in_, text)) {
        ++line_;
        auto parsed = ScriptLineParser::Parse(text, line_);
        // Errors found here are not stored in error_, so the next Read goes on with the following
        // line.
        if (auto* error = std::get_if<ScriptError>(&parsed)) return *error;
        auto& command = std::get<std::optional<ScriptCommand>>(parsed);
        if (!command) continue;
        if (auto problem = ScriptSyntax::Check(*command)) return *problem;
        return std::move(command);
    }
    return std::optional<ScriptCommand>{};
}

}  // namespace engine
