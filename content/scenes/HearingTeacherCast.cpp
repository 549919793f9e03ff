/*
 * Builds the hearing teacher and what belongs to it: its body and slap animation, its tuning and
 * voice, the marker it wanders towards, the tape player and the alarm clock. The body comes first,
 * because the tuning step picks up the animator added there. The marker's picker and the ambience
 * then share one marker object, and the finished teacher is handed to the controller, the player
 * and the camera. Those three must be in the cast before the teacher is.
 */
#include "content/scenes/HearingTeacherCast.h"

#include <string>
#include <vector>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/GameControllerScript.h"
#include "game/player/Billboard.h"
#include "game/player/CameraScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/AILocationSelectorScript.h"
#include "game/teacher/AlarmClockScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/teacher/TapePlayerScript.h"
#include "game/world/AmbienceScript.h"

namespace game {

namespace {

using engine::GameObject;

// The name is shared through wanderMarkerName, so others can find the same marker.
constexpr std::string_view kMarkerName = wanderMarkerName;
constexpr std::string_view kAmbienceName = "Ambience";
constexpr std::string_view kTapePlayerName = "TapePlayer";
// Height of the teacher's contact capsule; its centre is derived from it.
constexpr float kContactHeight = 8.0f;

const std::vector<std::string> kAmbientSounds{"snd_amb_bell", "snd_amb_creak", "snd_amb_drip",
                                              "snd_amb_hum",  "snd_amb_knock", "snd_amb_whisper"};

/// Standing still between slaps; each slap runs the three slap frames once and stands again.
std::shared_ptr<engine::AnimatorController> SlapLook(const CastContext& cast) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "HearingTeacher";
    c->states = {
        {.name = "Idle", .frames = {cast.assets.Sprite("spr_teacher_idle")}, .loop = false},
        {.name = "Slap",
         .frames = {cast.assets.Sprite("spr_teacher_slap1"),
                    cast.assets.Sprite("spr_teacher_slap2"),
                    cast.assets.Sprite("spr_teacher_slap3")},
         .frameRate = tuning::teacher::slapFrameRate,
         .loop = false},
    };
    // From any state, so a slap during the last one's frames starts them again.
    c->transitions = {
        {.to = "Slap", .trigger = "slap"},
        {.from = "Slap", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f},
    };
    // The name must match the transition's trigger above, or a slap would not start the frames.
    c->triggers = {"slap"};
    return c;
}

// Must run before Tune, which fetches the animator from this object. The layer is set first
// because the sprite child copies it.
void GiveBody(const CastContext& cast, GameObject& teacher) {
    teacher.layer = tuning::layers::characters;
    auto& agent = ComponentOn<engine::NavMeshAgent>(teacher);
    agent.radius = tuning::agents::radius;
    agent.height = tuning::agents::height;
    agent.acceleration = tuning::agents::acceleration;
    agent.speed = 0.0f;  // it moves only in slaps
    // A volume, not a wall: it must reach the doors' triggers, and touching it does nothing.
    auto& body = ComponentOn<engine::CapsuleCollider>(teacher);
    body.isTrigger = true;
    body.radius = tuning::agents::triggerRadius;
    body.height = kContactHeight;
    // Lifted by half its height, 4 of 8, so the capsule reaches from the teacher's origin up to 8.
    body.center = {0.0f, 0.5f * kContactHeight, 0.0f};
    ComponentOn<engine::AudioSource>(teacher).group = engine::AudioGroup::Effects;

    // A teacher that already has a child is taken to have its picture, so a sprite is made only
    // for a bare object. It also gets a Billboard.
    if (teacher.transform().children().empty()) {
        GameObject& look = cast.ctx.world.CreateObject("Sprite");
        look.layer = teacher.layer;
        look.transform().SetParent(&teacher.transform(), false);
        look.AddComponent<engine::SpriteRenderer>().sprite = cast.assets.Sprite("spr_teacher_idle");
        look.AddComponent<Billboard>();
    }
    ComponentOn<engine::Animator>(teacher).controller = SlapLook(cast);
}

// Copies the starting values from the tuning tables into the script. Change them there, as values
// set on the script earlier are overwritten here.
void Tune(const CastContext& cast, ObrikScript& obrik) {
    namespace t = tuning::teacher;
    obrik.baseTime = t::baseTime;
    obrik.speed = t::burstSpeed;
    obrik.obrikAnger = t::initialAnger;
    obrik.obrikWait = t::initialWait;
    obrik.obrikSpeedScale = t::speedScale;
    obrik.vibrationDistance = t::vibrationDistance;
    obrik.angerRate = t::angerRate;
    obrik.angerRateRate = t::angerRateRate;
    obrik.angerFrequency = t::angerFrequency;
    obrik.timeToAnger = t::initialTimeToAnger;
    obrik.slap = cast.assets.Clip("snd_slap");
    // The clips count from 1 and the array from 0, so speech[0] loads "vo_teacher_speech_1". The
    // array's size sets how many clips must exist.
    for (std::size_t i = 0; i < obrik.speech.size(); ++i) {
        obrik.speech[i] = cast.assets.Clip("vo_teacher_speech_" + std::to_string(i + 1));
    }
    // Null unless GiveBody has already added the animator.
    obrik.obrikAnimator = obrik.gameObject().GetComponent<engine::Animator>();
}

// Returns null when the level has no ambience object, and the picker then goes without ambient
// sounds.
AmbienceScript* BuildAmbience(const CastContext& cast, GameObject& marker) {
    GameObject* object = cast.Level(kAmbienceName);
    if (object == nullptr) return nullptr;
    auto& ambience = ComponentOn<AmbienceScript>(*object);
    ambience.aiLocation = &marker;
    ambience.audioDevice = &ComponentOn<engine::AudioSource>(*object);
    // Emptied before refilling, so casting again onto the same object does not double the list.
    ambience.sounds.clear();
    for (const std::string& id : kAmbientSounds) ambience.sounds.push_back(cast.assets.Clip(id));
    return &ambience;
}

/// The marker every roaming character walks to, with the picker that moves it.
AILocationSelectorScript& BuildWanderer(const CastContext& cast) {
    // Searched in the whole world and created only if absent, so characters cast before or after
    // this one can share a single marker.
    GameObject* found = cast.ctx.world.Find(kMarkerName);
    GameObject& marker =
        found != nullptr ? *found : cast.ctx.world.CreateObject(std::string(kMarkerName));
    auto& picker = ComponentOn<AILocationSelectorScript>(marker);
    // Points are named from "WanderPoint_0" up to kPointCount - 1. The index in the name is the
    // index in newLocation, and a point the level lacks leaves its entry empty.
    for (int i = 0; i < AILocationSelectorScript::kPointCount; ++i) {
        picker.newLocation[static_cast<std::size_t>(i)] =
            cast.Level("WanderPoint_" + std::to_string(i));
    }
    picker.ambience = BuildAmbience(cast, marker);
    return picker;
}

// The level may have no tape player, and the teacher then works without one. The clip is set on
// the source here, but nothing plays yet.
void WireTapePlayer(const CastContext& cast, ObrikScript& obrik) {
    GameObject* object = cast.Level(kTapePlayerName);
    if (object == nullptr) return;
    auto& tape = ComponentOn<TapePlayerScript>(*object);
    auto& sound = ComponentOn<engine::AudioSource>(*object);
    sound.clip = cast.assets.Clip("snd_tape");
    tape.audioDevice = &sound;
    // Only stored: the picture shown at the start is the open one, set below.
    tape.closedSprite = cast.assets.Sprite("spr_tape_player_closed");
    tape.sprite = object->GetComponentInChildren<engine::SpriteRenderer>();
    // Empty until a tape goes in.
    if (tape.sprite) tape.sprite->sprite = cast.assets.Sprite("spr_tape_player_open");
    tape.obrik = &obrik;
}

}  // namespace

