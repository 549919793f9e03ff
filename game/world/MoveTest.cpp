/*
 * Moves its object 0.1 units per Update, so 60 frames move it 6 units.
 */
#include "game/world/MoveTest.h"

#include "engine/core/Transform.h"

namespace game {

namespace {
constexpr float kStepPerFrame = 0.1f;
}  // namespace

void MoveTest::Update() {
    transform().Translate({kStepPerFrame, 0.0f, 0.0f});
}

}  // namespace game
