#include "game/control/GameControllerScript.h"

#include <algorithm>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/FirstPrizeScript.h"
#include "game/characters/PlaytimeScript.h"
#include "game/characters/PrincipalScript.h"
#include "game/player/CursorControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/teacher/ObrikScript.h"
#include "game/world/EntranceScript.h"

namespace game {

namespace {

constexpr int kStoryTarget = 7;
constexpr float kFinaleFlagDelay = 0.05f;
constexpr float kLightingPeriod = 0.3f;
constexpr float kLoudVolume = 0.8f;
constexpr float kRunningTeacherChaseSpeed = 10.0f;
constexpr float kPrincipalFinaleSpeed = 17.0f;
constexpr float kFullStamina = 100.0f;
constexpr float kGameOverStart = 0.5f;
constexpr float kFarClipPerDelay = 400.0f;
constexpr float kEndingWalkSpeed = 3.0f;
// Sixty frames of 1/60 s are a second: float steps leave the countdown a hair above 0.
constexpr float kCountdownTolerance = 1e-6f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeSelf();
}

void Lower(const engine::Ref<EntranceScript>& entrance) {
    if (entrance) entrance->Lower();
}

void Raise(const engine::Ref<EntranceScript>& entrance) {
    if (entrance) entrance->Raise();
}

void Play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Play();
}

void Stop(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Stop();
}

/// A template field lists whether the scene gave one; templates have no name of their own.
engine::FieldValue TemplateValue(const engine::Template& t) {
    if (!t) return std::monostate{};
    return std::string("template");
}

}  // namespace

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
    in.Operation("CollectItem", this, &GameControllerScript::CollectItem);
    in.Operation("LoseItem", this, &GameControllerScript::LoseItem);
    in.Operation("ResetItem", this, &GameControllerScript::ResetItem);
    in.Operation("IncreaseItemSelection", this, &GameControllerScript::IncreaseItemSelection);
    in.Operation("DecreaseItemSelection", this, &GameControllerScript::DecreaseItemSelection);
    in.Operation("UpdateItemSelection", this, &GameControllerScript::UpdateItemSelection);
    in.Operation("UpdateItemName", this, &GameControllerScript::UpdateItemName);
}

void GameControllerScript::Start() {
    if (camera) cullingMask = camera->cullingMask;
    audioDevice = gameObject().GetComponent<engine::AudioSource>();
    mode = context().prefs->GetString("CurrentMode");
    if (IsEndless() && obrikScrpt) obrikScrpt->endless = true;
    Play(schoolMusic);
    LockMouse();
    UpdateNotebookCount();
    itemSelected = 0;
    gameOverDelay = kGameOverStart;
    Show(principal, false);
    Show(gottaSweep, true);
    Show(TestEnemy, true);
    Show(magicStudentHelper, true);
    Show(redUzu, true);
    CollectItem(5);
}

void GameControllerScript::Update() {
    HandleInputAndTime();
    CheckStaminaWarning();
    if (player && player->gameOver) RunGameOver();
    RunEndingMotions();
}

float GameControllerScript::TimeScale() const {
    return context().time.timeScale;
}

void GameControllerScript::SetTimeScale(float scale) {
    context().time.timeScale = scale;
}

void GameControllerScript::HandleInputAndTime() {
    if (learningActive) {
        if (TimeScale() != 0.0f) SetTimeScale(0.0f);
        return;
    }
    const engine::Input* input = context().input;
    if (input->GetButtonDown("Pause")) {
        if (gamePaused) {
            UnpauseGame();
        } else {
            PauseGame();
        }
    }
    if (gamePaused && input->GetKeyDown(engine::Key::Y)) {
        ExitGame();
    } else if (gamePaused && input->GetKeyDown(engine::Key::N)) {
        UnpauseGame();
    }
    if (!gamePaused && TimeScale() != 1.0f) SetTimeScale(1.0f);
    HandleItemKeys();
}

