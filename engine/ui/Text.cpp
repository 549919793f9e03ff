/*
 * Draws a string as glyph quads in an element's screen rectangle. Populate picks a pixel size, has
 * layout_ place the glyphs, aligns the block and each line, and passes the lines to PopulateLine,
 * which reads the same layout_. With an editor view active it draws the first line only, scrolls
 * it to keep the caret visible and stores the caret positions. CaretIndexAt answers from those
 * stored positions, so it reflects the last editor drawing and not later changes to the text.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Inspector.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr int kLargestPixelSize = 512;

// Relies on TextAnchor being numbered row by row: MiddleRight is 5, so its column is 5 % 3 = 2 and
// its row 5 / 3 = 1.
int Column(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

Text::Text() {
    color = {0.196f, 0.196f, 0.196f, 1.0f};
}

void Text::Inspect(Inspector& in) {
    in.Field("text", text);
    in.Field("font", font);
    in.Field("fontSize", fontSize);
    in.Field("fontStyle", fontStyle);
    in.Field("alignment", alignment);
    in.Field("lineSpacing", lineSpacing);
    in.Field("horizontalOverflow", horizontalOverflow);
    in.Field("verticalOverflow", verticalOverflow);
    InspectGraphic(in);
}

// A line wider than the rectangle leaves a negative remainder: 140 centred in 100 starts 20 to the
// left of r.x.
float Text::AlignX(const UiRect& r, float lineWidth) const {
    switch (Column(alignment)) {
        case 1:
            return r.x + (r.width - lineWidth) * 0.5f;
        case 2:
            return r.right() - lineWidth;
        default:
            return r.x;
    }
}

float Text::AlignY(const UiRect& r, float height) const {
    switch (Row(alignment)) {
        case 1:
            return r.y + (r.height - height) * 0.5f;
        case 2:
            return r.bottom() - height;
        default:
            return r.y;
    }
}

// Returns how far the line shifts left, starting from the previous scroll so that the view moves
// only when the caret would leave it. With width 100, a line of 150 and a caret 1 wide, the caret
// at 150 gives 51; moving it to 60 keeps 51, and moving it to 40 gives 40.
float Text::ScrollForCaret(const UiRect& r, float caretX, float lineWidth, float caretPx) {
    if (lineWidth + caretPx <= r.width) return 0.0f;
    float scroll = std::clamp(scroll_, 0.0f, lineWidth + caretPx - r.width);
    if (caretX - scroll > r.width - caretPx) scroll = caretX - r.width + caretPx;
    if (caretX - scroll < 0.0f) scroll = caretX;
    return scroll;
}

void Text::Populate(UiPainter& painter, const UiElement& e) {
    FontLibrary& fonts = ui().fonts();
    Font* face = fonts.Get(font, fontStyle);
    if (face == nullptr) return;
    const float ppu = e.pixelsPerUnit();
    const float wanted = std::round(static_cast<float>(fontSize) * ppu);
    // Written as a negation so that NaN is rejected too.
    if (!(wanted >= 1.0f)) return;
    // Capped while still a float, since converting a float too large for int is undefined.
    const int pixelSize = static_cast<int>(std::min(wanted, static_cast<float>(kLargestPixelSize)));
    const UiRect& r = e.screenRect;

    TextLayout::Settings settings;
    settings.pixelSize = pixelSize;
    settings.lineSpacing = lineSpacing;
    settings.wrap = !editor_.active && horizontalOverflow == HorizontalOverflow::Wrap;
    settings.wrapWidth = r.width;
    layout_.Build(text, *face, fonts.atlas(), settings);

    const auto& lines = layout_.lines();
    const float top = AlignY(r, layout_.height());
    Vec4 clip = UiPainter::kNoClip;
    float editorX = 0.0f;
    const float caretPx = std::max(1.0f, std::round(editor_.caretWidth * ppu));
    if (editor_.active) {
        // One line, scrolled so the caret stays inside, cut at the field's edges.
        const auto& line = lines.front();
        const auto& glyphs = layout_.glyphs();
        const std::size_t caret = std::min(editor_.caret, line.count);
        const float caretX = caret < line.count ? glyphs[line.first + caret].x : line.width;
        editorX = line.width + caretPx > r.width ? r.x : AlignX(r, line.width);
        scroll_ = ScrollForCaret(r, caretX, line.width, caretPx);
        editorX -= scroll_;
        clip = {r.x, r.y, r.width, r.height};
        // One stop before each glyph and one after the last, so three glyphs give four stops. The
        // scroll is already subtracted from editorX, which makes them screen positions.
        caretStops_.clear();
        for (std::size_t k = 0; k < line.count; ++k)
            caretStops_.push_back(editorX + glyphs[line.first + k].x);
        caretStops_.push_back(editorX + line.width);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float lineTop = top + layout_.lineHeight() * static_cast<float>(i);
        // The first line is drawn even when it does not fit; half a pixel of slack allows for
        // fractional positions.
        if (verticalOverflow == VerticalOverflow::Truncate && i > 0 &&
            lineTop + layout_.fontHeight() > r.bottom() + 0.5f) {
            break;
        }
        const float x = editor_.active ? editorX : AlignX(r, lines[i].width);
        PopulateLine(painter, lines[i], {x, lineTop + layout_.ascent()}, clip, pixelSize);
        if (editor_.active) break;
    }
    if (editor_.active && editor_.showCaret) {
        const float x = caretStops_[std::min(editor_.caret, caretStops_.size() - 1)];
        const float h = lines.size() == 1 ? layout_.height() : layout_.lineHeight();
        painter.Quad({std::round(x), std::round(top), caretPx, std::round(h)}, editor_.caretColor,
                     nullptr, {0.0f, 0.0f, 1.0f, 1.0f}, clip);
    }
}

void Text::PopulateLine(UiPainter& painter, const TextLayout::Line& line, Vec2 pen, Vec4 clip,
                        int pixelSize) const {
    FontAtlas& atlas = ui().fonts().atlas();
    const Vec4 tint = drawColor();
    const auto& glyphs = layout_.glyphs();
    for (std::size_t k = line.first; k < line.first + line.count; ++k) {
        const TextLayout::Placed& p = glyphs[k];
        if (p.glyph.page < 0) continue;
        const UiRect quad{std::round(pen.x + p.x + p.glyph.offset.x),
                          std::round(pen.y + p.glyph.offset.y), p.glyph.size.x, p.glyph.size.y};
        // Skips glyphs wholly left or right of the clip; those cut by its edge are left to the
        // painter. A negative clip width turns this test off.
        if (clip.z >= 0.0f && (quad.right() < clip.x || quad.x > clip.x + clip.z)) continue;
        painter.Quad(quad, tint, atlas.page(p.glyph.page), p.glyph.uv, clip);
    }
    if (HasStyle(fontStyle, FontStyle::Underline) && line.width > 0.0f) {
        // Thickness and offset grow with the size but stay at least one pixel: size 32 gives 2 and
        // 3, size 14 gives 1 and 1.
        const float thickness = std::max(1.0f, std::round(static_cast<float>(pixelSize) / 16.0f));
        const float below = std::max(1.0f, std::round(static_cast<float>(pixelSize) * 0.1f));
        painter.Quad(
            {std::round(pen.x), std::round(pen.y + below), std::round(line.width), thickness}, tint,
            nullptr, {0.0f, 0.0f, 1.0f, 1.0f}, clip);
    }
}

std::size_t Text::CaretIndexAt(float screenX) const {
    if (caretStops_.empty()) return 0;
    std::size_t best = 0;
    for (std::size_t i = 1; i < caretStops_.size(); ++i) {
        // Strictly less, so a point halfway between two stops goes to the earlier one.
        if (std::abs(caretStops_[i] - screenX) < std::abs(caretStops_[best] - screenX)) best = i;
    }
    return best;
}

}  // namespace engine
