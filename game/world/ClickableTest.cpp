/*
 * On the press of mouse button 0, casts a ray from the main camera through the pointer and
 * deactivates its own object, not the one hit, when the hit is named "MathNotebook".
 */
#include "game/world/ClickableTest.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace game {

void ClickableTest::Update() {
    engine::Context& ctx = context();
    if (!ctx.input->GetMouseButtonDown(0)) return;
    const engine::Camera* camera = engine::Camera::main(ctx);
    if (camera == nullptr) return;
    const auto hit = ctx.physics->Raycast(camera->ScreenPointToRay(ctx.input->mousePosition()));
    if (hit && hit->gameObject != nullptr && hit->gameObject->name == "MathNotebook") {
        gameObject().SetActive(false);
    }
}

}  // namespace game
