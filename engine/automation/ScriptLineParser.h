#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/automation/ScriptCommand.h"
#include "engine/automation/ScriptError.h"

namespace engine {

/// Splits one script line into words. Words are separated by spaces or tabs; a word that
/// starts with a double quote runs to the matching quote and may hold spaces and the escapes
/// \" \\ \n \r \t; a `#` at the start of a word comments out the rest of the line.
class ScriptLineParser {
public:
    /// The words of the line; empty for a blank or comment line.
    using Result = std::variant<std::vector<std::string>, ScriptError>;

    static Result Split(std::string_view text, int line);
    /// The line as a command; nullopt for a blank or comment line.
    static std::variant<std::optional<ScriptCommand>, ScriptError> Parse(std::string_view text,
                                                                         int line);
    /// The word as a script argument: bare when it reads back the same, quoted otherwise.
    static std::string Quote(std::string_view word);
    /// The word in double quotes with \" \\ \n \r \t escaped.
    static std::string QuoteAlways(std::string_view word);

private:
    static std::optional<std::string> ReadQuoted(std::string_view text, std::size_t& pos,
                                                 std::string& error);
};

}  // namespace engine