// Each call creates a new clock in the world, at no particular place, so the caller has to
// position it. The script keeps pointers to the sound and face on the same object, so the three
// parts live and go together.
GameObject& AlarmClockTemplate(engine::Context& ctx) {
    // A template receives only the context, not the cast, so it makes its own access to the
    // assets.
    const SceneAssets assets(ctx);
    GameObject& clock = ctx.world.CreateObject("AlarmClock");
    auto& face = clock.AddComponent<engine::SpriteRenderer>();
    face.sprite = assets.Sprite("spr_alarm_clock_idle");
    clock.AddComponent<Billboard>();
    auto& sound = clock.AddComponent<engine::AudioSource>();
    sound.group = engine::AudioGroup::Effects;
    auto& script = clock.AddComponent<AlarmClockScript>();
    script.ring = assets.Clip("snd_alarm_ring");
    script.audioDevice = &sound;
    script.face = &face;
    script.ringing = assets.Sprite("spr_alarm_clock_ring");
    return clock;
}

/// The teacher is there from the start: the camera looks at it after a catch.
void CastHearingTeacher(CastContext& cast) {
    GameObject& teacher = cast.Character(characterNames::hearingTeacher);
    GiveBody(cast, teacher);
    auto& obrik = ComponentOn<ObrikScript>(teacher);
    Tune(cast, obrik);
    // The player is used unchecked, here and below, as are the controller and the camera.
    obrik.player = &cast.player->gameObject();
    AILocationSelectorScript& picker = BuildWanderer(cast);
    // The teacher gets the picker as well as its object: one chooses the next place, the other is
    // the place to walk to.
    obrik.wanderer = &picker;
    obrik.wanderTarget = &picker.gameObject();
    WireTapePlayer(cast, obrik);
    // Code that reads this link from the controller while casting, such as the learning games, has
    // to run after this line.
    cast.controller->obrikScrpt = &obrik;
    // The function itself is stored, not its result, so no clock exists until the controller asks
    // for one.
    cast.controller->alarmClock = AlarmClockTemplate;
    cast.player->obrik = &obrik;
    cast.camera->obrik = &teacher;
}

}  // namespace game
