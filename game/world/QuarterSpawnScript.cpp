#include "game/world/QuarterSpawnScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "game/Wiring.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

namespace {

/// The quarter floats at pickup height over its hall point [units].
constexpr engine::Vec3 kRaise{0.0f, 4.0f, 0.0f};

}  // namespace

void QuarterSpawnScript::Inspect(engine::Inspector& in) {
    in.Field("wanderer", wanderer);
    in.Field("location", location);
}

void QuarterSpawnScript::Start() {
    if (!Wired(*this, wanderer, "wanderer") || !Wired(*this, location, "location")) return;
    wanderer->QuarterExclusive();
    transform().SetPosition(location->transform().position() + kRaise);
}

}  // namespace game
