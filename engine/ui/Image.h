#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A sprite stretched over its element, tinted by the colour; a plain rectangle without one.
class Image : public Graphic {
public:
    std::string_view TypeName() const override { return "Image"; }
    void Inspect(Inspector& in) override;
    void Populate(UiPainter& painter, const UiElement& element) override;

    std::shared_ptr<Sprite> sprite;
    /// Keeps the sprite's proportions inside the element, centred.
    bool preserveAspect = false;
};

}  // namespace engine
