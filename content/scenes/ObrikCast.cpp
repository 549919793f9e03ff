/*
 * Turns the teacher object already standing in the level into a working character and ties it to
 * its surroundings. The teacher gets body and animator first, then its script and numbers, then
 * the wander marker with its picker, the ambience and the tape player, and last the game
 * controller learns of it. The teacher's script and the ambience share one marker object, which
 * the picker sits on. Objects are looked up by name, and a missing ambience, tape player or
 * controller leaves out only its own wiring.
 */
#include "content/scenes/ObrikCast.h"

#include <string>
#include <vector>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/CastLookup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/control/GameControllerScript.h"
#include "game/player/Billboard.h"
#include "game/teacher/AILocationSelectorScript.h"
#include "game/teacher/AlarmClockScript.h"
#include "game/teacher/ObrikScript.h"
#include "game/teacher/TapePlayerScript.h"
#include "game/world/AmbienceScript.h"

namespace game {

namespace {

using engine::GameObject;

constexpr std::string_view kWho = "hearing teacher";
constexpr std::string_view kMarkerName = "AILocationSelector";
constexpr std::string_view kAmbienceName = "Ambience";
constexpr std::string_view kTapePlayerName = "TapePlayer";
constexpr float kContactHeight = 8.0f;

const std::vector<std::string> kAmbientSounds{"snd_amb_bell", "snd_amb_creak", "snd_amb_drip",
                                              "snd_amb_hum",  "snd_amb_knock", "snd_amb_whisper"};

/// Standing still between slaps; each slap runs the three slap frames once and stands again.
std::shared_ptr<engine::AnimatorController> SlapLook(engine::Context& ctx) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "HearingTeacher";
    c->states = {
        {.name = "Idle", .frames = {CastSprite(ctx, "spr_teacher_idle")}, .loop = false},
        {.name = "Slap",
         .frames = {CastSprite(ctx, "spr_teacher_slap1"), CastSprite(ctx, "spr_teacher_slap2"),
                    CastSprite(ctx, "spr_teacher_slap3")},
         .frameRate = tuning::teacher::slapFrameRate,
         .loop = false},
    };
    // From any state, so a slap during the last one's frames starts them again.
    c->transitions = {
        {.to = "Slap", .trigger = "slap"},
        {.from = "Slap", .to = "Idle", .hasExitTime = true, .exitTime = 1.0f},
    };
    // The transition into "Slap" refers to this trigger by its text, so the two strings must
    // change together.
    c->triggers = {"slap"};
    return c;
}

// Runs before Tune, which looks up the Animator that is put on the teacher here.
void GiveBody(engine::Context& ctx, GameObject& teacher) {
    teacher.tag = "NPC";  // opens classroom doors by standing in them
    teacher.layer = tuning::layers::characters;
    auto& agent = CastComponent<engine::NavMeshAgent>(teacher);
    agent.radius = tuning::agents::radius;
    agent.height = tuning::agents::height;
    agent.acceleration = tuning::agents::acceleration;
    agent.speed = 0.0f;  // it moves only in slaps
    // A volume, not a wall: it must reach the doors' triggers, and touching it does nothing.
    auto& body = CastComponent<engine::CapsuleCollider>(teacher);
    body.isTrigger = true;
    body.radius = tuning::agents::triggerRadius;
    body.height = kContactHeight;
    // The centre lies half the height up, so the volume stands on the object's origin: with a
    // height of 8 the centre is at 4 and the capsule reaches from 0 to 8.
    body.center = {0.0f, 0.5f * kContactHeight, 0.0f};
    CastComponent<engine::AudioSource>(teacher).group = engine::AudioGroup::Effects;

    // A teacher that already has a child keeps it as its picture; only a bare one gets a sprite
    // here. The child takes the teacher's layer, and the billboard turns this child, not the
    // teacher itself.
    if (teacher.transform().children().empty()) {
        GameObject& look = ctx.world.CreateObject("Sprite");
        look.layer = teacher.layer;
        look.transform().SetParent(&teacher.transform(), false);
        look.AddComponent<engine::SpriteRenderer>().sprite = CastSprite(ctx, "spr_teacher_idle");
        look.AddComponent<Billboard>();
    }
    CastComponent<engine::Animator>(teacher).controller = SlapLook(ctx);
}

// Copies the tuning values into the script, then gives it its sounds and animator. The values are
// set once here, so a changed tuning constant reaches the teacher only when the scene is built
// again.
void Tune(engine::Context& ctx, ObrikScript& obrik) {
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
    obrik.slap = CastClip(ctx, "snd_slap");
    // Speech clips are numbered from 1: speech[0] takes "vo_teacher_speech_1". The array's size
    // decides how many clips are asked for, so a longer array needs more assets with the next
    // numbers.
    for (std::size_t i = 0; i < obrik.speech.size(); ++i) {
        obrik.speech[i] = CastClip(ctx, "vo_teacher_speech_" + std::to_string(i + 1));
    }
    obrik.obrikAnimator = obrik.gameObject().GetComponent<engine::Animator>();
}

// Returns null when the level has no ambience object; the picker then stores that null. The marker
// passed in is the one the picker sits on, so the ambience refers to the same object the teacher
// wanders to.
AmbienceScript* BuildAmbience(engine::Context& ctx, GameObject& marker) {
    GameObject* object = CastFind(ctx, kAmbienceName, kWho);
    if (object == nullptr) return nullptr;
    auto& ambience = CastComponent<AmbienceScript>(*object);
    ambience.aiLocation = &marker;
    ambience.audioDevice = &CastComponent<engine::AudioSource>(*object);
    // Emptied first, so sounds already in the list are replaced rather than joined by a second
    // set.
    ambience.sounds.clear();
    for (const std::string& id : kAmbientSounds) ambience.sounds.push_back(CastClip(ctx, id));
    return &ambience;
}

/// The marker every roaming character walks to, with the picker that moves it.
AILocationSelectorScript& BuildWanderer(engine::Context& ctx) {
    // Found directly in the world and not through CastFind, because a missing marker is no failure
    // here: it is created on the spot under the same name.
    GameObject* found = ctx.world.Find(kMarkerName);
    GameObject& marker =
        found != nullptr ? *found : ctx.world.CreateObject(std::string(kMarkerName));
    auto& picker = CastComponent<AILocationSelectorScript>(marker);
    // Entry i holds the object "WanderPoint_i", starting from "WanderPoint_0". A point the level
    // lacks leaves its entry null while the others keep their places.
    for (int i = 0; i < AILocationSelectorScript::kPointCount; ++i) {
        picker.newLocation[static_cast<std::size_t>(i)] =
            CastFind(ctx, "WanderPoint_" + std::to_string(i), kWho);
    }
    picker.ambience = BuildAmbience(ctx, marker);
    return picker;
}

void WireTapePlayer(engine::Context& ctx, ObrikScript& obrik) {
    GameObject* object = CastFind(ctx, kTapePlayerName, kWho);
    if (object == nullptr) return;
    auto& tape = CastComponent<TapePlayerScript>(*object);
    auto& sound = CastComponent<engine::AudioSource>(*object);
    sound.clip = CastClip(ctx, "snd_tape");
    tape.audioDevice = &sound;
    tape.closedSprite = CastSprite(ctx, "spr_tape_player_closed");
    // Taken from the object or its children and possibly null, which is why the open picture is
    // set only after a check.
    tape.sprite = object->GetComponentInChildren<engine::SpriteRenderer>();
    // Empty until a tape goes in.
    if (tape.sprite) tape.sprite->sprite = CastSprite(ctx, "spr_tape_player_open");
    tape.obrik = &obrik;
}

}  // namespace

