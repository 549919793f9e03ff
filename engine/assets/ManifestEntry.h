#pragma once

#include <map>
#include <string>

namespace engine {

/// One asset named by the manifest: what it is, which file holds it, and its parameters
/// (rect, pivot, ppu for sprites; tiling, unlit for surfaces; loop for sounds).
struct ManifestEntry {
    std::string id;
    std::string kind;  // texture sprite picture sky sound music voice
    std::string file;  // relative to the asset directory
    std::string source;
    std::map<std::string, std::string> params;
    std::string caption;  // voices: the words spoken, shown as subtitles
    int line = 0;
};

}  // namespace engine
