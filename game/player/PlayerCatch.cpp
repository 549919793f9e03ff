#include "game/player/PlayerCatch.h"

#include "engine/core/Context.h"
#include "engine/ui/Canvas.h"
#include "game/Switches.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/ObrikRunningScript.h"

namespace game {

namespace {

void Disable(const engine::Ref<engine::Canvas>& canvas) {
    if (canvas) canvas->SetEnabled(false);
}

}  // namespace

void PlayerCatch::TouchedByRunningTeacher() {
    if (Debugging() || !Wired(player_, player_.brs, "brs")) return;
    // Only while it runs after the player, not while it grades a paper.
    if (player_.brs->chasingPlayer && !player_.brs->isWriting) GetCaught();
}

void PlayerCatch::TouchedByPrincipal() {
    if (!Debugging()) GetCaught();
}

void PlayerCatch::GetCaught() {
    const bool already = player_.gameOver;
    player_.gameOver = true;
    player_.context().scenes.renderSettings().skybox = player_.blackSky;
    // One watcher is enough: it keeps the HUD off for as long as the game is over.
    if (!already) player_.StartCoroutine(KeepTheHudOff(player_));
}

engine::Routine PlayerCatch::KeepTheHudOff(PlayerScript& player) {
    // Hiding before the first wait keeps the HUD out of the very frame of the catch.
    while (player.gameOver) {
        Disable(player.hud);
        Disable(player.mobile1);
        Disable(player.mobile2);
        Show(player.jumpRopeScreen, false);
        co_await engine::WaitForEndOfFrame();
    }
}

bool PlayerCatch::Debugging() const {
    return Wired(player_, player_.gc, "gc") && player_.gc->debugMode;
}

}  // namespace game
