#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A whole texture (or the part `uvRect` picks) stretched over its element, tinted by the
/// colour; a plain rectangle without one.
class RawImage : public Graphic {
public:
    std::string_view TypeName() const override { return "RawImage"; }
    void Inspect(Inspector& in) override;
    void Populate(UiPainter& painter, const UiElement& element) override;

    std::shared_ptr<Texture> texture;
    /// Part of the texture shown: (x, y, width, height) in [0..1], y from the top.
    Vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
