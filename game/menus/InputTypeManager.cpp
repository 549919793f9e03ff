#include "game/menus/InputTypeManager.h"

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"

namespace game {

namespace {

bool FingerLanded(const engine::Input& input) {
    for (int i = 0; i < input.touchCount(); ++i) {
        if (input.GetTouch(i).phase == engine::TouchPhase::Began) return true;
    }
    return false;
}

}  // namespace

void InputTypeManager::Inspect(engine::Inspector& in) {
    in.Field("usingTouch", usingTouch);
}

InputTypeManager* InputTypeManager::itm(const engine::Context& ctx) {
    // The kept manager was made first, so it is the first one found.
    auto* manager = ctx.world.FindObjectOfType<InputTypeManager>();
    return manager != nullptr && !manager->duplicate_ ? manager : nullptr;
}

bool InputTypeManager::UsingTouch(const engine::Context& ctx) {
    const InputTypeManager* manager = itm(ctx);
    return manager != nullptr && manager->usingTouch;
}

void InputTypeManager::Awake() {
    engine::Context& ctx = context();
    ctx.input->SetSimulateMouseWithTouches(false);
    if (itm(ctx) != this) {
        duplicate_ = true;
        SetEnabled(false);
        ctx.world.Destroy(gameObject());
        return;
    }
    ctx.world.KeepAcrossLoads(gameObject());
}

void InputTypeManager::Update() {
    const engine::Input& input = *context().input;
    if (input.touchCount() > 0 && !usingTouch) {
        usingTouch = true;
        return;
    }
    // A finger landing counts as "any key" on a menu; only real keys and buttons leave touch.
    if (input.anyKeyDown() && !FingerLanded(input)) usingTouch = false;
}

}  // namespace game
