/*
 * Connects objects already placed in the level to the game controller, and adds one object of its
 * own for the frame-rate limit. CastLevelTriggers runs the three steps, which do not depend on
 * each other. The level's objects and cast.controller must exist by then, since the wiring looks
 * objects up by name and stores the controller pointer as it is.
 */
#include <string>

#include "content/Tuning.h"
#include "content/levels/LevelMap.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "game/control/GameControllerScript.h"
#include "game/world/DebugScript.h"
#include "game/world/EntranceScript.h"
#include "game/world/NearExitTriggerScript.h"
#include "game/world/NeedMoreScript.h"

namespace game {

namespace {

// The reminder would speak where the player leaves the school.
constexpr std::string_view kReminderDoor = "SwingingDoor_Lobby_Hall";

void WireNearExits(const CastContext& cast, GameControllerScript* gc) {
    for (const PlacedObject& placed : cast.map.objects) {
        if (placed.kind != ObjectKind::NearExit) continue;
        engine::GameObject* trigger = cast.Level(placed.name);
        if (trigger == nullptr) continue;
        auto& exit = ComponentOn<NearExitTriggerScript>(*trigger);
        exit.gc = gc;
        // The gate is matched by number: a near exit with index 2 gets the object named
        // entrance_2. Without such a gate, es is left untouched.
        if (engine::GameObject* gate = cast.Level("entrance_" + std::to_string(placed.index))) {
            exit.es = &ComponentOn<EntranceScript>(*gate);
        }
    }
}

void WireReminder(const CastContext& cast, GameControllerScript* gc) {
    engine::GameObject* door = cast.Level(kReminderDoor);
    // A level without this door gets no reminder.
    if (door == nullptr) return;
    auto& reminder = ComponentOn<NeedMoreScript>(*door);
    reminder.gc = gc;
    reminder.audioDevice = &ComponentOn<engine::AudioSource>(*door);
    reminder.obrikDoor = cast.assets.Clip("vo_teacher_need_more");
}

void AddFrameRateLimit(engine::Context& ctx) {
    auto& debug = ctx.world.CreateObject("Debug").AddComponent<DebugScript>();
    debug.limitFramerate = tuning::debug::limitFramerate;
    debug.framerate = tuning::debug::framerate;
}

}  // namespace

void CastLevelTriggers(CastContext& cast) {
    WireNearExits(cast, cast.controller);
    WireReminder(cast, cast.controller);
    AddFrameRateLimit(cast.ctx);
}

}  // namespace game
