/*
 * Sets up Vureruvi and the jump-rope game it plays with the player. CastVureruvi gives the
 * character its body, voice and wander marker, makes its PlaytimeScript known to the controller
 * and the player, and then builds the game on the player's jumpRopeScreen. The rope does not move:
 * four pictures lie on one spot and an animator shows them in turn.
 */
#include <memory>
#include <string>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "game/characters/JumpRopeScript.h"
#include "game/characters/PlaytimeScript.h"
#include "game/control/GameControllerScript.h"
#include "game/player/Billboard.h"
#include "game/player/CameraScript.h"
#include "game/player/PlayerScript.h"
#include "game/rules/GameRules.h"
#include "game/teacher/AILocationSelectorScript.h"
#include "game/teacher/ObrikScript.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr float kContactHeight = 8.0f;
using engine::kCentre;
constexpr Vec2 kRopeSize{768.0f, 384.0f};
constexpr Vec2 kRopeAt{0.0f, -40.0f};
// The rope's four pictures, from over the head to the feet, in the order a swing shows them.
constexpr const char* kRopeFrames[] = {"RopeHigh", "RopeMid", "RopeLow", "RopeGround"};
// Matched to kRopeFrames by index, so both lists need the same length and order.
constexpr const char* kRopeSprites[] = {"ui_rope_high", "ui_rope_mid", "ui_rope_low",
                                        "ui_rope_ground"};

/// Plain or sad; sadness is the bool "disappointed".
std::shared_ptr<engine::AnimatorController> Moods(const CastContext& cast) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "Vureruvi";
    c->states = {
        {.name = "Normal", .frames = {cast.assets.Sprite("spr_vureruvi_normal")}},
        {.name = "Disappointed", .frames = {cast.assets.Sprite("spr_vureruvi_disappointed")}},
    };
    // The two transitions test opposite values of one bool, so the mood follows it both ways and
    // no trigger can be left pending.
    c->transitions = {
        {.from = "Normal", .to = "Disappointed", .bools = {{"disappointed", true}}},
        {.from = "Disappointed", .to = "Normal", .bools = {{"disappointed", false}}},
    };
    c->bools = {{"disappointed", false}};
    return c;
}

// Has to run before CastVureruvi fetches the Animator for the playtime script, since it is put on
// here.
void GiveBody(const CastContext& cast, GameObject& vureruvi) {
    CharacterAgent(vureruvi, rules::vureruviWanderSpeed);
    // The player's contact rule knows Vureruvi by this volume's object name.
    auto& contact = ComponentOn<engine::CapsuleCollider>(vureruvi);
    contact.isTrigger = true;
    contact.radius = tuning::agents::triggerRadius;
    contact.height = kContactHeight;
    contact.center = {0.0f, 0.5f * kContactHeight, 0.0f};
    ComponentOn<engine::AudioSource>(vureruvi).group = engine::AudioGroup::Effects;
    // Only a character without children gets a picture, so one that already has its look is not
    // drawn twice.
    if (vureruvi.transform().children().empty()) {
        GameObject& look = cast.ctx.world.CreateObject("Sprite");
        look.layer = vureruvi.layer;
        look.transform().SetParent(&vureruvi.transform(), false);
        look.AddComponent<engine::SpriteRenderer>().sprite =
            cast.assets.Sprite("spr_vureruvi_normal");
        look.AddComponent<Billboard>();
    }
    ComponentOn<engine::Animator>(vureruvi).controller = Moods(cast);
}

void GiveVoice(const CastContext& cast, PlaytimeScript& playtime) {
    // The arrays count from 0 and the clip names from 1: aud_Numbers[0] is "vo_vureruvi_num_1".
    // The size of each array decides how many clips are asked for, so enlarging one calls for more
    // clips.
    for (std::size_t i = 0; i < playtime.aud_Numbers.size(); ++i) {
        playtime.aud_Numbers[i] = cast.assets.Clip("vo_vureruvi_num_" + std::to_string(i + 1));
    }
    for (std::size_t i = 0; i < playtime.aud_Random.size(); ++i) {
        playtime.aud_Random[i] = cast.assets.Clip("vo_vureruvi_random_" + std::to_string(i + 1));
    }
    playtime.aud_Instrcutions = cast.assets.Clip("vo_vureruvi_instructions");
    playtime.aud_Oops = cast.assets.Clip("vo_vureruvi_oops");
    playtime.aud_LetsPlay = cast.assets.Clip("vo_vureruvi_lets_play");
    playtime.aud_Congrats = cast.assets.Clip("vo_vureruvi_congrats");
    playtime.aud_ReadyGo = cast.assets.Clip("vo_vureruvi_ready_go");
    playtime.aud_Sad = cast.assets.Clip("vo_vureruvi_sad");
}

/// Vureruvi's own marker, so its walks and the hearing teacher's do not move each other's;
/// it picks among the teacher picker's points and tells the same ambience.
AILocationSelectorScript& OwnWanderer(const CastContext& cast) {
    GameObject& marker = cast.ctx.world.CreateObject("AILocationSelector_Vureruvi");
    auto& picker = marker.AddComponent<AILocationSelectorScript>();
    const ObrikScript* shared = cast.controller->obrikScrpt.get();
    // Copied once from the teacher's picker. If the teacher has not been cast yet, the new picker
    // keeps its own defaults.
    if (shared && shared->wanderer) {
        picker.newLocation = shared->wanderer->newLocation;
        picker.ambience = shared->wanderer->ambience;
    }
    return picker;
}

