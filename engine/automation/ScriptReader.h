#pragma once

#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/automation/ScriptCommand.h"
#include "engine/automation/ScriptError.h"

namespace engine {

/// Where a run's commands come from. A script file is read and checked whole before its first
/// command runs, so a typo on the last line costs no run; standard input is read one line at
/// a time, as the commands arrive.
class ScriptReader {
public:
    using Next = std::variant<std::optional<ScriptCommand>, ScriptError>;

    /// The whole stream, checked up front.
    static ScriptReader Whole(std::istream& in);
    /// The file at `path`, read whole; the error text when it cannot be read.
    static std::variant<ScriptReader, std::string> FromFile(const std::string& path);
    /// One line at a time; a bad line is reported when it is reached.
    static ScriptReader LineByLine(std::istream& in);
    /// Commands made elsewhere (a replay).
    static ScriptReader FromCommands(std::vector<ScriptCommand> commands);

    /// Goes on with `next` once this one ends (a replay, then a script that checks its end).
    void Then(ScriptReader next);

    /// The next command, nullopt at the end, or the first bad line.
    Next Read();

private:
    explicit ScriptReader(std::istream* in) : in_(in) {}
    Next ReadLine();

    std::istream* in_ = nullptr;  // null once everything is in `commands_`
    std::vector<ScriptCommand> commands_;
    std::size_t nextCommand_ = 0;
    std::optional<ScriptError> error_;
    std::unique_ptr<ScriptReader> next_;
    int line_ = 0;
};

}  // namespace engine
