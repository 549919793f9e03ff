#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/FontStyle.h"

namespace engine {

class Log;

/// The fonts copied into the build, by family ("DejaVuSans") and style, sharing one atlas.
/// A missing file is reported once; text in that font is then not drawn.
class FontLibrary {
public:
    FontLibrary(Log& log, std::vector<std::filesystem::path> directories);

    /// The face for a family and style; the regular face when the styled one is missing.
    Font* Get(std::string_view family, FontStyle style);
    FontAtlas& atlas() { return atlas_; }
    /// Once per frame, before drawing: empties an atlas that filled up.
    void BeginFrame();
    const std::vector<std::filesystem::path>& directories() const { return directories_; }

private:
    Font* LoadFile(const std::string& fileStem);

    Log& log_;
    std::vector<std::filesystem::path> directories_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> loaded_;
    std::set<std::string, std::less<>> missing_;
    FontAtlas atlas_;
};

}  // namespace engine
