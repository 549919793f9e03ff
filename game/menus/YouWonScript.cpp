/*
 * Start sets the delay to ten seconds, replacing whatever it held before, and Update takes off
 * frame time until the application quits.
 */
#include "game/menus/YouWonScript.h"

#include "engine/core/Context.h"
#include "engine/core/Inspector.h"

namespace game {

namespace {
constexpr float kShownSeconds = 10.0f;
}  // namespace

void YouWonScript::Inspect(engine::Inspector& in) {
    in.Field("delay", delay);
}

void YouWonScript::Start() {
    delay = kShownSeconds;
}

void YouWonScript::Update() {
    delay -= context().time.deltaTime();
    if (delay <= 0.0f) context().scenes.Quit();
}

}  // namespace game
