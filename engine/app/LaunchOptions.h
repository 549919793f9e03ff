#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/SafeArea.h"

namespace engine {

/// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    /// A headless run that draws offscreen (screenshots).
    bool render = false;
    /// --fullscreen / --windowed for this run; unset: the window mode the player left.
    std::optional<bool> fullscreen;
    /// --width / --height: the window's size for this run [px]; the default is 1280x720.
    std::optional<int> width;
    std::optional<int> height;
    bool vsync = true;
    /// --safe-area: what a phone's notch would cover, for trying layouts on a desktop [px].
    SafeArea safeArea;
    /// The developer's console (backquote) and overlay (F3).
    bool dev = false;
    /// The game's computer player plays (`--bot`).
    bool bot = false;
    /// End the run after this much frame time [s] or this many frames; a window then prints
    /// its frame-time figures.
    std::optional<double> seconds;
    std::optional<std::int64_t> frames;
    /// Frame time of a headless run [s].
    double dt = 1.0 / 60.0;
    /// --seed; without it a windowed game seeds from the clock and a headless run with 0.
    std::optional<std::uint64_t> seed;
    std::filesystem::path prefsDir;
    std::string scene;
    /// The game's own options: preference key to the value given.
    std::map<std::string, std::string> prefValues;
    /// --script: a file, "-" for standard input, or empty.
    std::string script;
    std::filesystem::path record;
    std::filesystem::path replay;
};

}  // namespace engine
