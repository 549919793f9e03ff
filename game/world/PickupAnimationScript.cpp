/*
 * Sets the object's height from a sine of the global frame count, so all objects using it bob in
 * step.
 */
#include "game/world/PickupAnimationScript.h"

#include <cmath>
#include <numbers>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"

namespace game {

namespace {

constexpr float kRise = 1.0f;
constexpr float kBob = 0.5f;

}  // namespace

void PickupAnimationScript::Inspect(engine::Inspector& in) {
    in.Field("itemPosition", itemPosition);
}

void PickupAnimationScript::Start() {
    itemPosition = &gameObject();
}

void PickupAnimationScript::Update() {
    if (!itemPosition) return;
    // One degree a frame.
    const double angle =
        static_cast<double>(context().time.frameCount()) * std::numbers::pi / 180.0;
    // Frame 90 has sine 1 and gives 1.5; frame 270 has sine -1 and gives 0.5.
    const auto y = static_cast<float>(std::sin(angle)) * kBob + kRise;
    // Also sets x and z to 0, so a sideways offset must sit on the parent.
    itemPosition->transform().SetLocalPosition({0.0f, y, 0.0f});
}

}  // namespace game
