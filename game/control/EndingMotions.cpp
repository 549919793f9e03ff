/*
 * Reads the ending flags on the controller once per frame and moves the player and the ending
 * figure to match. It keeps no progress of its own: whoever sets a flag also decides how long the
 * motion lasts.
 */
#include "game/control/EndingMotions.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"

namespace game {

namespace {}  // namespace

void EndingMotions::Step() {
    if (gc_.rotatingCameraInEnding) TurnPlayerTowards(gc_.rotateDirection);
    if (gc_.rotatingCameraBackInEnding) TurnPlayerTowards(gc_.rotateBackDirection);
    const float dt = gc_.context().time.deltaTime();
    if (gc_.movePlayerByHimself && Wired(gc_, gc_.playerTransform, "playerTransform")) {
        gc_.playerTransform->transform().Translate({0.0f, 0.0f, -rules::endingWalkSpeed * dt});
    }
    if (gc_.endingObrikMoving && Wired(gc_, gc_.obrikEnding, "obrikEnding")) {
        gc_.obrikEnding->transform().Translate({0.0f, 0.0f, rules::endingWalkSpeed * dt});
    }
    // Comes after the walk, so while the pin is on it overrides any step the player took this
    // frame.
    if (gc_.playerTeleportedEnding && Wired(gc_, gc_.playerTransform, "playerTransform")) {
        gc_.playerTransform->transform().SetPosition(rules::endingSpot);
    }
}

void EndingMotions::TurnPlayerTowards(engine::Vec3 euler) {
    if (!Wired(gc_, gc_.playerTransform, "playerTransform")) return;
    engine::Transform& body = gc_.playerTransform->transform();
    // At speed 2 and a frame of 0.02 s the weight is 0.04, so each frame covers 4% of the blend
    // that is left. The upper clamp makes a very long frame land on the target instead of
    // overshooting it.
    const float weight = std::clamp(gc_.context().time.deltaTime() * gc_.speed, 0.0f, 1.0f);
    body.SetRotation(engine::NLerp(body.rotation(), engine::EulerToQuat(euler), weight));
    if (gc_.rotateConstantly && !gc_.rotate) body.Rotate({0.0f, gc_.RotateAmount, 0.0f});
}

}  // namespace game
