#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

class FontAtlas;

/// Lines and pen positions of a text at one pixel size: line breaks at "\n", and, when
/// wrapping, at the last space that fits (or mid-word when a word alone is too wide).
class TextLayout {
public:
    struct Placed {
        char32_t codePoint = 0;
        /// Pen position from the line's start [px].
        float x = 0.0f;
        Font::Glyph glyph;
    };
    struct Line {
        std::size_t first = 0;  // into glyphs()
        std::size_t count = 0;
        float width = 0.0f;
    };
    struct Settings {
        int pixelSize = 14;
        float lineSpacing = 1.0f;
        bool wrap = false;
        float wrapWidth = 0.0f;  // [px]
    };

    void Build(std::string_view utf8, Font& font, FontAtlas& atlas, const Settings& settings);

    const std::vector<Placed>& glyphs() const { return glyphs_; }
    const std::vector<Line>& lines() const { return lines_; }
    float ascent() const { return ascent_; }
    float lineHeight() const { return lineHeight_; }
    /// Ascent to descent of one line [px].
    float fontHeight() const { return fontHeight_; }
    /// From the first line's top to the last line's bottom [px].
    float height() const;
    float width() const;

private:
    void Wrap(const Settings& settings);

    std::vector<Placed> glyphs_;
    std::vector<Line> lines_;
    float ascent_ = 0.0f;
    float lineHeight_ = 0.0f;
    float fontHeight_ = 0.0f;
};

}  // namespace engine
