#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/automation/PrefsAccess.h"
#include "engine/automation/ScriptCommand.h"

namespace engine {

/// One command of a recorded run, applied just before frame `frame` (the first frame is 1).
struct ReplayEvent {
    std::int64_t frame = 1;
    ScriptCommand command;
};

/// What a run started from and everything that was done to it, frame by frame: enough to run
/// it again to the same state. Stored as text by ReplayWriter; see docs/automation.md.
struct ReplayRecording {
    std::uint64_t seed = 0;
    /// Frame time of every frame [s].
    double dt = 1.0 / 60.0;
    /// The scene the run started in.
    std::string scene;
    /// The stored preferences at the start.
    std::vector<PrefsAccess::Entry> prefs;
    /// The comfort settings at the start: some change what the input means (a toggled run).
    std::vector<PrefsAccess::Entry> settings;
    std::vector<ReplayEvent> events;
    /// Frames the run lasted.
    std::int64_t totalFrames = 0;
    /// False when the recording stops without its end line (the run crashed or was killed);
    /// it still replays up to its last event.
    bool complete = true;

    /// The events as a script: each frame's commands, then the frames up to the next ones.
    std::vector<ScriptCommand> ToScript() const;
};

}  // namespace engine
