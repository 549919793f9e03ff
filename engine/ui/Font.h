#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

struct stbtt_fontinfo;

namespace engine {

class FontAtlas;

/// One TrueType face (stb_truetype), rasterised on demand at whole pixel sizes into the atlas.
class Font {
public:
    struct Glyph {
        int index = 0;
        /// Atlas page, or -1 when nothing is drawn (a space, or no room left).
        int page = -1;
        /// (u0, v0, u1, v1) on the page.
        Vec4 uv{0.0f};
        /// Top-left of the bitmap from the pen on the baseline [px], y down.
        Vec2 offset{0.0f};
        Vec2 size{0.0f};
        float advance = 0.0f;
    };
    /// [px] at one size; descent is below the baseline, so negative.
    struct Metrics {
        float ascent = 0.0f;
        float descent = 0.0f;
        float lineGap = 0.0f;
    };

    /// Null with `error` set when the file cannot be read or is not a font.
    static std::unique_ptr<Font> Load(const std::string& path, std::string& error);

    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    Metrics VerticalMetrics(int pixelSize) const;
    /// The glyph for a code point (the font's missing-glyph box when it has none).
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize, FontAtlas& atlas);
    float Kerning(int leftGlyph, int rightGlyph, int pixelSize) const;

private:
    float Scale(int pixelSize) const;
    Glyph Rasterise(char32_t codePoint, int pixelSize, FontAtlas& atlas) const;

    std::vector<unsigned char> data_;
    std::unique_ptr<stbtt_fontinfo> info_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::uint64_t atlasGeneration_ = 0;
};

}  // namespace engine
