#include <string>

#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "game/menus/CaptionScript.h"
#include "game/player/CameraScript.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

// Over every screen of the school, the pause menu and the learning game included: sounds go on
// while the one is open, and the other is read out.
constexpr int kCaptionsSortingOrder = 60;
constexpr int kCaptionLines = 3;
constexpr Vec2 kBottomCentre{0.5f, 0.0f};
// Above the stamina bar and the touch sticks, below the reticle's line of sight.
constexpr Vec2 kLinesPlace{0.0f, 120.0f};
constexpr Vec2 kLinesSize{1100.0f, 120.0f};

/// The voice table's speakers by the names the player knows them by; the characters that hunt,
/// push, take or carry are threats, so their lines say where they come from.
void AddSpeakers(CaptionTable& table) {
    table.AddSpeaker("teacher", "Teacher", true);
    table.AddSpeaker("principal", "Principal", true);
    table.AddSpeaker("vureruvi", "Vureruvi", true);
    table.AddSpeaker("bully", "Bully", true);
    table.AddSpeaker("crafters", "Crafters", true);
    table.AddSpeaker("sweeper", "Sweeper", true);
    table.AddSpeaker("zurud", "Zurud Uduve", true);
}

/// Every sound a player must hear to stay alive, by clip id.
void AddSounds(CaptionTable& table) {
    table.AddSound("snd_slap", {"Teacher", "[ruler slap]", true});
    table.AddSound("snd_run_step", {"Running teacher", "[running footsteps]", true});
    table.AddSound("snd_door_open", {"Door", "[door opens]", true});
    table.AddSound("snd_door_close", {"Door", "[door closes]", true});
    table.AddSound("snd_swing", {"Door", "[door swings]", true});
    table.AddSound("snd_alarm_ring", {"Alarm clock", "[ringing]", true});
    table.AddSound("snd_whistle", {"Principal", "[whistle]", true});
    table.AddSound("snd_sweep", {"Sweeper", "[sweeping]", true});
    table.AddSound("snd_motor_loop", {"Zurud Uduve", "[motor whirring]", true});
    table.AddSound("snd_crafters_loop", {"Crafters", "[paper tearing]", true});
    table.AddSound("snd_rope_swing", {"Vureruvi", "[rope swishing]", true});
    table.AddSound("snd_screech", {"Teacher", "[screech]", false});
    table.AddSound("snd_lights_out", {"", "[lights go out]", false});
    table.AddSound("snd_final", {"", "[alarm blares]", false});
    table.AddSound("snd_switch", {"", "[switch clicks]", false});
}

}  // namespace

void CastCaptions(CastContext& cast) {
    GameObject& canvas = engine::MakeCanvas(cast.ctx, "Captions", kCaptionsSortingOrder);
    GameObject& box = engine::MakeElement(cast.ctx, canvas, "CaptionLines",
                                          {kBottomCentre, kLinesPlace, kLinesSize});
    auto& captions = canvas.AddComponent<CaptionScript>();
    for (int i = 0; i < kCaptionLines; ++i) {
        const std::string n = std::to_string(i);
        auto& backdrop =
            engine::MakeImage(cast.ctx, box, "CaptionBox" + n, {kBottomCentre, {}, {}}, nullptr);
        backdrop.color = {0.0f, 0.0f, 0.0f, 0.0f};
        backdrop.raycastTarget = false;
        auto& line = engine::MakeLabel(cast.ctx, box, "Caption" + n,
                                       {kBottomCentre, {}, {kLinesSize.x, 30.0f}}, "",
                                       {.fontSize = captions.fontSize});
        for (GameObject* part : {&backdrop.gameObject(), &line.gameObject()}) {
            part->GetComponent<engine::RectTransform>()->pivot = kBottomCentre;
        }
        captions.backdrops.emplace_back(backdrop);
        captions.lines.emplace_back(line);
    }
    if (cast.camera != nullptr) captions.view = &cast.camera->gameObject();
    AddSpeakers(captions.table);
    AddSounds(captions.table);
}

}  // namespace game
