#include "content/scenes/LevelTriggersCast.h"

#include <string>

#include "content/Tuning.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/CastLookup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "game/control/GameControllerScript.h"
#include "game/world/DebugScript.h"
#include "game/world/EntranceScript.h"
#include "game/world/NearExitTriggerScript.h"
#include "game/world/NeedMoreScript.h"

namespace game {

namespace {

constexpr std::string_view kWho = "level triggers";
// The reminder would speak where the player leaves the school.
constexpr std::string_view kReminderDoor = "SwingingDoor_Lobby_Hall";

void WireNearExits(engine::Context& ctx, const LevelMap& map, GameControllerScript* gc) {
    for (const PlacedObject& placed : map.objects) {
        if (placed.kind != ObjectKind::NearExit) continue;
        engine::GameObject* trigger = CastFind(ctx, placed.name, kWho);
        if (trigger == nullptr) continue;
        auto& exit = CastComponent<NearExitTriggerScript>(*trigger);
        exit.gc = gc;
        if (engine::GameObject* gate =
                CastFind(ctx, "entrance_" + std::to_string(placed.index), kWho)) {
            exit.es = &CastComponent<EntranceScript>(*gate);
        }
    }
}

void WireReminder(engine::Context& ctx, GameControllerScript* gc) {
    engine::GameObject* door = CastFind(ctx, kReminderDoor, kWho);
    if (door == nullptr) return;
    auto& reminder = CastComponent<NeedMoreScript>(*door);
    reminder.gc = gc;
    reminder.audioDevice = &CastComponent<engine::AudioSource>(*door);
    reminder.obrikDoor = CastClip(ctx, "vo_teacher_need_more");
}

void AddFrameRateLimit(engine::Context& ctx) {
    auto& debug = ctx.world.CreateObject("Debug").AddComponent<DebugScript>();
    debug.limitFramerate = tuning::debug::limitFramerate;
    debug.framerate = tuning::debug::framerate;
}

}  // namespace

void AddLevelTriggers(engine::Context& ctx, const LevelMap& map) {
    GameControllerScript* gc = nullptr;
    if (engine::GameObject* controller = CastFind(ctx, "Game Controller", kWho)) {
        gc = controller->GetComponent<GameControllerScript>();
    }
    WireNearExits(ctx, map, gc);
    WireReminder(ctx, gc);
    AddFrameRateLimit(ctx);
}

}  // namespace game
