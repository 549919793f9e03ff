#pragma once

#include "engine/core/Component.h"

namespace engine {

class UiPainter;
class UiSystem;
struct UiElement;

/// The base of interface components: each layout pass lets controls place their parts, then
/// every component draws for its element.
class UiComponent : public Component {
public:
    /// Before this object is laid out (a slider moves its handle, a field fills its label).
    virtual void UpdateVisuals() {}
    /// Adds this component's quads; called in drawing order.
    virtual void Populate(UiPainter& /*painter*/, const UiElement& /*element*/) {}

protected:
    UiSystem& ui() const;
};

}  // namespace engine
