/*
 * Keeps built navigation meshes under a 64-bit hash of the input they came from. A caller hashes
 * the input, looks the key up in memory and then on disk, and on a miss builds the mesh and stores
 * it under that key. An empty directory turns the disk half off.
 */
#include "engine/nav/NavMeshCache.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace {

/// FNV-1a over raw bytes: stable across runs and builds, which is all a cache key needs.
class Fingerprint {
public:
    template <class T>
    void Add(const T& value) {
        // Raw bytes are hashed, so T must also have no padding: its unspecified values could give
        // equal inputs different keys.
        static_assert(std::is_trivially_copyable_v<T>);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001b3ULL;
    }
    template <class T>
    void AddAll(const std::vector<T>& values) {
        // The length goes in first, so a triangle moved from the end of one list to the start of
        // the next changes the key.
        Add(values.size());
        for (const T& v : values) Add(v);
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

}  // namespace

std::uint64_t NavMeshCache::KeyOf(const NavMeshInput& input) {
    Fingerprint f;
    f.AddAll(input.vertices);
    f.AddAll(input.floorTriangles);
    f.AddAll(input.solidTriangles);
    f.Add(input.doors.size());
    for (const NavDoorArea& door : input.doors) {
        f.Add(door.center);
        f.Add(door.size);
    }
    f.Add(input.settings);
    return f.value();
}

std::filesystem::path NavMeshCache::FileFor(std::uint64_t key) const {
    char name[40];
    // Zero-padded to 16 digits: key 0xff becomes navmesh-00000000000000ff.bin, 28 characters,
    // which fits the buffer.
    std::snprintf(name, sizeof name, "navmesh-%016llx.bin", static_cast<unsigned long long>(key));
    return directory_ / name;
}

std::optional<NavMeshData> NavMeshCache::Find(std::uint64_t key, Log& log) {
    if (const auto it = memory_.find(key); it != memory_.end()) return it->second;
    if (directory_.empty()) return std::nullopt;
    const auto path = FileFor(key);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    auto data = NavMeshData::Deserialize(bytes);
    if (!data) {
        log.Warning("navigation mesh: the cached " + path.string() +
                    " does not read back; building it again");
        return std::nullopt;
    }
    // Later lookups of this key skip the disk.
    memory_[key] = *data;
    return data;
}

void NavMeshCache::Store(std::uint64_t key, const NavMeshData& data, Log& log) {
    // Memory comes first, so a failed write below still leaves the mesh available for this run.
    memory_[key] = data;
    if (directory_.empty()) return;
    std::error_code ec;
    // A failure here shows up as the failed write below.
    std::filesystem::create_directories(directory_, ec);
    const auto path = FileFor(key);
    const auto temp = std::filesystem::path(path.string() + ".tmp");
    const auto bytes = data.Serialize();
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            log.Warning("navigation mesh: cannot write the cache " + temp.string());
            std::filesystem::remove(temp, ec);
            return;
        }
    }
    // A reader sees the old file or the whole new one, never half of it.
    std::filesystem::rename(temp, path, ec);
    // If the rename fails, any earlier file stays in place.
    if (ec) std::filesystem::remove(temp, ec);
}

}  // namespace engine