void GameControllerScript::HandleItemKeys() {
    const engine::Input& input = *context().input;
    const float wheel = input.GetAxis("Mouse ScrollWheel");
    if (wheel > 0.0f && TimeScale() != 0.0f) {
        DecreaseItemSelection();
    } else if (wheel < 0.0f && TimeScale() != 0.0f) {
        IncreaseItemSelection();
    }
    if (TimeScale() == 0.0f) return;
    constexpr std::array<engine::Key, kSlotCount> slotKeys{engine::Key::Alpha1, engine::Key::Alpha2,
                                                           engine::Key::Alpha3};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (input.GetKeyDown(slotKeys[static_cast<std::size_t>(slot)])) {
            itemSelected = slot;
            UpdateItemSelection();
            return;
        }
    }
}

void GameControllerScript::CheckStaminaWarning() {
    if (!player) return;
    if (player->stamina < 0.0f && warning && !Shown(warning)) {
        Show(warning, true);
    } else if (player->stamina > 0.0f && Shown(warning)) {
        Show(warning, false);
    }
}

void GameControllerScript::RunGameOver() {
    engine::PrefsStore* prefs = context().prefs;
    const int highBooks = prefs->GetInt("HighBooks");
    if (IsEndless() && notebooks > highBooks && highScoreText && !Shown(highScoreText)) {
        Show(highScoreText, true);
    }
    SetTimeScale(0.0f);
    gameOverDelay -= 0.5f * context().time.unscaledDeltaTime();
    if (camera) camera->farClipPlane = gameOverDelay * kFarClipPerDelay;
    if (audioDevice) audioDevice->PlayOneShot(aud_buzz);
    if (gameOverDelay > kCountdownTolerance) return;
    if (IsEndless()) {
        if (notebooks > highBooks) prefs->SetInt("HighBooks", notebooks);
        prefs->SetInt("CurrentBooks", notebooks);
    }
    SetTimeScale(1.0f);
    context().scenes.LoadScene("GameOver");
}

void GameControllerScript::RunEndingMotions() {
    if (rotatingCameraInEnding) TurnPlayerTowards(rotateDirection);
    if (rotatingCameraBackInEnding) TurnPlayerTowards(rotateBackDirection);
    const float dt = context().time.deltaTime();
    if (movePlayerByHimself && playerTransform) {
        playerTransform->transform().Translate({0.0f, 0.0f, -kEndingWalkSpeed * dt});
    }
    if (endingObrikMoving && obrikEnding) {
        obrikEnding->transform().Translate({0.0f, 0.0f, kEndingWalkSpeed * dt});
    }
    if (playerTeleportedEnding && playerTransform) {
        playerTransform->transform().SetPosition(rules::endingSpot);
    }
}

void GameControllerScript::TurnPlayerTowards(engine::Vec3 euler) {
    if (!playerTransform) return;
    engine::Transform& body = playerTransform->transform();
    const float weight = std::clamp(context().time.deltaTime() * speed, 0.0f, 1.0f);
    body.SetRotation(engine::NLerp(body.rotation(), engine::EulerToQuat(euler), weight));
    if (rotateConstantly && !rotate) body.Rotate({0.0f, RotateAmount, 0.0f});
}

void GameControllerScript::UpdateNotebookCount() {
    if (notebookCount) {
        notebookCount->text =
            std::to_string(notebooks) + (IsStory() ? "/7 SchoolWorks" : " SchoolWorks");
    }
    if (notebooks == kStoryTarget && IsStory()) ActivateChaseMode();
}

void GameControllerScript::UpdateSchoolWorkCount() {
    if (schoolWorkCount) {
        schoolWorkCount->text = std::to_string(schoolWorks) +
                                (IsStory() ? "/7 SchoolWorks Collected" : " SchoolWorks Collected");
    }
    if (schoolWorks == kStoryTarget && IsStory()) ActivateFinaleMode();
}

void GameControllerScript::CollectNotebook() {
    notebooks += 1;
    UpdateNotebookCount();
}

void GameControllerScript::CollectSchoolWork() {
    schoolWorks += 1;
    UpdateSchoolWorkCount();
}

void GameControllerScript::ActivateSpoopMode() {
    spoopMode = true;
    Lower(entrance_0);
    Lower(entrance_1);
    Lower(entrance_2);
    Lower(entrance_3);
    Show(obrikTutor, false);
    if (audioDevice) audioDevice->PlayOneShot(aud_Hang);
    Stop(learnMusic);
    Stop(schoolMusic);
}

