/*
 * Each frame a ray cast from the middle of the screen decides whether the hint object is on or
 * off. Update hands the answer of LooksAtSomethingToUse straight to Show, so nothing is remembered
 * between frames. A hit counts when its object carries one of the tags in kReach and lies within
 * that tag's distance of the player.
 */
#include "game/menus/MouseAppearingControllerScript.h"

#include <array>
#include <glm/geometric.hpp>
#include <string_view>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"
#include "game/Switches.h"
#include "game/rules/GameRules.h"

namespace game {

namespace {

struct HintReach {
    std::string_view tag;
    float distance;
};

// In the order the hint looks for them.
constexpr std::array<HintReach, 3> kReach{{
    {"Door", rules::doorHintDistance},
    {"Item", rules::itemHintDistance},
    {"Notebook", rules::notebookHintDistance},
}};

}  // namespace

void MouseAppearingControllerScript::Inspect(engine::Inspector& in) {
    in.Field("MouseCursor", MouseCursor);
    in.Field("playerTransform", playerTransform);
}

void MouseAppearingControllerScript::Update() {
    Show(MouseCursor, LooksAtSomethingToUse());
}

// One ray serves all three looks: the same ray hits the same collider.
bool MouseAppearingControllerScript::LooksAtSomethingToUse() const {
    engine::Context& ctx = context();
    const engine::Camera* camera = engine::Camera::main(ctx);
    if (camera == nullptr || !playerTransform) return false;
    const engine::Vec2 centre = engine::ScreenCentre(ctx.screenWidth, ctx.screenHeight);
    const auto hit = ctx.physics->Raycast(camera->ScreenPointToRay(centre));
    if (!hit || hit->transform == nullptr) return false;
    const engine::GameObject& thing = hit->transform->gameObject();
    // Measured between the two objects' positions, not to the point the ray hit, so a wide object
    // can be out of reach although its surface is near.
    const float away =
        glm::distance(playerTransform->transform().position(), hit->transform->position());
    for (const HintReach& reach : kReach) {
        // A distance exactly at the limit still counts.
        if (thing.CompareTag(reach.tag) && away <= reach.distance) return true;
    }
    return false;
}

}  // namespace game
