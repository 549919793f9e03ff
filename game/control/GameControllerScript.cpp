/*
 * Holds the shared state of one game and passes nearly every operation on to a small helper built
 * on the spot around this controller. Start sets up the mode, the music, the cast and the first
 * item; after that each update handles keys, the stamina warning, the game-over countdown and the
 * ending's motions, in that order. Other scripts call the public operations or set the public
 * fields, and the helpers read and change those same fields. A helper is gone at the end of its
 * statement, so anything that must last from frame to frame belongs in a field here.
 */
#include "game/control/GameControllerScript.h"

#include <string>
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/prefs/PrefsStore.h"
#include "game/Switches.h"
#include "game/Wiring.h"
#include "game/characters/FirstPrizeScript.h"
#include "game/characters/PlaytimeScript.h"
#include "game/control/BootsSlide.h"
#include "game/control/CeilingFlip.h"
#include "game/control/EndingMotions.h"
#include "game/control/EndingSequence.h"
#include "game/control/GameOverCountdown.h"
#include "game/control/ItemInventory.h"
#include "game/control/ItemUse.h"
#include "game/control/LearningState.h"
#include "game/control/PauseState.h"
#include "game/control/PhaseSteps.h"
#include "game/control/PointerLock.h"
#include "game/control/ProgressCounters.h"
#include "game/player/CursorControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/world/EntranceScript.h"

