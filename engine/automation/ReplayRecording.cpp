/*
 * Flattens timed events into a script, with "frames" commands filling the gaps between them.
 */
#include "engine/automation/ReplayRecording.h"

namespace engine {

std::vector<ScriptCommand> ReplayRecording::ToScript() const {
    std::vector<ScriptCommand> script;
    std::int64_t done = 0;
    // Events at 1 and 5 with 10 frames in total give: event, frames 4, event, frames 6.
    const auto runUpTo = [&](std::int64_t frames, int line) {
        if (frames <= done) return;
        script.push_back(ScriptCommand{line, "frames", {std::to_string(frames - done)}});
        done = frames;
    };
    for (const ReplayEvent& event : events) {
        runUpTo(event.frame - 1, event.command.line);
        script.push_back(event.command);
    }
    runUpTo(totalFrames, events.empty() ? 0 : events.back().command.line);
    return script;
}

}  // namespace engine
