/*
 * Loads a TrueType file and draws its glyphs into the atlas the first time each is asked for. Load
 * fills data_ first, and info_ keeps pointing into those bytes, so data_ must not change
 * afterwards. GetGlyph answers from glyphs_ and calls Rasterise on a miss; metrics, advances and
 * kerning become pixels through Scale.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

#include "engine/ui/FontAtlas.h"

namespace engine {

Font::Font() : info_(std::make_unique<stbtt_fontinfo>()) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return nullptr;
    }
    auto font = std::make_unique<Font>();
    font->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    const int offset = stbtt_GetFontOffsetForIndex(font->data_.data(), 0);
    if (font->data_.size() < 12 || offset < 0 ||
        stbtt_InitFont(font->info_.get(), font->data_.data(), offset) == 0) {
        error = path + " is not a TrueType font";
        return nullptr;
    }
    return font;
}

float Font::Scale(int pixelSize) const {
    // The pixel size is that of the em square, so a face with 2048 units per em at 16 pixels gives
    // 1/128.
    return stbtt_ScaleForMappingEmToPixels(info_.get(), static_cast<float>(pixelSize));
}

Font::Metrics Font::VerticalMetrics(int pixelSize) const {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &gap);
    const float s = Scale(pixelSize);
    return {ascent * s, descent * s, gap * s};
}

const Font::Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize, FontAtlas& atlas) {
    // Cached pages and coordinates belong to one atlas generation, so a new one drops them all,
    // along with any reference returned earlier.
    if (atlasGeneration_ != atlas.generation()) {
        glyphs_.clear();
        atlasGeneration_ = atlas.generation();
    }
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | codePoint;
    auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    return glyphs_.emplace(key, Rasterise(codePoint, pixelSize, atlas)).first->second;
}

Font::Glyph Font::Rasterise(char32_t codePoint, int pixelSize, FontAtlas& atlas) const {
    Glyph g;
    g.index = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codePoint));
    const float s = Scale(pixelSize);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(info_.get(), g.index, &advance, &bearing);
    g.advance = advance * s;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(info_.get(), g.index, s, s, &x0, &y0, &x1, &y1);
    const int w = x1 - x0;
    const int h = y1 - y0;
    // A blank such as a space keeps its advance but leaves page at -1, so it can move the pen with
    // nothing drawn.
    if (w <= 0 || h <= 0) return g;
    const auto slot = atlas.Allocate(w, h);
    // Without room the glyph is likewise undrawn, and GetGlyph caches it that way until the
    // generation changes.
    if (!slot) return g;
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(w) * h);
    stbtt_MakeGlyphBitmap(info_.get(), coverage.data(), w, h, w, s, s, g.index);
    atlas.Write(*slot, coverage.data(), w);
    const float size = FontAtlas::kPageSize;
    g.page = slot->page;
    g.uv = {slot->x / size, slot->y / size, (slot->x + w) / size, (slot->y + h) / size};
    g.offset = {static_cast<float>(x0), static_cast<float>(y0)};
    g.size = {static_cast<float>(w), static_cast<float>(h)};
    return g;
}

// Takes glyph indices, as in Glyph::index, not code points.
float Font::Kerning(int leftGlyph, int rightGlyph, int pixelSize) const {
    return stbtt_GetGlyphKernAdvance(info_.get(), leftGlyph, rightGlyph) * Scale(pixelSize);
}

}  // namespace engine
