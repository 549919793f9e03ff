/*
 * Fits out the test agent with movement, touch, a picture and its script, and registers it with
 * the controller as TestEnemy. The script gets the player, the level's numbered spots and, when
 * there is one, a wander picker.
 */
#include <string>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "game/characters/AgentTest.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/AILocationSelectorScript.h"

namespace game {

void CastTestAgent(CastContext& cast) {
    namespace t = tuning::addedCharacters;
    engine::GameObject& agentObject = cast.Character(characterNames::testAgent);
    CharacterAgent(agentObject, t::testAgentSpeed);
    ContactVolume(agentObject, tuning::agents::triggerRadius, tuning::agents::contactHeight);
    CharacterLook(cast, agentObject, cast.assets.Sprite("spr_test_agent"));
    auto& tester = ComponentOn<AgentTest>(agentObject);
    tester.player = &cast.player->gameObject();
    tester.playerScript = cast.player;
    // Emptied first, so fitting the same object again does not list its spots twice.
    tester.places.clear();
    // Missing spots leave no gap: if only spots 0 and 2 exist, places has two entries and
    // places[1] is spot 2.
    for (int i = 0; i < t::testAgentSpots; ++i) {
        if (engine::GameObject* spot = cast.Level("TestAgentSpot_" + std::to_string(i))) {
            tester.places.emplace_back(spot);
        }
    }
    if (AILocationSelectorScript* picker = Wanderer(cast, agentObject)) {
        tester.wanderer = picker;
        tester.wanderTarget = &picker->gameObject();
    }
    cast.controller->TestEnemy = &agentObject;
}

}  // namespace game
