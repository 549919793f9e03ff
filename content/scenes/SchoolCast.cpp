#include "content/scenes/SchoolCast.h"

#include <string>
#include <string_view>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/DoorsCast.h"
#include "content/scenes/SchoolworkCast.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/FirstPrizeScript.h"
#include "game/characters/MagicStudentHelper.h"
#include "game/characters/PlaytimeScript.h"
#include "game/characters/PrincipalScript.h"
#include "game/characters/ReduzuScript.h"
#include "game/control/GameControllerScript.h"
#include "game/menus/PauseMenuScript.h"
#include "game/player/Billboard.h"
#include "game/player/CameraScript.h"
#include "game/player/CursorControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/ObrikRunningScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/world/DoorScript.h"
#include "game/world/EntranceScript.h"

namespace game {

namespace {

namespace names = characterNames;

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// The door's script sits on its trigger, where the characters' contacts arrive.
constexpr std::string_view kOfficeDoor = "Door_PrincipalsOffice_Trigger";
constexpr std::string_view kExitSwingingDoors = "SwingingDoor_Lobby_Hall";
constexpr Vec3 kFallbackPlayerStart{5.0f, tuning::player::standHeight, -3.0f};
// The slots sit under the top-right corner where the marker's fixed positions point.
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kSlotSize{46.0f, 46.0f};
constexpr Vec2 kMarkerSize{52.0f, 52.0f};
constexpr Vec2 kItemsBoxSize{180.0f, 120.0f};
constexpr Vec2 kItemsBoxOffset{-24.0f, -8.0f};

/// What the cast is wired into: the level's objects found by name, and what the cast builds.
struct Cast {
    engine::Context& ctx;
    const LevelMap& map;
    GameObject* controllerObject = nullptr;
    GameControllerScript* controller = nullptr;
    PlayerScript* player = nullptr;
    CameraScript* camera = nullptr;
    GameObject* hud = nullptr;
    GameObject* mobile = nullptr;
};

std::shared_ptr<engine::AudioClip> Clip(engine::Context& ctx, const std::string& id) {
    return ctx.assets->GetClip(id);
}

std::shared_ptr<engine::Texture> Picture(engine::Context& ctx, const std::string& id) {
    return ctx.assets->GetTexture(id);
}

std::shared_ptr<engine::Material> Material(engine::Context& ctx, const std::string& id) {
    return ctx.assets->GetMaterial(id);
}

/// A level object the cast needs; a missing one is logged and the wiring goes on without it.
GameObject* Level(engine::Context& ctx, std::string_view name) {
    GameObject* found = ctx.world.Find(name);
    if (found == nullptr) {
        ctx.log.Warning("school cast: no object \"" + std::string(name) +
                        "\" in the level; its references stay empty");
    }
    return found;
}

/// The level's object, or a new one at the map's place for it (the origin without one).
GameObject& LevelOrNew(Cast& cast, std::string_view name) {
    if (GameObject* found = cast.ctx.world.Find(name)) return *found;
    GameObject& made = cast.ctx.world.CreateObject(std::string(name));
    if (const PlacedObject* placed = cast.map.FindObject(name)) {
        made.transform().SetPosition(placed->position);
        made.transform().SetEulerAngles({0.0f, placed->yaw, 0.0f});
    }
    return made;
}

template <class T>
T* ComponentOn(GameObject* object) {
    if (object == nullptr) return nullptr;
    if (T* existing = object->GetComponent<T>()) return existing;
    return &object->AddComponent<T>();
}

engine::AudioSource& FlatSource(GameObject& object, std::shared_ptr<engine::AudioClip> clip,
                                bool loop, engine::AudioGroup group) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    source.spatialBlend = 0.0f;
    source.group = group;
    return source;
}

GameObject& Element(engine::Context& ctx, const std::string& name, GameObject& parent, Vec2 anchor,
                    Vec2 position, Vec2 size) {
    GameObject& o = ctx.world.CreateObject(name);
    o.transform().SetParent(&parent.transform(), false);
    o.AddComponent<engine::RectTransform>().AnchorAt(anchor, position, size);
    return o;
}

engine::RawImage& PictureElement(engine::Context& ctx, const std::string& name, GameObject& parent,
                                 Vec2 anchor, Vec2 position, Vec2 size, const std::string& id) {
    auto& image =
        Element(ctx, name, parent, anchor, position, size).AddComponent<engine::RawImage>();
    image.texture = Picture(ctx, id);
    return image;
}

engine::Text& Label(engine::Context& ctx, const std::string& name, GameObject& parent, Vec2 anchor,
                    Vec2 position, Vec2 size, const std::string& text, int fontSize,
                    engine::TextAnchor alignment) {
    auto& label = Element(ctx, name, parent, anchor, position, size).AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = alignment;
    label.color = {1.0f, 1.0f, 1.0f, 1.0f};
    return label;
}

void BuildController(Cast& cast) {
    GameObject& object = cast.ctx.world.CreateObject("Game Controller");
    cast.controllerObject = &object;
    FlatSource(object, nullptr, false, engine::AudioGroup::Music);
    auto& cursor = object.AddComponent<CursorControllerScript>();
    cast.controller = &object.AddComponent<GameControllerScript>();
    cast.controller->cursorController = &cursor;
}

void BuildPlayer(Cast& cast) {
    const bool placed = cast.ctx.world.Find(names::player) != nullptr ||
                        cast.map.FindObject(names::player) != nullptr;
    GameObject& object = LevelOrNew(cast, names::player);
    if (!placed) {
        cast.ctx.log.Warning(
            "school cast: the map has no player start; the player starts in the lobby");
        object.transform().SetPosition(kFallbackPlayerStart);
    }
    object.tag = "Player";
    object.layer = tuning::layers::player;
    auto* capsule = ComponentOn<engine::CharacterController>(&object);
    capsule->radius = tuning::player::capsuleRadius;
    capsule->height = tuning::player::capsuleHeight;
    auto& player = object.AddComponent<PlayerScript>();
    player.walkSpeed = tuning::player::walkSpeed;
    player.runSpeed = tuning::player::runSpeed;
    player.slowSpeed = tuning::player::slowSpeed;
    player.maxStamina = tuning::player::maxStamina;
    player.staminaRate = tuning::player::staminaRate;
    player.cc = capsule;
    player.blackSky = Material(cast.ctx, "sky_black");
    player.gc = cast.controller;
    cast.player = &player;
}

void BuildCamera(Cast& cast) {
    GameObject& object = cast.ctx.world.CreateObject("Main Camera");
    object.tag = "MainCamera";
    GameObject& body = cast.player->gameObject();
    object.transform().SetPosition(body.transform().position() + tuning::player::cameraOffset);
    object.transform().SetRotation(body.transform().rotation());
    auto& view = object.AddComponent<engine::Camera>();
    object.AddComponent<engine::AudioListener>();
    auto& follow = object.AddComponent<CameraScript>();
    follow.player = &body;
    follow.ps = cast.player;
    follow.initVelocity = tuning::camera::jumpVelocity;
    follow.gravity = tuning::camera::gravity;
    cast.camera = &follow;
    cast.controller->camera = &view;
    cast.controller->cameraTransform = &object;
}

void BuildCounters(Cast& cast, GameObject& hud) {
    auto& notebooks = Label(cast.ctx, "NotebookCount", hud, {0.0f, 1.0f}, {170.0f, -30.0f},
                            {320.0f, 36.0f}, "", 26, engine::TextAnchor::MiddleLeft);
    auto& schoolWorks = Label(cast.ctx, "SchoolWorkCount", hud, {0.0f, 1.0f}, {170.0f, -64.0f},
                              {320.0f, 30.0f}, "", 20, engine::TextAnchor::MiddleLeft);
    cast.controller->notebookCount = &notebooks;
    cast.controller->schoolWorkCount = &schoolWorks;
}

void BuildItemSlots(Cast& cast, GameObject& hud) {
    GameControllerScript& gc = *cast.controller;
    // The slots' fixed positions count from the top-right corner of this box, kept clear of
    // the screen's edge.
    GameObject& inventory =
        Element(cast.ctx, "Items", hud, kTopRight, kItemsBoxOffset, kItemsBoxSize);
    inventory.GetComponent<engine::RectTransform>()->pivot = kTopRight;
    for (int slot = 0; slot < GameControllerScript::kSlotCount; ++slot) {
        const Vec2 place{static_cast<float>(gc.ItemSelectOffset(slot)),
                         GameControllerScript::kItemSelectY};
        gc.itemSlot[static_cast<std::size_t>(slot)] =
            &PictureElement(cast.ctx, "ItemSlot" + std::to_string(slot), inventory, kTopRight,
                            place, kSlotSize, "ui_item_0");
    }
    auto& marker = PictureElement(
        cast.ctx, "ItemSelect", inventory, kTopRight,
        {static_cast<float>(gc.ItemSelectOffset(0)), GameControllerScript::kItemSelectY},
        kMarkerSize, "ui_slot_marker");
    gc.itemSelect = marker.gameObject().GetComponent<engine::RectTransform>();
    gc.itemText = &Label(cast.ctx, "ItemName", inventory, kTopRight, {-180.0f, -100.0f},
                         {340.0f, 28.0f}, "", 18, engine::TextAnchor::MiddleRight);
    gc.itemTextures.clear();
    gc.itemTextures.push_back(Picture(cast.ctx, "ui_item_0"));
    for (int id = 1; id < GameControllerScript::kItemCount; ++id) {
        gc.itemTextures.push_back(Picture(cast.ctx, "spr_item_" + std::to_string(id)));
    }
}

void BuildStamina(Cast& cast, GameObject& hud) {
    GameObject& bar =
        Element(cast.ctx, "StaminaBar", hud, {0.0f, 0.0f}, {130.0f, 40.0f}, {220.0f, 24.0f});
    bar.AddComponent<engine::RawImage>().texture = Picture(cast.ctx, "ui_stamina_frame");
    GameObject& fill = Element(cast.ctx, "Fill", bar, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    fill.GetComponent<engine::RectTransform>()->StretchToParent();
    fill.GetComponent<engine::RectTransform>()->sizeDelta = {-8.0f, -8.0f};  // inside the frame
    fill.AddComponent<engine::RawImage>().texture = Picture(cast.ctx, "ui_stamina_fill");
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.fillRect = fill.GetComponent<engine::RectTransform>();
    slider.minValue = 0.0f;
    slider.maxValue = 100.0f;
    slider.interactable = false;
    slider.SetValueWithoutNotify(100.0f);
    cast.player->staminaBar = &slider;

    GameObject& warning =
        Element(cast.ctx, "StaminaWarning", hud, {0.0f, 0.0f}, {130.0f, 80.0f}, {220.0f, 40.0f});
    warning.AddComponent<engine::RawImage>().texture = Picture(cast.ctx, "ui_stamina_warning");
    Label(cast.ctx, "Text", warning, {0.5f, 0.5f}, {0.0f, 0.0f}, {220.0f, 40.0f}, "You need rest!",
          18, engine::TextAnchor::MiddleCenter);
    warning.SetActive(false);
    cast.controller->warning = &warning;
}

void BuildNotices(Cast& cast, GameObject& hud) {
    auto& reticle = PictureElement(cast.ctx, "Reticle", hud, {0.5f, 0.5f}, {0.0f, 0.0f},
                                   {16.0f, 16.0f}, "ui_reticle");
    cast.controller->reticle = &reticle.gameObject();

    auto& high = Label(cast.ctx, "HighScoreText", hud, {0.5f, 0.5f}, {0.0f, 120.0f},
                       {600.0f, 50.0f}, "New high score!", 36, engine::TextAnchor::MiddleCenter);
    high.gameObject().SetActive(false);
    cast.controller->highScoreText = &high.gameObject();

    // The boots picture waits below the screen until its animation slides it in.
    auto& boots = PictureElement(cast.ctx, "Boots", hud, {0.5f, 0.0f}, {0.0f, -200.0f},
                                 {256.0f, 256.0f}, "ui_boots");
    cast.controller->boots = boots.gameObject().GetComponent<engine::RectTransform>();

    auto& tie = PictureElement(cast.ctx, "RopeTie", hud, {0.5f, 0.5f}, {0.0f, 0.0f},
                               {1280.0f, 720.0f}, "ui_rope_overlay");
    tie.gameObject().SetActive(false);
    cast.player->ropeTie = &tie.gameObject();
}

void BuildHud(Cast& cast) {
    GameObject& hud = cast.ctx.world.CreateObject("HUD");
    cast.hud = &hud;
    auto& canvas = hud.AddComponent<engine::Canvas>();
    cast.player->hud = &canvas;
    BuildCounters(cast, hud);
    BuildItemSlots(cast, hud);
    BuildStamina(cast, hud);
    BuildNotices(cast, hud);

    GameObject& rope = cast.ctx.world.CreateObject("JumpRopeScreen");
    rope.AddComponent<engine::Canvas>().sortingOrder = 5;
    PictureElement(cast.ctx, "Rope", rope, {0.5f, 0.5f}, {0.0f, 0.0f}, {1280.0f, 720.0f},
                   "ui_rope_overlay");
    rope.SetActive(false);
    cast.player->jumpRopeScreen = &rope;
}

engine::Button& MenuButton(Cast& cast, const std::string& name, GameObject& parent, float y,
                           const std::string& text) {
    GameObject& object = Element(cast.ctx, name, parent, {0.5f, 0.5f}, {0.0f, y}, {360.0f, 60.0f});
    auto& face = object.AddComponent<engine::Image>();
    face.sprite = cast.ctx.assets->GetSprite("ui_button_normal");
    auto& button = object.AddComponent<engine::Button>();
    button.targetGraphic = &face;
    Label(cast.ctx, "Text", object, {0.5f, 0.5f}, {0.0f, 0.0f}, {360.0f, 60.0f}, text, 24,
          engine::TextAnchor::MiddleCenter);
    return button;
}

void BuildPauseMenu(Cast& cast) {
    GameObject& menu = cast.ctx.world.CreateObject("PauseMenu");
    menu.AddComponent<engine::Canvas>().sortingOrder = 10;
    menu.AddComponent<PauseMenuScript>().gc = cast.controller;
    PictureElement(cast.ctx, "Panel", menu, {0.5f, 0.5f}, {0.0f, 0.0f}, {520.0f, 360.0f},
                   "ui_panel");
    Label(cast.ctx, "Title", menu, {0.5f, 0.5f}, {0.0f, 110.0f}, {480.0f, 70.0f}, "Paused", 48,
          engine::TextAnchor::MiddleCenter);
    MenuButton(cast, "Resume", menu, 10.0f, "Resume (N)")
        .onClick.AddListener(*cast.controller, &GameControllerScript::UnpauseGame);
    MenuButton(cast, "QuitToMenu", menu, -70.0f, "Quit to menu (Y)")
        .onClick.AddListener(*cast.controller, &GameControllerScript::ExitGame);
    menu.SetActive(false);
    cast.controller->pauseMenu = &menu;
}

void BuildMobile(Cast& cast) {
    // The touch controls' own canvases; the input modes decide when they show.
    GameObject& mobile = cast.ctx.world.CreateObject("Mobile");
    cast.mobile = &mobile;
    GameObject& simple = cast.ctx.world.CreateObject("SimpleControls");
    simple.transform().SetParent(&mobile.transform(), false);
    GameObject& pro = cast.ctx.world.CreateObject("ProControls");
    pro.transform().SetParent(&mobile.transform(), false);
    cast.player->mobile1 = &simple.AddComponent<engine::Canvas>();
    cast.player->mobile2 = &pro.AddComponent<engine::Canvas>();
    cast.controller->Mobile = &mobile;
}

void BuildMusic(Cast& cast) {
    GameObject& school = cast.ctx.world.CreateObject("SchoolMusic");
    cast.controller->schoolMusic =
        &FlatSource(school, Clip(cast.ctx, "mus_school"), true, engine::AudioGroup::Music);
    GameObject& learn = cast.ctx.world.CreateObject("LearnMusic");
    cast.controller->learnMusic =
        &FlatSource(learn, Clip(cast.ctx, "mus_learn"), true, engine::AudioGroup::Music);
}

void WireClipsAndLooks(Cast& cast) {
    GameControllerScript& gc = *cast.controller;
    engine::Context& ctx = cast.ctx;
    gc.aud_MusicEscape = Clip(ctx, "mus_escape");
    gc.aud_MusicFinal = Clip(ctx, "mus_finale");
    gc.aud_Final = Clip(ctx, "snd_final");
    gc.aud_Ending = Clip(ctx, "vo_teacher_ending");
    gc.sunsetBox = Material(ctx, "sky_sunset");
    gc.colorFinale.assign(tuning::controller::finaleColours.begin(),
                          tuning::controller::finaleColours.end());
    gc.obrikRidingSprite = ctx.assets->GetSprite("spr_principal_riding");
    gc.lightsOut = Clip(ctx, "snd_lights_out");
    gc.speed = tuning::ending::turnRate;
    gc.RotateAmount = tuning::ending::rotateAmount;
    gc.rotateDirection = tuning::ending::lookAtSchool;
    gc.rotateBackDirection = tuning::ending::lookAtBus;
    gc.rotateConstantly = tuning::ending::rotateConstantly;
    gc.rotate = tuning::ending::rotate;
    gc.swingingDoorsClose = Material(ctx, "tex_swing_closed");
    gc.sunsetColor = tuning::controller::sunsetColour;
    gc.aud_AllNotebooks = Clip(ctx, "vo_teacher_all_notebooks");
    gc.notebooks = tuning::controller::initialNotebooks;
    gc.schoolWorks = tuning::controller::initialSchoolWorks;
    gc.debugMode = tuning::controller::debugMode;
    gc.aud_Soda = Clip(ctx, "snd_soda");
    gc.aud_Spray = Clip(ctx, "snd_spray");
    gc.aud_buzz = Clip(ctx, "snd_buzz");
    gc.aud_Hang = Clip(ctx, "snd_hang");
    gc.aud_Switch = Clip(ctx, "snd_switch");
}

void WireEntrances(Cast& cast) {
    GameControllerScript& gc = *cast.controller;
    std::array<engine::Ref<EntranceScript>*, 4> gates{&gc.entrance_0, &gc.entrance_1,
                                                      &gc.entrance_2, &gc.entrance_3};
    for (std::size_t i = 0; i < gates.size(); ++i) {
        *gates[i] = ComponentOn<EntranceScript>(Level(cast.ctx, "entrance_" + std::to_string(i)));
    }
}

/// A character's object at its start in the map, found if the level already made it. The
/// characters' own behaviour comes with their components; the cast gives each what the
/// controller and the player reach into.
GameObject& Character(Cast& cast, std::string_view name) {
    GameObject& object = LevelOrNew(cast, name);
    object.layer = tuning::layers::characters;
    return object;
}

engine::NavMeshAgent& Agent(GameObject& character, float speed) {
    auto* agent = ComponentOn<engine::NavMeshAgent>(&character);
    agent->radius = tuning::agents::radius;
    agent->height = tuning::agents::height;
    agent->acceleration = tuning::agents::acceleration;
    agent->speed = speed;
    return *agent;
}

void BuildPrincipal(Cast& cast) {
    GameObject& principal = Character(cast, names::principal);
    Agent(principal, tuning::principal::agentSpeed);
    ComponentOn<PrincipalScript>(&principal);
    // The finale swaps the picture on the principal's first child.
    if (principal.transform().children().empty()) {
        GameObject& look = cast.ctx.world.CreateObject("Sprite");
        look.transform().SetParent(&principal.transform(), false);
        auto& picture = look.AddComponent<engine::SpriteRenderer>();
        picture.sprite = cast.ctx.assets->GetSprite("spr_principal_awake");
        look.AddComponent<Billboard>();
    }
    cast.controller->principal = &principal;
}

void WireCharacters(Cast& cast) {
    GameControllerScript& gc = *cast.controller;
    PlayerScript& player = *cast.player;
    engine::Context& ctx = cast.ctx;

    // The hearing teacher is there from the start: the camera looks at it after a catch.
    GameObject& obrik = Character(cast, names::hearingTeacher);
    gc.obrikScrpt = ComponentOn<ObrikScript>(&obrik);
    gc.obrikScrpt->obrikAnger = tuning::teacher::initialAnger;
    gc.obrikScrpt->obrikWait = tuning::teacher::initialWait;
    gc.obrikScrpt->obrikSpeedScale = tuning::teacher::speedScale;
    player.obrik = gc.obrikScrpt;
    cast.camera->obrik = &obrik;

    GameObject& running = Character(cast, names::runningTeacher);
    Agent(running, tuning::runningTeacher::startSpeed);
    gc.obrikRunning = &running;
    player.brs = running.GetComponent<ObrikRunningScript>();

    BuildPrincipal(cast);

    GameObject& reduzu = Character(cast, names::tier);
    auto* tier = ComponentOn<ReduzuScript>(&reduzu);
    if (!tier->audioDevice) {
        auto& voice = reduzu.AddComponent<engine::AudioSource>();
        tier->audioDevice = &voice;
    }
    if (!tier->aud_Tie) tier->aud_Tie = Clip(ctx, "snd_tie");
    gc.redUzu = &reduzu;
    player.redUzuScript = tier;

    GameObject& magic = Character(cast, names::magicStudent);
    gc.magicStudentHelper = &magic;
    player.msh = ComponentOn<MagicStudentHelper>(&magic);

    gc.crafters = &Character(cast, names::crafters);
    gc.TestEnemy = &Character(cast, names::testAgent);

    GameObject& sweeper = Character(cast, names::sweeper);
    gc.gottaSweep = &sweeper;
    player.gottaSweep = &Agent(sweeper, tuning::sweeper::speed);

    GameObject& vureruvi = Character(cast, names::ropeSkipper);
    gc.playtimeScript = ComponentOn<PlaytimeScript>(&vureruvi);
    player.playtime = gc.playtimeScript;

    GameObject& hugger = Character(cast, names::hugger);
    gc.firstPrizeScript = ComponentOn<FirstPrizeScript>(&hugger);
    player.firstPrizeTransform = &hugger;
    player.firstPrize = &Agent(hugger, tuning::zurudUduve::normSpeed);

    gc.obrikTutor = Level(ctx, names::tutorFigure);
    if (gc.obrikTutor) {
        gc.tutorObrik = &FlatSource(*gc.obrikTutor, Clip(ctx, "vo_teacher_tutor"), false,
                                    engine::AudioGroup::Effects);
    }
    gc.principalSleeping = Level(ctx, names::sleepingPrincipal);
    gc.obrikEnding = Level(ctx, names::endingTeacher);
}

void WireLevel(Cast& cast) {
    GameControllerScript& gc = *cast.controller;
    engine::Context& ctx = cast.ctx;
    gc.player = cast.player;
    gc.playerTransform = &cast.player->gameObject();
    cast.player->door = ComponentOn<DoorScript>(Level(ctx, kOfficeDoor));
    if (GameObject* exit = Level(ctx, kExitSwingingDoors)) {
        for (engine::MeshRenderer* leaf : exit->GetComponents<engine::MeshRenderer>()) {
            gc.swingingDoorsExit.emplace_back(leaf);
        }
        for (engine::Transform* child : exit->transform().children()) {
            for (engine::MeshRenderer* leaf :
                 child->gameObject().GetComponents<engine::MeshRenderer>()) {
                gc.swingingDoorsExit.emplace_back(leaf);
            }
        }
    }
    GameObject& sunset = ctx.world.CreateObject("SunsetLight");
    sunset.SetActive(false);
    gc.sunsetLight = &sunset;
    GameObject& sodas = ctx.world.CreateObject("SodasForChasing");
    sodas.SetActive(false);
    gc.bsodasForChasing = &sodas;
    WireEntrances(cast);
    WireCharacters(cast);
}

}  // namespace

void BuildSchoolCast(engine::Context& ctx, const LevelMap& map) {
    Cast cast{ctx, map};
    BuildController(cast);
    BuildPlayer(cast);
    BuildCamera(cast);
    BuildHud(cast);
    BuildPauseMenu(cast);
    BuildMobile(cast);
    BuildMusic(cast);
    WireClipsAndLooks(cast);
    WireLevel(cast);
    AddDoors(ctx, map);
    AddSchoolwork(ctx, map);
}

}  // namespace game