void GameControllerScript::ActivateChaseMode() {
    Invoke(&GameControllerScript::StartFinaleMode, kFinaleFlagDelay);
    UpdateSchoolWorkCount();
    Lower(entrance_0);
    Lower(entrance_1);
    Lower(entrance_2);
    Lower(entrance_3);
    Show(sunsetLight, true);
    engine::RenderSettings& look = context().scenes.renderSettings();
    look.ambientLight = sunsetColor;
    look.skybox = sunsetBox;
    // The running teacher's agent is its own object's, whether or not it has started yet.
    if (obrikRunning) {
        if (auto* agent = obrikRunning->GetComponent<engine::NavMeshAgent>()) {
            agent->speed = kRunningTeacherChaseSpeed;
        }
    }
    Show(principalSleeping, false);
    Show(principal, true);
    Show(TestEnemy, false);
    Show(magicStudentHelper, false);
    Show(redUzu, false);
}

void GameControllerScript::StartFinaleMode() {
    finaleMode = true;
}

void GameControllerScript::ActivateFinaleMode() {
    StartLighting();
    if (audioDevice) {
        audioDevice->clip = aud_MusicFinal;
        audioDevice->loop = true;
        audioDevice->Play();
        audioDevice->PlayOneShot(aud_Final, kLoudVolume);
    }
    Show(obrikRunning, false);
    if (principal) {
        engine::NavMeshAgent* agent = nullptr;
        if (auto* script = principal->GetComponent<PrincipalScript>()) agent = script->agent.get();
        if (agent == nullptr) agent = principal->GetComponent<engine::NavMeshAgent>();
        if (agent != nullptr) agent->speed = kPrincipalFinaleSpeed;
        const auto& children = principal->transform().children();
        if (!children.empty()) {
            if (auto* picture =
                    children.front()->gameObject().GetComponent<engine::SpriteRenderer>()) {
                picture->sprite = obrikRidingSprite;
            }
        }
    }
    Show(bsodasForChasing, true);
    Raise(entrance_1);
    Raise(entrance_2);
    Raise(entrance_3);
}

void GameControllerScript::StartLighting() {
    engine::RenderSettings& look = context().scenes.renderSettings();
    // An empty list keeps the light as it is rather than reading past the end.
    if (!colorFinale.empty()) {
        const int pick = context().random.Range(0, static_cast<int>(colorFinale.size()));
        look.ambientLight = colorFinale[static_cast<std::size_t>(pick)];
    }
    if (endingActivated) {
        look.ambientLight = {0.0f, 0.0f, 0.0f, 1.0f};
        return;
    }
    Invoke(&GameControllerScript::StartLighting, kLightingPeriod);
}

void GameControllerScript::ExitReached() {
    const int before = exitsReached;
    exitsReached += 1;
    const bool sound = before == 0 || exitsReached == 2 || exitsReached == 3;
    if (sound && audioDevice) audioDevice->PlayOneShot(aud_Switch, kLoudVolume);
    if (exitsReached == 3) Raise(entrance_0);
}

void GameControllerScript::GetAngry(float value) {
    if (!spoopMode) ActivateSpoopMode();
    if (!obrikScrpt) return;
    const float anger = std::max(obrikScrpt->obrikAnger + value, 0.5f);
    obrikScrpt->obrikAnger = anger;
    obrikScrpt->obrikWait = 3.0f - (anger * 3.0f) / (anger + 2.0f / obrikScrpt->obrikSpeedScale);
}

void GameControllerScript::ActivateLearningGame() {
    learningActive = true;
    UnlockMouse();
    Show(Mobile, false);
    Stop(tutorObrik);
    if (!spoopMode) {
        Stop(schoolMusic);
        Play(learnMusic);
    }
}

void GameControllerScript::DeactivateLearningGame(engine::Ref<engine::GameObject> subject) {
    if (camera) camera->cullingMask = cullingMask;
    learningActive = false;
    Show(Mobile, true);
    if (subject) context().world.Destroy(*subject);
    LockMouse();
    if (player && player->stamina < kFullStamina) player->stamina = kFullStamina;
    if (!spoopMode) {
        Play(schoolMusic);
        Stop(learnMusic);
    }
    if (notebooks == kStoryTarget && IsStory()) {
        if (audioDevice) audioDevice->PlayOneShot(aud_AllNotebooks, kLoudVolume);
        Stop(schoolMusic);
        if (audioDevice) {
            audioDevice->clip = aud_MusicEscape;
            audioDevice->loop = true;
            audioDevice->Play();
        }
    }
}

