/*
 * Registers the light with the renderer while it is enabled and takes its direction from the
 * object's forward axis, so turning the object turns the light.
 */
#include "engine/render/Light.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/render/Renderer.h"

namespace engine {

void Light::Inspect(Inspector& in) {
    in.Field("color", color);
    in.Field("intensity", intensity);
}

void Light::OnEnable() {
    context().renderer->Add(*this);
}

void Light::OnDisable() {
    context().renderer->Remove(*this);
}

Vec3 Light::direction() const {
    return transform().forward();
}

}  // namespace engine
