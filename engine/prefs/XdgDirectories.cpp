/*
 * Resolves a game's folder from the environment. The kind selects a variable and a fallback
 * folder, and the stored lookup reads the variable first, then HOME only if that gave no absolute
 * path. Nothing is created or checked on disk.
 */
#include "engine/prefs/XdgDirectories.h"

#include <cstdlib>

namespace engine {

namespace {

struct KindPlaces {
    const char* variable;
    /// Below $HOME when the variable gives nothing usable.
    const char* underHome;
};

KindPlaces Places(XdgDirectories::Kind kind) {
    switch (kind) {
        case XdgDirectories::Kind::Config:
            return {"XDG_CONFIG_HOME", ".config"};
        case XdgDirectories::Kind::Data:
            return {"XDG_DATA_HOME", ".local/share"};
        case XdgDirectories::Kind::State:
            return {"XDG_STATE_HOME", ".local/state"};
        case XdgDirectories::Kind::Cache:
            return {"XDG_CACHE_HOME", ".cache"};
    }
    return {"XDG_CONFIG_HOME", ".config"};
}

// The tests run in this order because an unset or empty value has no first character to read.
bool Absolute(const std::optional<std::string>& value) {
    return value && !value->empty() && (*value)[0] == '/';
}

}  // namespace

XdgDirectories::XdgDirectories()
    : lookup_([](const std::string& name) -> std::optional<std::string> {
          const char* value = std::getenv(name.c_str());
          if (value == nullptr) return std::nullopt;
          return std::string(value);
      }) {}

std::filesystem::path XdgDirectories::For(Kind kind, const std::string& game) const {
    const KindPlaces places = Places(kind);
    if (const auto base = lookup_(places.variable); Absolute(base)) {
        return std::filesystem::path(*base) / game;
    }
    // A relative $HOME is as unusable as a relative XDG variable.
    if (const auto home = lookup_("HOME"); Absolute(home)) {
        // For Kind::Data and game "demo", HOME=/home/u gives /home/u/.local/share/demo.
        return std::filesystem::path(*home) / places.underHome / game;
    }
    // An empty path is the signal that no base was usable; callers must test for it before
    // appending a file name.
    return {};
}

}  // namespace engine
