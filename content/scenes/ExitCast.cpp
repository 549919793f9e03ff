/*
 * Hands the game controller to the scripts on the exit trigger and the bus, skipping either object
 * if the level lacks it.
 */
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "game/control/GameControllerScript.h"
#include "game/world/BusScript.h"
#include "game/world/ExitTriggerScript.h"

namespace game {

namespace {
constexpr std::string_view kExitTrigger = "ExitTrigger";
constexpr std::string_view kBus = "Bus";
}  // namespace

// The controller pointer is copied now, so it must be set before this runs.
void CastExitAndBus(CastContext& cast) {
    if (engine::GameObject* exit = cast.Level(kExitTrigger)) {
        ComponentOn<ExitTriggerScript>(*exit).gc = cast.controller;
    }
    if (engine::GameObject* bus = cast.Level(kBus))
        ComponentOn<BusScript>(*bus).gc = cast.controller;
}

}  // namespace game
