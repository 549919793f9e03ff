#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// A directional light, a sun: parallel rays along its object's +Z, reaching everywhere (no
/// shadows, no fall-off). A lit surface adds what it receives to the ambient light, and the
/// sum is multiplied by the ambient colour, so the scene's ambient still rules the picture: a
/// black ambient stays black whatever shines. Counts while enabled on an active object.
class Light : public Component {
public:
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
    /// A surface facing the light gets 1 + color × intensity times the ambient light
    /// [Limits: >= 0].
    float intensity = 1.0f;

    std::string_view TypeName() const override { return "Light"; }
    void Inspect(Inspector& inspector) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The way the light travels, in the world (unit length).
    Vec3 direction() const;
};

}  // namespace engine
