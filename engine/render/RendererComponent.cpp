/*
 * Tests a renderer's world box, worked out anew on each call, against the cameras registered with
 * Renderer and stops at the first active one that sees it.
 */
#include "engine/render/RendererComponent.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

bool RendererComponent::isVisible() const {
    if (!isActiveAndEnabled()) return false;
    Vec3 lo, hi;
    if (!WorldBounds(lo, hi)) return false;
    for (const Camera* camera : context().renderer->cameras()) {
        if (camera->isActiveAndEnabled() && camera->Sees(lo, hi, gameObject().layer)) return true;
    }
    return false;
}

}  // namespace engine
