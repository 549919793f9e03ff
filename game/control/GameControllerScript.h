#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class CursorControllerScript;
class EntranceScript;
class FirstPrizeScript;
class ObrikScript;
class PlayerScript;
class PlaytimeScript;

/// Runs one game in the school: the mode, the notebook and schoolwork counters, the phases
/// (hunt, chase, finale, escape), the learning state that stops time, pause, the game-over
/// countdown with the endless high score, the pointer lock, the music and the item slots.
/// Lives on the object named "Game Controller"; everything else reports to it.
///
/// The component holds the data and the operations others call; the behaviour lives in one
/// helper per concern (ProgressCounters, PhaseSteps, LearningState, PauseState, PointerLock,
/// GameOverCountdown, ItemInventory, ItemUse, BootsSlide, EndingMotions, EndingSequence), each
/// working on these fields in place.
class GameControllerScript : public engine::Component {
public:
    /// Every slot picture and name is indexed by item id 0..10; 0 is an empty slot.
    static constexpr int kItemCount = 11;
    static constexpr int kSlotCount = 3;
    /// The marker's y in every slot [canvas units].
    static constexpr float kItemSelectY = -57.5f;
    /// Volume of the controller's announcing one-shots.
    static constexpr float kLoudVolume = 0.8f;

    std::string_view TypeName() const override { return "GameControllerScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    engine::Ref<CursorControllerScript> cursorController;
    engine::Ref<engine::GameObject> Mobile;
    engine::Ref<engine::GameObject> bsodasForChasing;
    engine::Ref<PlayerScript> player;
    std::shared_ptr<engine::AudioClip> aud_MusicEscape;
    std::shared_ptr<engine::AudioClip> aud_MusicFinal;
    std::shared_ptr<engine::AudioClip> aud_Final;
    std::shared_ptr<engine::AudioClip> aud_Ending;
    std::shared_ptr<engine::Material> sunsetBox;
    std::vector<engine::Vec4> colorFinale;
    std::shared_ptr<engine::Sprite> obrikRidingSprite;
    engine::Ref<engine::GameObject> playerTransform;
    engine::Ref<engine::GameObject> obrikEnding;
    std::shared_ptr<engine::AudioClip> lightsOut;
    /// Blend weight per second of the ending's turns.
    float speed = 0.0f;
    /// Degrees per frame of the ending's spin.
    float RotateAmount = 0.0f;
    /// Euler angles [degrees].
    engine::Vec3 rotateDirection{0.0f};
    /// Euler angles [degrees].
    engine::Vec3 rotateBackDirection{0.0f};
    bool rotateConstantly = false;
    bool rotate = false;
    bool rotatingCameraInEnding = false;
    bool rotatingCameraBackInEnding = false;
    bool movePlayerByHimself = false;
    bool endingObrikMoving = false;
    bool playerTeleportedEnding = false;
    bool endingActivated = false;
    std::vector<engine::Ref<engine::MeshRenderer>> swingingDoorsExit;
    std::shared_ptr<engine::Material> swingingDoorsClose;
    engine::Ref<engine::GameObject> cameraTransform;
    engine::Ref<engine::Camera> camera;

private:
    int cullingMask = 0;

public:
    engine::Ref<EntranceScript> entrance_0;
    engine::Ref<EntranceScript> entrance_1;
    engine::Ref<EntranceScript> entrance_2;
    engine::Ref<EntranceScript> entrance_3;
    engine::Ref<engine::GameObject> obrikTutor;
    engine::Ref<engine::GameObject> principalSleeping;
    engine::Ref<engine::GameObject> sunsetLight;
    engine::Vec4 sunsetColor{0.0f};
    /// Carries the paper-chasing teacher.
    engine::Ref<engine::GameObject> obrikRunning;
    engine::Ref<engine::GameObject> redUzu;
    engine::Ref<engine::GameObject> magicStudentHelper;
    engine::Ref<ObrikScript> obrikScrpt;
    std::shared_ptr<engine::AudioClip> aud_AllNotebooks;
    engine::Ref<engine::GameObject> principal;
    engine::Ref<engine::GameObject> crafters;
    engine::Ref<PlaytimeScript> playtimeScript;
    engine::Ref<engine::GameObject> gottaSweep;
    engine::Ref<engine::GameObject> TestEnemy;
    engine::Ref<FirstPrizeScript> firstPrizeScript;
    engine::Ref<engine::AudioSource> tutorObrik;
    engine::Ref<engine::RectTransform> boots;
    /// "story" or "endless", from the stored "CurrentMode".
    std::string mode;
    int notebooks = 0;
    int schoolWorks = 0;
    engine::Ref<engine::Text> schoolWorkCount;
    /// Kept by the learning game; the controller never touches it.
    int failedNotebooks = 0;
    bool spoopMode = false;
    bool finaleMode = false;
    bool debugMode = false;
    bool mouseLocked = false;
    int exitsReached = 0;
    /// The selected slot [Limits: 0..2].
    int itemSelected = 0;
    /// Item id held in each slot.
    std::array<int, kSlotCount> item{};
    std::array<engine::Ref<engine::RawImage>, kSlotCount> itemSlot;

private:
    std::array<std::string, kItemCount> itemNames{
        "Nothing",
        "Energy flavored Duder Bar",
        "Yellow Door Lock",
        "Principal's Keys",
        "ZERUR",
        "Quarter",
        "Obrik Anti Hearing and Disorienting Tape",
        "Alarm Clock",
        "DU-DeRadiv (Door Type)",
        "Safety Scissors",
        "Dov Ed' Ozuvo",
    };

public:
    engine::Ref<engine::Text> itemText;
    /// Picture per item id; entry 0 is the empty slot.
    std::vector<std::shared_ptr<engine::Texture>> itemTextures;
    engine::Template zerurSpray;
    engine::Template alarmClock;
    engine::Ref<engine::Text> notebookCount;
    engine::Ref<engine::GameObject> pauseMenu;
    engine::Ref<engine::GameObject> highScoreText;
    engine::Ref<engine::GameObject> warning;
    engine::Ref<engine::GameObject> reticle;
    engine::Ref<engine::RectTransform> itemSelect;

private:
    /// The marker's x for slots 0, 1, 2 [canvas units].
    std::array<int, kSlotCount> itemSelectOffset{-106, -57, -7};
    bool gamePaused = false;
    bool learningActive = false;
    /// Game-over countdown [s of real time, halved].
    float gameOverDelay = 0.0f;
    engine::Ref<engine::AudioSource> audioDevice;

public:
    std::shared_ptr<engine::AudioClip> aud_Soda;
    std::shared_ptr<engine::AudioClip> aud_Spray;
    std::shared_ptr<engine::AudioClip> aud_buzz;
    std::shared_ptr<engine::AudioClip> aud_Hang;
    std::shared_ptr<engine::AudioClip> aud_Switch;
    engine::Ref<engine::AudioSource> schoolMusic;
    engine::Ref<engine::AudioSource> learnMusic;

    void UpdateNotebookCount();
    void UpdateSchoolWorkCount();
    void CollectNotebook();
    void CollectSchoolWork();
    void ActivateSpoopMode();
    void ActivateChaseMode();
    void StartFinaleMode();
    void ActivateFinaleMode();
    void StartLighting();
    void GetAngry(float value);
    void ActivateLearningGame();
    /// Leaves the learning state and destroys `subject`, the learning game's or task's object.
    void DeactivateLearningGame(engine::Ref<engine::GameObject> subject);
    void LockMouse();
    void UnlockMouse();
    void PauseGame();
    void UnpauseGame();
    void ExitGame();
    void ExitReached();
    /// Puts the player on the ceiling for the rest of the game.
    void Fliparoo();

    void CollectItem(int item_ID);
    /// Uses the selected slot's item; wired to the use-item control, paused or not.
    void UseItem();
    /// Empties slot `id` [Limits: 0..2].
    void LoseItem(int id);
    void ResetItem();
    void IncreaseItemSelection();
    void DecreaseItemSelection();
    void UpdateItemSelection();
    void UpdateItemName();
    /// The boots picture's slide, started by the boots.
    engine::Routine BootAnimation();

    /// The ending; it runs on whichever component starts it.
    engine::Routine Ending();
    /// Takes the crafters out of the game: they have caught the player.
    void DespawnCrafters();

    bool gamePausedNow() const { return gamePaused; }
    bool learningActiveNow() const { return learningActive; }
    float gameOverDelayNow() const { return gameOverDelay; }
    std::string ItemName(int id) const;
    int ItemSelectOffset(int slot) const;

private:
    friend class EndingMotions;
    friend class EndingSequence;
    friend class GameOverCountdown;
    friend class ItemInventory;
    friend class ItemUse;
    friend class LearningState;
    friend class PauseState;
    friend class PhaseSteps;
    friend class PointerLock;
    friend class ProgressCounters;

    void HandleInputAndTime();
    void CheckStaminaWarning();
    bool IsStory() const { return mode == "story"; }
    bool IsEndless() const { return mode == "endless"; }
    float TimeScale() const;
    void SetTimeScale(float scale);
    /// The controller's own source, or null (reported once) when its object has none.
    engine::AudioSource* Device();
};

}  // namespace game
