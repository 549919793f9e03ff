#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "engine/automation/ReplayRecording.h"

namespace engine {

/// Writes a recording as the run goes: the start at once, each command as it happens, the
/// end line last. Every line is flushed, so a run that crashes still leaves a usable file.
class ReplayWriter {
public:
    /// Writes the header from `start` (its events and frame count are not used).
    ReplayWriter(std::ostream& out, const ReplayRecording& start);

    /// A command applied just before frame `frame` (1 is the first); frames never go back.
    void Write(std::int64_t frame, const ScriptCommand& command);
    void Finish(std::int64_t totalFrames);

    /// The shortest text that reads back as exactly this number.
    static std::string ExactNumber(double value);
    static std::string ExactNumber(float value);
    /// A whole recording at once.
    static void WriteAll(std::ostream& out, const ReplayRecording& recording);

private:
    std::ostream& out_;
    std::int64_t lastFrame_ = 1;
    bool finished_ = false;
};

}  // namespace engine
