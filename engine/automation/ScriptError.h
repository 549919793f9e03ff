#pragma once

#include <string>

namespace engine {

/// A bad script line or argument: where, and what was expected instead. Ends a run with exit
/// code 2.
struct ScriptError {
    int line = 0;
    std::string message;

    /// "line 3: wait expects a number of seconds, got \"abc\"".
    std::string Describe() const { return "line " + std::to_string(line) + ": " + message; }
};

}  // namespace engine
