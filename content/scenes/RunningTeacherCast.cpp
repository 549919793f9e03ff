#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "game/control/GameControllerScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/ObrikRunningScript.h"

namespace game {

/// The body and its agent; AddSchoolwork gives it its grading and its looks.
void CastRunningTeacher(CastContext& cast) {
    engine::GameObject& running = cast.Character(characterNames::runningTeacher);
    CharacterAgent(running, tuning::runningTeacher::startSpeed);
    cast.controller->obrikRunning = &running;
    cast.player->brs = running.GetComponent<ObrikRunningScript>();
}

}  // namespace game
