#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/automation/ScriptCommand.h"
#include "engine/automation/ScriptError.h"

namespace engine {

/// The commands of the script language and the shape of their arguments, checked before a
/// command runs (and, for a script file, before the first one runs).
class ScriptSyntax {
public:
    /// Longest run a single `wait` or `frames` may ask for, so a typo cannot hang a run.
    static constexpr double kMaxFrames = 1e9;
    /// Largest `axis` value either way: far beyond any device (a movement stick gives 1, a
    /// fast mouse a few units of "Mouse X" a frame), short of what turns a pose into NaN.
    static constexpr float kLargestAxis = 1000.0f;

    /// Nullopt when the command is known and its arguments have the right count and form.
    static std::optional<ScriptError> Check(const ScriptCommand& command);
    static std::vector<std::string_view> CommandNames();
};

}  // namespace engine
