/*
 * Turns a press of "Fire1" into a collected item in two stages. Update casts a ray through the
 * screen centre, looks up the name of the object hit in rules::pickupNames and passes the item
 * number to the controller. LateUpdate then deactivates that object, which may be a different one
 * from this pickup. Hiding it within Update would take it away from pickups that update later in
 * the frame.
 */
#include "game/world/PickupScript.h"

#include <glm/geometric.hpp>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ScreenRay.h"
#include "engine/render/Camera.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"

namespace game {

void PickupScript::Inspect(engine::Inspector& in) {
    in.Field("gc", gc);
    in.Field("player", player);
    in.Field("taken", taken);
}

void PickupScript::Update() {
    const engine::Context& ctx = context();
    if (!ctx.input->GetButtonDown("Fire1")) return;
    // Nothing is picked up while paused or in a learning game.
    if (ctx.time.timeScale == 0.0f) return;
    PickUp();
}

void PickupScript::LateUpdate() {
    if (!taken) return;
    taken->SetActive(false);
    // Cleared so that an object activated again later is not hidden once more on the next frame.
    taken = nullptr;
}

void PickupScript::PickUp() {
    engine::Context& ctx = context();
    const engine::Camera* camera = engine::Camera::main(ctx);
    if (camera == nullptr) return;
    const engine::Vec2 centre = engine::ScreenCentre(ctx.screenWidth, ctx.screenHeight);
    const auto hit = ctx.physics->Raycast(camera->ScreenPointToRay(centre));
    if (!hit || hit->transform == nullptr) return;
    if (!Wired(*this, player, "player")) return;
    // The name is the aimed-at object's; the distance is to this pickup.
    const float distance = glm::distance(player->transform().position(), transform().position());
    if (distance >= rules::pickupReach) return;
    engine::GameObject& aimed = hit->transform->gameObject();
    for (std::size_t i = 0; i < rules::pickupNames.size(); ++i) {
        if (aimed.name != rules::pickupNames[i]) continue;
        taken = &aimed;
        // Item numbers are the list index plus 1: the name at index 2 collects item 3. An object
        // whose name is not listed falls out of the loop and collects nothing.
        if (Wired(*this, gc, "gc")) gc->CollectItem(static_cast<int>(i) + 1);
        return;
    }
}

}  // namespace game
