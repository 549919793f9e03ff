/*
 * Plays the ending as a timed script: one block stops the game at once, then a chain of waits
 * flips flags on the controller. The controller's own update reads those flags each frame and does
 * the moving, so it must keep running alongside this routine. The routine holds the controller by
 * reference and needs it to outlive the last wait.
 */
#include "game/control/EndingSequence.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/Switches.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"

namespace game {

namespace {
// The player is held facing the bus, its back to the school.
constexpr engine::Vec3 kHeldLook{0.0f, 180.0f, 0.0f};
constexpr engine::Vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

engine::Routine EndingSequence::Play(GameControllerScript& gc) {
    LightsOut(gc);
    co_await engine::WaitForSeconds(1.0f);
    // The pin resets the position every frame, so it has to be released before the walk below can
    // have any effect.
    gc.playerTeleportedEnding = false;
    gc.rotatingCameraInEnding = true;
    co_await engine::WaitForSeconds(3.0f);
    // The two turn flags are swapped with no wait in between, so no frame blends towards both
    // looks at once.
    gc.rotatingCameraInEnding = false;
    gc.rotatingCameraBackInEnding = true;
    co_await engine::WaitForSeconds(2.0f);
    gc.movePlayerByHimself = true;
    co_await engine::WaitForSeconds(0.7f);
    gc.movePlayerByHimself = false;
    Show(gc.obrikEnding, true);
    if (engine::AudioSource* device = gc.Device()) device->PlayOneShot(gc.aud_Ending);
    co_await engine::WaitForSeconds(1.0f);
    gc.rotatingCameraInEnding = true;
    gc.rotatingCameraBackInEnding = false;
    // The clip started 1 s earlier, so this full-length wait ends about 1 s after the speech: a 5
    // s clip sets the figure moving 6 s after it began.
    co_await engine::WaitForSeconds(EndingClipSeconds(gc));
    gc.endingObrikMoving = true;
    co_await engine::WaitForSeconds(3.0f);
    gc.endingObrikMoving = false;
    co_await engine::WaitForSeconds(1.0f);
    gc.rotatingCameraInEnding = false;
    gc.rotatingCameraBackInEnding = true;
    co_await engine::WaitForSeconds(2.0f);
    // On towards the bus, for good.
    gc.movePlayerByHimself = true;
}

void EndingSequence::DespawnCrafters(GameControllerScript& gc) {
    Show(gc.crafters, false);
}

void EndingSequence::LightsOut(GameControllerScript& gc) {
    gc.endingActivated = true;
    for (int slot = 0; slot < GameControllerScript::kSlotCount; ++slot) gc.LoseItem(slot);
    for (const engine::Ref<engine::MeshRenderer>& leaf : gc.swingingDoorsExit) {
        if (leaf) leaf->material = gc.swingingDoorsClose;
    }
    HoldThePlayer(gc);
    gc.context().scenes.renderSettings().ambientLight = kBlack;
    if (engine::AudioSource* device = gc.Device()) {
        // Stopping first silences what the device was playing without cutting off the clip started
        // next.
        device->Stop();
        device->PlayOneShot(gc.lightsOut);
    }
    Show(gc.principal, false);
    Show(gc.gottaSweep, false);
}

void EndingSequence::HoldThePlayer(GameControllerScript& gc) {
    if (Wired(gc, gc.player, "player")) {
        PlayerScript& player = *gc.player;
        player.walkSpeed = 0.0f;
        player.runSpeed = 0.0f;
        if (player.hud) player.hud->SetEnabled(false);
        player.SetEnabled(false);
    }
    // The controller pins the player to the ending's spot from now on.
    gc.playerTeleportedEnding = true;
    if (Wired(gc, gc.playerTransform, "playerTransform")) {
        // Set in one go, unlike the later turns, which are blended over many frames.
        gc.playerTransform->transform().SetRotation(engine::EulerToQuat(kHeldLook));
    }
}

// Without a clip the wait is zero and the sequence simply moves on.
float EndingSequence::EndingClipSeconds(const GameControllerScript& gc) {
    return gc.aud_Ending ? gc.aud_Ending->length() : 0.0f;
}

}  // namespace game
