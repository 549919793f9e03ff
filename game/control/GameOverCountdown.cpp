#include "game/control/GameOverCountdown.h"

#include "engine/core/Context.h"
#include "engine/prefs/PrefsStore.h"
#include "game/Switches.h"
#include "game/Wiring.h"
#include "game/control/GameControllerScript.h"

namespace game {

namespace {

/// The countdown runs at half speed from this, so it lasts one second [s].
constexpr float kGameOverRate = 0.5f;
constexpr float kFarClipPerDelay = 400.0f;
// Sixty frames of 1/60 s are a second: float steps leave the countdown a hair above 0.
constexpr float kCountdownTolerance = 1e-6f;

}  // namespace

void GameOverCountdown::Step() {
    engine::PrefsStore* prefs = gc_.context().prefs;
    const int highBooks = prefs->GetInt("HighBooks");
    ShowNewHighScore(highBooks);
    gc_.SetTimeScale(0.0f);
    gc_.gameOverDelay -= kGameOverRate * gc_.context().time.unscaledDeltaTime();
    if (Wired(gc_, gc_.camera, "camera")) {
        gc_.camera->farClipPlane = gc_.gameOverDelay * kFarClipPerDelay;
    }
    // Once a frame: the one-shots overlap into one long buzz.
    if (engine::AudioSource* device = gc_.Device()) device->PlayOneShot(gc_.aud_buzz);
    if (gc_.gameOverDelay > kCountdownTolerance) return;
    StoreScores(highBooks);
    gc_.SetTimeScale(1.0f);
    gc_.context().scenes.LoadScene("GameOver");
}

void GameOverCountdown::ShowNewHighScore(int highBooks) {
    if (gc_.IsEndless() && gc_.notebooks > highBooks && gc_.highScoreText &&
        !Shown(gc_.highScoreText)) {
        Show(gc_.highScoreText, true);
    }
}

void GameOverCountdown::StoreScores(int highBooks) {
    engine::PrefsStore* prefs = gc_.context().prefs;
    if (!gc_.IsEndless()) return;
    if (gc_.notebooks > highBooks) prefs->SetInt("HighBooks", gc_.notebooks);
    prefs->SetInt("CurrentBooks", gc_.notebooks);
}

}  // namespace game