namespace game {

namespace {

// Loaded into gameOverDelay at the start of every game; the countdown is stepped only once the
// player is caught.
constexpr float kGameOverStart = 0.5f;

/// A template field lists whether the scene gave one; templates have no name of their own.
engine::FieldValue TemplateValue(const engine::Template& t) {
    // An unset template gives an empty value, so the listing tells it apart from one that was
    // assigned.
    if (!t) return std::monostate{};
    return std::string("template");
}

}  // namespace

// Lists private state as well as the public fields, such as the pause flag and the countdown. The
// name and marker tables are read-only because they are fixed data indexed by item id and by slot.
void GameControllerScript::Inspect(engine::Inspector& in) {
    in.Field("cursorController", cursorController);
    in.Field("Mobile", Mobile);
    in.Field("bsodasForChasing", bsodasForChasing);
    in.Field("player", player);
    in.Field("aud_MusicEscape", aud_MusicEscape);
    in.Field("aud_MusicFinal", aud_MusicFinal);
    in.Field("aud_Final", aud_Final);
    in.Field("aud_Ending", aud_Ending);
    in.Field("sunsetBox", sunsetBox);
    in.Field("colorFinale", colorFinale);
    in.Field("obrikRidingSprite", obrikRidingSprite);
    in.Field("playerTransform", playerTransform);
    in.Field("obrikEnding", obrikEnding);
    in.Field("lightsOut", lightsOut);
    in.Field("speed", speed);
    in.Field("RotateAmount", RotateAmount);
    in.Field("rotateDirection", rotateDirection);
    in.Field("rotateBackDirection", rotateBackDirection);
    in.Field("rotateConstantly", rotateConstantly);
    in.Field("rotate", rotate);
    in.Field("rotatingCameraInEnding", rotatingCameraInEnding);
    in.Field("rotatingCameraBackInEnding", rotatingCameraBackInEnding);
    in.Field("movePlayerByHimself", movePlayerByHimself);
    in.Field("endingObrikMoving", endingObrikMoving);
    in.Field("playerTeleportedEnding", playerTeleportedEnding);
    in.Field("endingActivated", endingActivated);
    in.Field("swingingDoorsExit", swingingDoorsExit);
    in.Field("swingingDoorsClose", swingingDoorsClose);
    in.Field("cameraTransform", cameraTransform);
    in.Field("camera", camera);
    in.Field("cullingMask", cullingMask);
    in.Field("entrance_0", entrance_0);
    in.Field("entrance_1", entrance_1);
    in.Field("entrance_2", entrance_2);
    in.Field("entrance_3", entrance_3);
    in.Field("obrikTutor", obrikTutor);
    in.Field("principalSleeping", principalSleeping);
    in.Field("sunsetLight", sunsetLight);
    in.Field("sunsetColor", sunsetColor);
    in.Field("obrikRunning", obrikRunning);
    in.Field("redUzu", redUzu);
    in.Field("magicStudentHelper", magicStudentHelper);
    in.Field("obrikScrpt", obrikScrpt);
    in.Field("aud_AllNotebooks", aud_AllNotebooks);
    in.Field("principal", principal);
    in.Field("crafters", crafters);
    in.Field("playtimeScript", playtimeScript);
    in.Field("gottaSweep", gottaSweep);
    in.Field("TestEnemy", TestEnemy);
    in.Field("firstPrizeScript", firstPrizeScript);
    in.Field("tutorObrik", tutorObrik);
    in.Field("boots", boots);
    in.Field("mode", mode);
    in.Field("notebooks", notebooks);
    in.Field("schoolWorks", schoolWorks);
    in.Field("schoolWorkCount", schoolWorkCount);
    in.Field("failedNotebooks", failedNotebooks);
    in.Field("spoopMode", spoopMode);
    in.Field("finaleMode", finaleMode);
    in.Field("debugMode", debugMode);
    in.Field("mouseLocked", mouseLocked);
    in.Field("exitsReached", exitsReached);
    in.Field("itemSelected", itemSelected);
    in.Field("item", item);
    in.Field("itemSlot", itemSlot);
    in.ReadOnly("itemNames", itemNames);
    in.Field("itemText", itemText);
    in.Field("itemTextures", itemTextures);
    // Templates go through a computed entry that reports a value made by TemplateValue instead of
    // the field itself. The lambda captures this controller, so it must not be called after the
    // controller is gone.
    in.Computed("zerurSpray", [this] { return TemplateValue(zerurSpray); });
    in.Computed("alarmClock", [this] { return TemplateValue(alarmClock); });
    in.Field("notebookCount", notebookCount);
    in.Field("pauseMenu", pauseMenu);
    in.Field("highScoreText", highScoreText);
    in.Field("warning", warning);
    in.Field("reticle", reticle);
    in.Field("itemSelect", itemSelect);
    in.ReadOnly("itemSelectOffset", itemSelectOffset);
    in.Field("gamePaused", gamePaused);
    in.Field("learningActive", learningActive);
    in.Field("gameOverDelay", gameOverDelay);
    in.Field("audioDevice", audioDevice);
    in.Field("aud_Soda", aud_Soda);
    in.Field("aud_Spray", aud_Spray);
    in.Field("aud_buzz", aud_buzz);
    in.Field("aud_Hang", aud_Hang);
    in.Field("aud_Switch", aud_Switch);
    in.Field("schoolMusic", schoolMusic);
    in.Field("learnMusic", learnMusic);

    // The operations are listed under their method names. The two routines, BootAnimation and
    // Ending, are left out: they return a routine that a component has to run, so a plain call
    // would not play them.
    in.Operation("UpdateNotebookCount", this, &GameControllerScript::UpdateNotebookCount);
    in.Operation("UpdateSchoolWorkCount", this, &GameControllerScript::UpdateSchoolWorkCount);
    in.Operation("CollectNotebook", this, &GameControllerScript::CollectNotebook);
    in.Operation("CollectSchoolWork", this, &GameControllerScript::CollectSchoolWork);
    in.Operation("ActivateSpoopMode", this, &GameControllerScript::ActivateSpoopMode);
    in.Operation("ActivateChaseMode", this, &GameControllerScript::ActivateChaseMode);
    in.Operation("StartFinaleMode", this, &GameControllerScript::StartFinaleMode);
    in.Operation("ActivateFinaleMode", this, &GameControllerScript::ActivateFinaleMode);
    in.Operation("StartLighting", this, &GameControllerScript::StartLighting);
    in.Operation("GetAngry", this, &GameControllerScript::GetAngry);
    in.Operation("ActivateLearningGame", this, &GameControllerScript::ActivateLearningGame);
    in.Operation("DeactivateLearningGame", this, &GameControllerScript::DeactivateLearningGame);
    in.Operation("LockMouse", this, &GameControllerScript::LockMouse);
    in.Operation("UnlockMouse", this, &GameControllerScript::UnlockMouse);
    in.Operation("PauseGame", this, &GameControllerScript::PauseGame);
    in.Operation("UnpauseGame", this, &GameControllerScript::UnpauseGame);
    in.Operation("ExitGame", this, &GameControllerScript::ExitGame);
    in.Operation("ExitReached", this, &GameControllerScript::ExitReached);
    in.Operation("Fliparoo", this, &GameControllerScript::Fliparoo);
    in.Operation("CollectItem", this, &GameControllerScript::CollectItem);
    in.Operation("UseItem", this, &GameControllerScript::UseItem);
    in.Operation("LoseItem", this, &GameControllerScript::LoseItem);
    in.Operation("ResetItem", this, &GameControllerScript::ResetItem);
    in.Operation("IncreaseItemSelection", this, &GameControllerScript::IncreaseItemSelection);
    in.Operation("DecreaseItemSelection", this, &GameControllerScript::DecreaseItemSelection);
    in.Operation("UpdateItemSelection", this, &GameControllerScript::UpdateItemSelection);
    in.Operation("UpdateItemName", this, &GameControllerScript::UpdateItemName);
    in.Operation("DespawnCrafters", this, &GameControllerScript::DespawnCrafters);
}

// The order matters in places: the mode is read before IsEndless is asked, and the selection is
// back on slot 0 before the first item is collected.
void GameControllerScript::Start() {
    // Keeps a copy of the mask the camera has at the start; without a camera the field keeps its
    // earlier value.
    if (Wired(*this, camera, "camera")) cullingMask = camera->cullingMask;
    // Replaces whatever the field held with the source on this same object. If there is none,
    // Device returns null later on.
    audioDevice = gameObject().GetComponent<engine::AudioSource>();
    // Overwrites any mode set on the component. With a value other than "story" or "endless", both
    // IsStory and IsEndless answer false.
    mode = context().prefs->GetString("CurrentMode");
    if (IsEndless() && Wired(*this, obrikScrpt, "obrikScrpt")) obrikScrpt->endless = true;
    Play(schoolMusic);
    LockMouse();
    UpdateNotebookCount();
    itemSelected = 0;
    gameOverDelay = kGameOverStart;
    // The opening cast: the principal stays hidden while the others are shown.
    Show(principal, false);
    Show(gottaSweep, true);
    Show(TestEnemy, true);
    Show(magicStudentHelper, true);
    Show(redUzu, true);
    // Every game starts with a quarter.
    CollectItem(5);
}

// A learning game cuts short only the key handling in the first call; the warning, the countdown
// and the ending motions still run in that frame.
void GameControllerScript::Update() {
    HandleInputAndTime();
    CheckStaminaWarning();
    // The Wired test must come first, since the player is dereferenced right after it.
    if (Wired(*this, player, "player") && player->gameOver) GameOverCountdown(*this).Step();
    // Runs every frame, ending or not; with all the ending flags off it does nothing.
    EndingMotions(*this).Step();
}

// The scale belongs to the shared context, not to this controller, so a change reaches everything
// that runs on game time, the routines' waits included.
float GameControllerScript::TimeScale() const {
    return context().time.timeScale;
}

void GameControllerScript::SetTimeScale(float scale) {
    context().time.timeScale = scale;
}

// Callers have to test the result before playing anything, as the ending does.
engine::AudioSource* GameControllerScript::Device() {
    return Wired(*this, audioDevice, "audioDevice") ? audioDevice.get() : nullptr;
}

void GameControllerScript::HandleInputAndTime() {
    // Learning suspends every key of the step, the pause included.
    if (learningActive) {
        // Called again on every frame of the learning state, not just when it begins.
        LearningState(*this).HoldTime();
        return;
    }
    const engine::Input& input = *context().input;
    // The pause keys go first, so whatever they change already holds when the item keys are
    // handled.
    PauseState(*this).HandleKeys(input);
    ItemInventory(*this).HandleKeys(input);
}

// The warning follows the sign of the stamina. At -1 it appears, at exactly 0 it stays as it was,
// and at 0.5 it goes away.
void GameControllerScript::CheckStaminaWarning() {
    // Without a player there is no stamina to read, so the warning is left as it is.
    if (!Wired(*this, player, "player")) return;
    // Exactly 0 changes nothing, so the warning does not flicker at the edge.
    if (player->stamina < 0.0f && warning && !Shown(warning)) {
        // Reached only while the warning is hidden, so it is switched on once and not on every
        // frame below zero.
        Show(warning, true);
    } else if (player->stamina > 0.0f && Shown(warning)) {
        Show(warning, false);
    }
}

// Refreshes the display only; CollectNotebook is the operation for counting one.
void GameControllerScript::UpdateNotebookCount() {
    ProgressCounters(*this).ShowNotebooks();
}

void GameControllerScript::UpdateSchoolWorkCount() {
    ProgressCounters(*this).ShowSchoolWorks();
}

void GameControllerScript::CollectNotebook() {
    ProgressCounters(*this).CountNotebook();
}

void GameControllerScript::CollectSchoolWork() {
    ProgressCounters(*this).CountSchoolWork();
}

void GameControllerScript::ActivateSpoopMode() {
    PhaseSteps(*this).StartHunt();
}

void GameControllerScript::ActivateChaseMode() {
    PhaseSteps(*this).StartChase();
}

// Easily confused with ActivateFinaleMode: this one goes to SetFinaleFlag, the other to
// StartFinale.
void GameControllerScript::StartFinaleMode() {
    PhaseSteps(*this).SetFinaleFlag();
}

void GameControllerScript::ActivateFinaleMode() {
    PhaseSteps(*this).StartFinale();
}

void GameControllerScript::StartLighting() {
    PhaseSteps(*this).Flash();
}

void GameControllerScript::ExitReached() {
    PhaseSteps(*this).CountExit();
}

void GameControllerScript::GetAngry(float value) {
    PhaseSteps(*this).Anger(value);
}

void GameControllerScript::ActivateLearningGame() {
    LearningState(*this).Activate();
}

// The reference is taken by value and moved on to the helper, so it must not be read here after
// the call.
void GameControllerScript::DeactivateLearningGame(engine::Ref<engine::GameObject> subject) {
    LearningState(*this).Deactivate(std::move(subject));
}

void GameControllerScript::LockMouse() {
    PointerLock(*this).Lock();
}

void GameControllerScript::UnlockMouse() {
    PointerLock(*this).Unlock();
}

// Also called by FocusPauseScript, which first checks that the game is not paused already.
void GameControllerScript::PauseGame() {
    PauseState(*this).Pause();
}

void GameControllerScript::UnpauseGame() {
    PauseState(*this).Unpause();
}

void GameControllerScript::ExitGame() {
    PauseState(*this).ExitGame();
}

// The flip assigns fixed values instead of toggling, so a second call writes the same pose again
// and does not turn the player back.
void GameControllerScript::Fliparoo() {
    CeilingFlip(*this).Flip();
}

// Takes an item id, not a slot: the 5 passed at the start is the entry "Quarter" in itemNames.
void GameControllerScript::CollectItem(int item_ID) {
    ItemInventory(*this).Collect(item_ID);
}

void GameControllerScript::UseItem() {
    ItemUse(*this).UseSelected();
}

// Despite its name, the argument is a slot and not an item id. The ending calls this for slots 0,
// 1 and 2 to empty them all.
void GameControllerScript::LoseItem(int id) {
    ItemInventory(*this).Lose(id);
}

// Works on the selected slot, where LoseItem takes the slot from its caller.
void GameControllerScript::ResetItem() {
    ItemInventory(*this).LoseSelected();
}

void GameControllerScript::IncreaseItemSelection() {
    ItemInventory(*this).SelectNext();
}

void GameControllerScript::DecreaseItemSelection() {
    ItemInventory(*this).SelectPrevious();
}

void GameControllerScript::UpdateItemSelection() {
    ItemInventory(*this).ShowSelection();
}

void GameControllerScript::UpdateItemName() {
    ItemInventory(*this).ShowName();
}

// Each call makes a separate routine with its own height and timer, so two pairs of boots do not
// share a countdown. They do move the same picture.
engine::Routine GameControllerScript::BootAnimation() {
    return BootsSlide::Run(*this);
}

// The routine may run on another component, but the flags it sets are acted on in this
// controller's Update. If this component stops updating, the waits go on while nothing moves.
engine::Routine GameControllerScript::Ending() {
    return EndingSequence::Play(*this);
}

// Switches the crafters' object off through the same helper the ending uses for the principal; the
// reference to it is kept.
void GameControllerScript::DespawnCrafters() {
    EndingSequence::DespawnCrafters(*this);
}

// Uses a static function that is handed the controller, so a const method can call it.
std::string GameControllerScript::ItemName(int id) const {
    return ItemInventory::Name(*this, id);
}

// Takes a slot from 0 to 2, whereas ItemName takes an item id from 0 to 10.
int GameControllerScript::ItemSelectOffset(int slot) const {
    return ItemInventory::MarkerOffset(*this, slot);
}

}  // namespace game
