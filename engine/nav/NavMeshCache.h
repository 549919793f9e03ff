#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/nav/NavMeshInput.h"

namespace engine {

class Log;

/// Built meshes kept by what they were built from: in memory for the game's life (a scene
/// entered again loads at once) and, when given a directory, on disk between runs. A cached
/// file that does not read back is built again and replaced.
class NavMeshCache {
public:
    /// The input's fingerprint: every vertex, triangle, doorway and build setting.
    static std::uint64_t KeyOf(const NavMeshInput& input);

    void SetDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }
    std::optional<NavMeshData> Find(std::uint64_t key, Log& log);
    void Store(std::uint64_t key, const NavMeshData& data, Log& log);

private:
    std::filesystem::path FileFor(std::uint64_t key) const;

    std::filesystem::path directory_;
    std::map<std::uint64_t, NavMeshData> memory_;
};

}  // namespace engine
