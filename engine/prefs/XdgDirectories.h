#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Where a game keeps its files on a desktop, after the XDG base-directory rules: each kind
/// has its variable (XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_STATE_HOME, XDG_CACHE_HOME) and a
/// fallback under $HOME. A variable that is empty or not an absolute path is ignored, as the
/// rules say, so a stray "XDG_CONFIG_HOME=." cannot scatter files into the working directory.
class XdgDirectories {
public:
    enum class Kind { Config, Data, State, Cache };
    /// Reads one environment variable; empty when it is not set.
    using Lookup = std::function<std::optional<std::string>(const std::string& name)>;

    /// Reads the process's environment.
    XdgDirectories();
    /// Reads `lookup` instead (tests).
    explicit XdgDirectories(Lookup lookup) : lookup_(std::move(lookup)) {}

    /// The folder of `kind` for `game` ("<base>/<game>"); empty when neither the variable nor a
    /// usable $HOME gives one (the caller then keeps things in memory).
    std::filesystem::path For(Kind kind, const std::string& game) const;

    static std::filesystem::path Config(const std::string& game) {
        return XdgDirectories().For(Kind::Config, game);
    }
    static std::filesystem::path Cache(const std::string& game) {
        return XdgDirectories().For(Kind::Cache, game);
    }

private:
    Lookup lookup_;
};

}  // namespace engine
