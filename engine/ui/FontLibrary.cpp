/*
 * Finds font faces by file name and keeps both results, loaded faces and missing names, so each
 * name is searched for on disk once. The faces stay owned by loaded_, and callers get plain
 * pointers.
 */
#include "engine/ui/FontLibrary.h"

#include "engine/core/Log.h"

namespace engine {

FontLibrary::FontLibrary(Log& log, std::vector<std::filesystem::path> directories)
    : log_(log), directories_(std::move(directories)) {}

Font* FontLibrary::Get(std::string_view family, FontStyle style) {
    const bool bold = HasStyle(style, FontStyle::Bold);
    const bool italic = HasStyle(style, FontStyle::Italic);
    std::string name(family);
    // Bold and italic "DejaVuSans" tries "DejaVuSans-BoldOblique", then "DejaVuSans-BoldItalic",
    // then "DejaVuSans". Underline does not affect the choice.
    if (bold || italic) {
        // DejaVu names its sans italics "Oblique" and its serif ones "Italic".
        const std::string weight = bold ? "Bold" : "";
        if (Font* f = LoadFile(name + "-" + weight + (italic ? "Oblique" : ""))) return f;
        if (italic) {
            if (Font* f = LoadFile(name + "-" + weight + "Italic")) return f;
        }
    }
    return LoadFile(name);
}

Font* FontLibrary::LoadFile(const std::string& stem) {
    if (auto it = loaded_.find(stem); it != loaded_.end()) return it->second.get();
    if (missing_.contains(stem)) return nullptr;
    std::string error = "no directory to look in";
    for (const auto& dir : directories_) {
        const auto path = dir / (stem + ".ttf");
        if (!std::filesystem::exists(path)) {
            error = "not found in " + dir.string();
            continue;
        }
        // A file that exists but fails to load does not end the search; the next directory is
        // tried.
        if (auto font = Font::Load(path.string(), error)) {
            Font* f = font.get();
            loaded_.emplace(stem, std::move(font));
            return f;
        }
    }
    missing_.insert(stem);
    // A styled face may simply not exist; only a missing regular face is worth a line.
    if (stem.find('-') == std::string::npos) log_.Error("ui: font " + stem + ": " + error);
    return nullptr;
}

void FontLibrary::BeginFrame() {
    // Clearing waits for the start of a frame, because quads already drawn from the atlas still
    // need its pixels.
    if (atlas_.full()) atlas_.Clear();
}

}  // namespace engine
