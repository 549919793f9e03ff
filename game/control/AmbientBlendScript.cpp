#include "game/control/AmbientBlendScript.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "game/menus/GameSettings.h"

namespace game {

void AmbientBlendScript::Inspect(engine::Inspector& in) {
    in.Field("blendTime", blendTime);
}

void AmbientBlendScript::LateUpdate() {
    engine::Vec4& ambient = context().scenes.renderSettings().ambientLight;
    if (!GameSettings(*context().settings).reduceFlashing()) {
        shown_.reset();
        return;
    }
    if (!shown_) {
        // Turned on (or a fresh scene): nothing to blend from yet.
        shown_ = from_ = to_ = ambient;
        elapsed_ = blendTime;
    }
    // Someone set a colour since the last frame: glide there from what is on screen now.
    if (ambient != *shown_) {
        from_ = *shown_;
        to_ = ambient;
        elapsed_ = 0.0f;
    }
    elapsed_ += context().time.deltaTime();
    const float share = blendTime > 0.0f ? std::clamp(elapsed_ / blendTime, 0.0f, 1.0f) : 1.0f;
    ambient = from_ + (to_ - from_) * share;
    shown_ = ambient;
}

}  // namespace game
