/*
 * Makes a uniquely named temporary folder and deletes it on destruction; on failure the path stays
 * empty.
 */
#include "engine/app/ThrowawayFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {

ThrowawayFolder::ThrowawayFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return;
    std::string pattern = (base / "chalkdust-bot-XXXXXX").string();
    // mkdtemp writes the final name into pattern itself, so path_ is copied afterwards.
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ThrowawayFolder::~ThrowawayFolder() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace engine
