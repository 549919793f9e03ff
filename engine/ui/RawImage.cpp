/*
 * Draws a texture over the whole element, turning uvRect from origin and size into two corners:
 * (0.5, 0, 0.5, 1) becomes (0.5, 0, 1, 1), the right half.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Inspector.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void RawImage::Inspect(Inspector& in) {
    in.Field("texture", texture);
    InspectGraphic(in);
    in.Field("uvRect", uvRect);
}

void RawImage::Populate(UiPainter& painter, const UiElement& element) {
    const Vec4 uv(uvRect.x, uvRect.y, uvRect.x + uvRect.z, uvRect.y + uvRect.w);
    painter.Quad(element.screenRect, drawColor(), texture, uv);
}

}  // namespace engine
