/*
 * Lays the text out with the interface's fonts and paints one atlas quad per glyph. Without a
 * usable font it draws nothing and returns the starting x.
 */
#include "engine/app/OverlayText.h"

#include <cmath>

#include "engine/ui/FontAtlas.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiPainter.h"

namespace engine {

float DrawOverlayText(UiPainter& painter, FontLibrary& fonts, std::string_view text, Vec2 topLeft,
                      int pixelSize, Vec4 color) {
    Font* face = fonts.Get("DejaVuSansMono", FontStyle::Normal);
    if (face == nullptr) face = fonts.Get("DejaVuSans", FontStyle::Normal);
    if (face == nullptr) return topLeft.x;
    TextLayout layout;
    TextLayout::Settings settings;
    settings.pixelSize = pixelSize;
    layout.Build(text, *face, fonts.atlas(), settings);
    // topLeft is the top of the line, while glyph offsets count from the baseline.
    const float baseline = topLeft.y + layout.ascent();
    for (const TextLayout::Placed& p : layout.glyphs()) {
        if (p.glyph.page < 0) continue;
        // Rounding puts glyphs on whole pixels, which keeps small text sharp: an x of 20.4 + 1.3
        // lands on 22.
        const UiRect quad{std::round(topLeft.x + p.x + p.glyph.offset.x),
                          std::round(baseline + p.glyph.offset.y), p.glyph.size.x, p.glyph.size.y};
        painter.Quad(quad, color, fonts.atlas().page(p.glyph.page), p.glyph.uv);
    }
    return topLeft.x + layout.width();
}

}  // namespace engine
