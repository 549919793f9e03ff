#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Log;
class Time;

/// The stored preferences: integers, floats and strings by key, in one human-readable file.
/// Writes go to memory; they reach the disk by an atomic replace (temporary file, flush,
/// rename) at most once a second while values change, on every scene load and at quit. A file
/// that does not parse or cannot be read is kept aside as prefs.corrupt-<timestamp> and the
/// game starts on defaults; one that is not a regular file, or is read-only, is left as it is
/// and not saved over. Nothing a player had is ever silently overwritten. A symlinked file is
/// written through the link. Floats are always finite: others are refused, in the file too.
class PrefsStore : public EngineSystem {
public:
    using Value = std::variant<int, float, std::string>;
    static constexpr const char* kFileName = "prefs";

    /// Opens `directory`/`fileName`; the directory is created on the first save. An empty path
    /// keeps everything in memory.
    PrefsStore(std::filesystem::path directory, Log& log, std::string fileName = kFileName);
    ~PrefsStore() override;
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// Missing keys, and keys stored with another type, read 0, 0.0 or "".
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    bool HasKey(const std::string& key) const { return values_.contains(key); }
    std::optional<Value> Get(const std::string& key) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    /// A NaN or infinity is refused (false), with a warning, and the key keeps its value.
    bool SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value) { Set(key, value); }
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Every stored key, sorted.
    const std::map<std::string, Value>& entries() const { return values_; }

    /// Writes now if anything changed since the last write. False when the write failed.
    bool Save();
    /// Saves when values changed and a second has passed since the last write [s].
    void Tick(double now);
    /// Lets EndFrame tick on the game's unscaled clock.
    void AttachClock(const Time& time) { clock_ = &time; }
    bool dirty() const { return dirty_; }
    /// The file written, after following symlinks.
    const std::filesystem::path& filePath() const { return file_; }
    /// False when this run must not write the file (it could not be used, or is read-only).
    bool saving() const { return saving_; }

    void EndFrame() override;
    void SceneLoaded() override { Save(); }

    /// Called after each write has reached the file; a platform that keeps files in memory
    /// (the browser) copies them into its persistent storage from here.
    std::function<void()> onSaved;

    /// The file format, exposed for tests and tools.
    static std::string Serialize(const std::map<std::string, Value>& values);
    /// Empty with `error` set ("line 3: ...") when the text is not a prefs file. Entries that
    /// parse but cannot be kept (a float that is not finite) are left out, each with a line in
    /// `dropped` when given.
    static std::optional<std::map<std::string, Value>> Parse(
        const std::string& text, std::string& error, std::vector<std::string>* dropped = nullptr);

private:
    void Set(const std::string& key, Value value);
    void Load();
    std::optional<std::string> ReadFile();
    void RemoveStaleTemporaries() const;
    void KeepFileAside(const std::string& problem);
    void StopSaving(const std::string& why);

    std::filesystem::path directory_;
    std::filesystem::path file_;
    Log& log_;
    const Time* clock_ = nullptr;
    std::map<std::string, Value> values_;
    double lastSave_ = -1e30;
    bool dirty_ = false;
    bool saving_ = true;
    bool reportedWriteFailure_ = false;
};

}  // namespace engine
