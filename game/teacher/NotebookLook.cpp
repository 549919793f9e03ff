/*
 * Decides whether a notebook can be used, by casting a ray through the middle of the screen and
 * then measuring the player's distance.
 */
#include "game/teacher/NotebookLook.h"

#include <glm/geometric.hpp>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"

namespace game {

bool LookHitsANotebook(engine::Context& ctx) {
    const engine::Camera* camera = engine::Camera::main(ctx);
    // No main camera counts as looking at nothing.
    if (camera == nullptr) return false;
    const engine::Vec2 centre = engine::ScreenCentre(ctx.screenWidth, ctx.screenHeight);
    const auto hit = ctx.physics->Raycast(camera->ScreenPointToRay(centre));
    return hit && hit->transform != nullptr && hit->transform->gameObject().CompareTag("Notebook");
}

bool NotebookLookSucceeds(engine::Context& ctx, engine::Vec3 playerPosition,
                          engine::Vec3 notebookPosition, float openingDistance) {
    // The ray accepts whatever carries the tag; only the distance is tied to the caller's own
    // notebook.
    return LookHitsANotebook(ctx) &&
           glm::distance(playerPosition, notebookPosition) < openingDistance;
}

}  // namespace game
