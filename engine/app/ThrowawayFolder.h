#pragma once

#include <filesystem>

namespace engine {

/// A fresh folder under the system's temporary directory, removed with everything in it when
/// this goes: where a computer player's game keeps its prefs, so no player's scores change.
class ThrowawayFolder {
public:
    ThrowawayFolder();
    ~ThrowawayFolder();
    ThrowawayFolder(const ThrowawayFolder&) = delete;
    ThrowawayFolder& operator=(const ThrowawayFolder&) = delete;

    /// Empty when no folder could be made: the prefs then stay in memory.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