// Makes a whole new clock at each call, wired to its own sound source and sprite, so no two clocks
// share a part.
GameObject& AlarmClockTemplate(engine::Context& ctx) {
    GameObject& clock = ctx.world.CreateObject("AlarmClock");
    auto& face = clock.AddComponent<engine::SpriteRenderer>();
    face.sprite = CastSprite(ctx, "spr_alarm_clock_idle");
    clock.AddComponent<Billboard>();
    auto& sound = clock.AddComponent<engine::AudioSource>();
    sound.group = engine::AudioGroup::Effects;
    auto& script = clock.AddComponent<AlarmClockScript>();
    script.ring = CastClip(ctx, "snd_alarm_ring");
    script.audioDevice = &sound;
    script.face = &face;
    script.ringing = CastSprite(ctx, "spr_alarm_clock_ring");
    return clock;
}

// Without a teacher in the level nothing else here happens: no marker is made, and the tape player
// and controller stay unwired. The map itself is not consulted; everything is found through the
// world.
void AddHearingTeacher(engine::Context& ctx, const LevelMap& /*map*/) {
    GameObject* teacher = CastFind(ctx, characterNames::hearingTeacher, kWho);
    if (teacher == nullptr) return;
    GiveBody(ctx, *teacher);
    auto& obrik = CastComponent<ObrikScript>(*teacher);
    Tune(ctx, obrik);
    obrik.player = CastFind(ctx, characterNames::player, kWho);
    AILocationSelectorScript& picker = BuildWanderer(ctx);
    obrik.wanderer = &picker;
    obrik.wanderTarget = &picker.gameObject();
    WireTapePlayer(ctx, obrik);
    if (GameObject* controller = CastFind(ctx, "Game Controller", kWho)) {
        // Looked up without being added: the controller's script has to be on its object before
        // this runs, or the teacher and the clock are never handed over.
        if (auto* gc = controller->GetComponent<GameControllerScript>()) {
            gc->obrikScrpt = &obrik;
            // The function itself is stored, not a clock, so building the scene puts no alarm
            // clock in the world.
            gc->alarmClock = AlarmClockTemplate;
        }
    }
}

}  // namespace game
