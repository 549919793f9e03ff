#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

class PrefsAccess;
class ReplayWriter;

/// How a scripted run is set up (from the command line).
struct RunSettings {
    /// The longest frame time a run takes [s]: --dt and a replay's dt line stop here.
    static constexpr double kLongestFrame = 1.0;

    /// Frame time of every frame [s] (--dt).
    double dt = 1.0 / 60.0;
    /// The run lasts this many frames (--frames, or --seconds as round(S / dt)): it ends when
    /// the script asks for a frame beyond them; when the script ends first, frames run on.
    std::optional<std::int64_t> frameLimit;
    /// The stored preferences, for prefs.KEY and the dump; null when the run has none.
    PrefsAccess* prefs = nullptr;
    /// When set, every command that changes the game is written with the frame it precedes.
    ReplayWriter* recorder = nullptr;
    /// The game's player object: among objects of one name, scripts mean the nearest to it.
    std::string playerName;

    /// Frames that make up `seconds` of frame time: round(seconds / dt), as `wait` counts them
    /// (use it for --seconds too).
    static std::int64_t FramesFor(double seconds, double dt) { return std::llround(seconds / dt); }
    /// Whether `dt` can be the frame time of a run.
    static bool IsFrameTime(double dt) { return dt > 0.0 && dt <= kLongestFrame; }
};

}  // namespace engine
