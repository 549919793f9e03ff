/*
 * Places the glyphs of a text and groups them into lines. Build fills one flat glyph array, in
 * which a line is an index range, and breaks only at newlines; Wrap then replaces those ranges
 * with narrower ones and makes pen positions relative to their new line. Each Build discards the
 * earlier result.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Utf8.h"

namespace engine {

void TextLayout::Build(std::string_view utf8, Font& font, FontAtlas& atlas, const Settings& s) {
    glyphs_.clear();
    lines_.clear();
    const Font::Metrics m = font.VerticalMetrics(s.pixelSize);
    ascent_ = m.ascent;
    fontHeight_ = m.ascent - m.descent;
    // descent is negative below the baseline, so subtracting it adds to the height: ascent 13,
    // descent -3 and a gap of 1 give a font height of 16 and, at spacing 1.5, a line height of
    // 25.5.
    lineHeight_ = (m.ascent - m.descent + m.lineGap) * s.lineSpacing;

    // First pass: one line per "\n", pens advancing with kerning.
    Line line;
    float pen = 0.0f;
    int previous = -1;
    for (char32_t cp : DecodeUtf8(utf8)) {
        if (cp == U'\n') {
            line.width = pen;
            lines_.push_back(line);
            line = Line{glyphs_.size(), 0, 0.0f};
            pen = 0.0f;
            previous = -1;
            continue;
        }
        if (cp == U'\r') continue;
        if (cp == U'\t') cp = U' ';
        const Font::Glyph& g = font.GetGlyph(cp, s.pixelSize, atlas);
        if (previous >= 0) pen += font.Kerning(previous, g.index, s.pixelSize);
        glyphs_.push_back({cp, pen, g});
        pen += g.advance;
        previous = g.index;
        ++line.count;
    }
    line.width = pen;
    // Pushed even when empty, so there is at least one line after Build; Text::Populate takes
    // lines.front() on that basis.
    lines_.push_back(line);
    if (s.wrap && s.wrapWidth > 0.0f) Wrap(s);
}

void TextLayout::Wrap(const Settings& s) {
    const std::vector<Line> unwrapped = std::move(lines_);
    lines_.clear();
    auto emit = [&](std::size_t from, std::size_t to) {
        Line out{from, to - from, 0.0f};
        if (from < to) {
            const float origin = glyphs_[from].x;
            for (std::size_t k = from; k < to; ++k) glyphs_[k].x -= origin;
            // Trailing spaces do not count toward the width, so they do not shift centred or
            // right-aligned lines.
            std::size_t last = to;
            while (last > from && glyphs_[last - 1].codePoint == U' ') --last;
            if (last > from) out.width = glyphs_[last - 1].x + glyphs_[last - 1].glyph.advance;
        }
        lines_.push_back(out);
    };
    for (const Line& l : unwrapped) {
        const std::size_t end = l.first + l.count;
        std::size_t start = l.first;
        if (l.count == 0) emit(start, start);
        while (start < end) {
            const float origin = glyphs_[start].x;
            std::size_t lastSpace = end;
            std::size_t j = start;
            for (; j < end; ++j) {
                const Placed& p = glyphs_[j];
                if (p.codePoint == U' ') {
                    lastSpace = j;
                    continue;  // spaces may hang past the edge
                }
                // A line takes at least one glyph, so a wrap width narrower than a glyph cannot
                // stall the loop.
                if (j > start && p.x - origin + p.glyph.advance > s.wrapWidth) break;
            }
            if (j == end) {
                emit(start, end);
                break;
            }
            if (lastSpace != end && lastSpace > start) {
                emit(start, lastSpace);
                // The space at the break belongs to no line: with 10 px glyphs and a width of 35,
                // "aa bb" becomes glyphs 0-1 and 3-4, leaving out glyph 2.
                start = lastSpace + 1;
            } else {
                emit(start, j);
                start = j;
            }
        }
    }
}

float TextLayout::height() const {
    if (lines_.empty()) return 0.0f;
    // The last line counts without its gap: three lines of 17 with a font height of 16 give 50.
    return lineHeight_ * static_cast<float>(lines_.size() - 1) + fontHeight_;
}

float TextLayout::width() const {
    float w = 0.0f;
    for (const Line& l : lines_) w = std::max(w, l.width);
    return w;
}

}  // namespace engine