/// A swing: the rope comes over the head and down past the feet in about the swing's time,
/// and rests over the head again until the next.
std::shared_ptr<engine::AnimatorController> Swing() {
    // Each picture for 0.3 of the swing, so the feet's picture holds the moment of judgement.
    constexpr float kStep = 0.3f * tuning::ropeGame::swingSeconds;
    // Two keys cannot give different values at one instant, so a picture switches on or off within
    // this thousandth of a second instead of fading over a whole step.
    constexpr float kEdge = 0.001f;
    std::vector<engine::AnimatorCurve> shown;
    // For a swing of 1 second kStep is 0.3: RopeHigh shows from 0 to 0.3, RopeMid to 0.6, RopeLow
    // to 0.9 and RopeGround to 1.2, so the rope is at the feet when the second is up.
    for (std::size_t i = 0; i < std::size(kRopeFrames); ++i) {
        const float from = kStep * static_cast<float>(i);
        const float to = from + kStep;
        // For the first picture `from` is 0, so its first two keys fall together and both hold 1:
        // it is visible at once. For the last one the closing key lies just past the state's
        // length, so it is still showing when Swing ends.
        shown.push_back({kRopeFrames[i],
                         "Image",
                         "color.a",
                         {{0.0f, i == 0 ? 1.0f : 0.0f},
                          {from, i == 0 ? 1.0f : 0.0f},
                          {from + kEdge, 1.0f},
                          {to, 1.0f},
                          {to + kEdge, 0.0f}}});
    }
    // One key per picture holds the overhead one visible and the rest hidden. All four are listed
    // because the swing ends with the feet's picture showing, and Up has to clear it.
    std::vector<engine::AnimatorCurve> resting;
    for (std::size_t i = 0; i < std::size(kRopeFrames); ++i) {
        resting.push_back({kRopeFrames[i], "Image", "color.a", {{0.0f, i == 0 ? 1.0f : 0.0f}}});
    }
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "JumpRope";
    // The 4 in Swing's length is the number of rope pictures and has to change along with
    // kRopeFrames.
    c->states = {
        {.name = "Up", .loop = false, .curves = resting, .length = kStep},
        {.name = "Swing", .loop = false, .curves = shown, .length = 4.0f * kStep},
    };
    // An exit time of 1 lets Swing play through once and then return to Up by itself, so the game
    // only has to set the trigger for each swing.
    c->transitions = {
        {.to = "Swing", .trigger = "ActivateJumpRope"},
        {.from = "Swing", .to = "Up", .hasExitTime = true, .exitTime = 1.0f},
    };
    c->triggers = {"ActivateJumpRope"};
    return c;
}

void BuildRopeGame(CastContext& cast, PlaytimeScript& playtime) {
    GameObject* screen = cast.player->jumpRopeScreen.get();
    // Without the screen there is no rope game, but the character itself is already fully wired by
    // then.
    if (screen == nullptr) return;
    GameObject& rope =
        engine::MakeElement(cast.ctx, *screen, "SwingingRope", {kCentre, kRopeAt, kRopeSize});
    // All four share one place and size. The curves address them by these names, which is why the
    // animator sits on their parent.
    for (std::size_t i = 0; i < std::size(kRopeFrames); ++i) {
        engine::MakeImage(cast.ctx, rope, kRopeFrames[i], {kCentre, {0.0f, 0.0f}, kRopeSize},
                          cast.assets.Sprite(kRopeSprites[i]));
    }
    auto& swing = rope.AddComponent<engine::Animator>();
    swing.controller = Swing();
    auto& count = engine::MakeLabel(cast.ctx, *screen, "JumpCount",
                                    {kCentre, {0.0f, -290.0f}, {300.0f, 60.0f}}, "0/5",
                                    {.fontSize = 44, .fontStyle = engine::FontStyle::Bold});
    // The game's script lives on the screen, not on the character, and reaches the character
    // through playtime.
    auto& game = screen->AddComponent<JumpRopeScript>();
    game.jumpCount = &count;
    game.rope = &swing;
    game.cs = cast.camera;
    game.ps = cast.player;
    game.playtime = &playtime;
}

}  // namespace

// Uses the cast's controller and player without checking them, so both have to be set beforehand.
// The teacher should be cast earlier too, or the marker has no locations to take over.
void CastVureruvi(CastContext& cast) {
    GameObject& vureruvi = cast.Character(characterNames::ropeSkipper);
    GiveBody(cast, vureruvi);
    auto& playtime = ComponentOn<PlaytimeScript>(vureruvi);
    GiveVoice(cast, playtime);
    playtime.animator = vureruvi.GetComponent<engine::Animator>();
    playtime.player = &cast.player->gameObject();
    playtime.ps = cast.player;
    AILocationSelectorScript& picker = OwnWanderer(cast);
    // Both lead to the one marker: the script that picks a place and the object that stands there.
    playtime.wanderer = &picker;
    playtime.wanderTarget = &picker.gameObject();
    cast.controller->playtimeScript = &playtime;
    cast.player->playtime = &playtime;
    BuildRopeGame(cast, playtime);
}

}  // namespace game
