#pragma once

#include <istream>
#include <variant>

#include "engine/automation/ReplayRecording.h"
#include "engine/automation/ScriptError.h"

namespace engine {

/// Reads what ReplayWriter wrote, checking every line (commands as a script's are checked).
class ReplayReader {
public:
    using Result = std::variant<ReplayRecording, ScriptError>;

    static Result Read(std::istream& in);
};

}  // namespace engine
