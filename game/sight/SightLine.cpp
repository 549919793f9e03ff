/*
 * Decides whether a character sees the player from the first hit of one ray, so a wall in front
 * hides the player.
 */
#include "game/sight/SightLine.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace game {

std::optional<engine::RaycastHit> SightRay(engine::Context& ctx, engine::Vec3 eye,
                                           engine::Vec3 direction) {
    return ctx.physics->Raycast(eye, direction, engine::kInfinity, kSightLayers,
                                engine::QueryTriggers::Ignore);
}

bool SeesPlayer(engine::Context& ctx, engine::Vec3 eye, engine::Vec3 direction) {
    const auto hit = SightRay(ctx, eye, direction);
    return hit && hit->gameObject != nullptr && hit->gameObject->CompareTag("Player");
}

bool CharacterSeesPlayer(engine::Context& ctx, engine::Vec3 feet, engine::Vec3 player) {
    // The direction runs from feet to player and is not tilted by the raise, so the ray stays
    // parallel to that line, 2 above it.
    return SeesPlayer(ctx, feet + kEyeRaise, player - feet);
}

}  // namespace game