void GameControllerScript::LockMouse() {
    if (learningActive) return;
    if (cursorController) cursorController->LockCursor();
    mouseLocked = true;
    Show(reticle, true);
}

void GameControllerScript::UnlockMouse() {
    if (cursorController) cursorController->UnlockCursor();
    mouseLocked = false;
    Show(reticle, false);
}

void GameControllerScript::PauseGame() {
    if (learningActive) return;
    Show(Mobile, false);
    UnlockMouse();
    SetTimeScale(0.0f);
    gamePaused = true;
    Show(pauseMenu, true);
}

void GameControllerScript::UnpauseGame() {
    SetTimeScale(1.0f);
    gamePaused = false;
    Show(Mobile, true);
    Show(pauseMenu, false);
    LockMouse();
}

void GameControllerScript::ExitGame() {
    context().scenes.LoadScene("MainMenu");
}

void GameControllerScript::CollectItem(int item_ID) {
    if (item_ID < 0 || item_ID >= kItemCount) {
        context().log.Warning("CollectItem: no item " + std::to_string(item_ID) + " (ids 0..10)");
        return;
    }
    int slot = itemSelected;
    for (int i = 0; i < kSlotCount; ++i) {
        if (item[static_cast<std::size_t>(i)] == 0) {
            slot = i;
            break;
        }
    }
    if (slot < 0 || slot >= kSlotCount) return;
    item[static_cast<std::size_t>(slot)] = item_ID;
    SetSlotPicture(slot, item_ID);
    UpdateItemName();
}

void GameControllerScript::LoseItem(int id) {
    if (id < 0 || id >= kSlotCount) {
        context().log.Warning("LoseItem: no slot " + std::to_string(id) + " (slots 0..2)");
        return;
    }
    item[static_cast<std::size_t>(id)] = 0;
    SetSlotPicture(id, 0);
    UpdateItemName();
}

void GameControllerScript::ResetItem() {
    LoseItem(itemSelected);
}

void GameControllerScript::IncreaseItemSelection() {
    itemSelected += 1;
    if (itemSelected >= kSlotCount) itemSelected = 0;
    PlaceSelectionMarker();
    UpdateItemName();
}

void GameControllerScript::DecreaseItemSelection() {
    itemSelected -= 1;
    if (itemSelected < 0) itemSelected = kSlotCount - 1;
    PlaceSelectionMarker();
    UpdateItemName();
}

void GameControllerScript::UpdateItemSelection() {
    PlaceSelectionMarker();
    UpdateItemName();
}

void GameControllerScript::UpdateItemName() {
    if (!itemText || itemSelected < 0 || itemSelected >= kSlotCount) return;
    const int id = item[static_cast<std::size_t>(itemSelected)];
    itemText->text = ItemName(id);
}

std::string GameControllerScript::ItemName(int id) const {
    if (id < 0 || id >= kItemCount) return "";
    return itemNames[static_cast<std::size_t>(id)];
}

int GameControllerScript::ItemSelectOffset(int slot) const {
    return itemSelectOffset[static_cast<std::size_t>(std::clamp(slot, 0, kSlotCount - 1))];
}

void GameControllerScript::SetSlotPicture(int slot, int id) {
    const auto& picture = itemSlot[static_cast<std::size_t>(slot)];
    if (!picture) return;
    const auto index = static_cast<std::size_t>(id);
    picture->texture = index < itemTextures.size() ? itemTextures[index] : nullptr;
}

void GameControllerScript::PlaceSelectionMarker() {
    if (!itemSelect || itemSelected < 0 || itemSelected >= kSlotCount) return;
    const auto x = static_cast<float>(itemSelectOffset[static_cast<std::size_t>(itemSelected)]);
    itemSelect->anchoredPosition = {x, kItemSelectY};
}

}  // namespace game
