#pragma once

#include <algorithm>

#include "engine/prefs/PrefsStore.h"

namespace engine {

/// The player's comfort and accessibility settings (captions, flashing, field of view,
/// volumes, pausing on focus loss): a store of its own, in the file "settings" beside the
/// game's preferences, so that file keeps exactly the keys the game's rules list. It saves,
/// keeps a corrupt file aside and refuses odd floats exactly as the preferences do. A key never
/// written reads as its fallback, so a fresh installation plays with the defaults.
class SettingsStore : public PrefsStore {
public:
    static constexpr const char* kFileName = "settings";

    /// Opens `directory`/settings; an empty path keeps everything in memory.
    SettingsStore(std::filesystem::path directory, Log& log)
        : PrefsStore(std::move(directory), log, kFileName) {}

    /// A switch, stored as 1 or 0.
    bool GetFlag(const std::string& key, bool fallback) const {
        return GetInt(key, fallback ? 1 : 0) != 0;
    }
    /// A number brought into [least, most], as a hand-edited file may hold anything.
    float GetClamped(const std::string& key, float fallback, float least, float most) const {
        return std::clamp(GetFloat(key, fallback), least, most);
    }
};

}  // namespace engine
