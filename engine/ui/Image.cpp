/*
 * Draws a sprite's part of its texture over the element, or a plain coloured quad when there is no
 * usable texture.
 */
#include "engine/ui/Image.h"

#include "engine/core/Inspector.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

// The largest rectangle of that aspect, centred in r: 200x100 with aspect 1 becomes 100x100, moved
// right by 50. A zero height or aspect returns r, which avoids dividing by zero.
UiRect FitAspect(const UiRect& r, float aspect) {
    if (aspect <= 0.0f || r.height <= 0.0f) return r;
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
}

}  // namespace

void Image::Inspect(Inspector& in) {
    in.Field("sprite", sprite);
    InspectGraphic(in);
    in.Field("preserveAspect", preserveAspect);
}

void Image::Populate(UiPainter& painter, const UiElement& element) {
    if (!sprite || !sprite->texture || sprite->texture->width <= 0 ||
        sprite->texture->height <= 0) {
        painter.Quad(element.screenRect, drawColor());
        return;
    }
    const Texture& t = *sprite->texture;
    // A sprite rectangle without a positive size means the whole texture, so r.w is above zero for
    // the division below.
    const Vec4 r =
        sprite->rect.z > 0.0f && sprite->rect.w > 0.0f
            ? sprite->rect
            : Vec4(0.0f, 0.0f, static_cast<float>(t.width), static_cast<float>(t.height));
    const Vec4 uv(r.x / t.width, r.y / t.height, (r.x + r.z) / t.width, (r.y + r.w) / t.height);
    const UiRect place =
        preserveAspect ? FitAspect(element.screenRect, r.z / r.w) : element.screenRect;
    painter.Quad(place, drawColor(), sprite->texture, uv);
}

}  // namespace engine
