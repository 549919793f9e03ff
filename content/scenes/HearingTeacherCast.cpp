#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "game/control/GameControllerScript.h"
#include "game/player/CameraScript.h"
#include "game/player/PlayerScript.h"
#include "game/teacher/ObrikScript.h"

namespace game {

/// The teacher is there from the start: the camera looks at it after a catch.
void CastHearingTeacher(CastContext& cast) {
    engine::GameObject& obrik = cast.Character(characterNames::hearingTeacher);
    auto& teacher = ComponentOn<ObrikScript>(obrik);
    teacher.obrikAnger = tuning::teacher::initialAnger;
    teacher.obrikWait = tuning::teacher::initialWait;
    teacher.obrikSpeedScale = tuning::teacher::speedScale;
    cast.controller->obrikScrpt = &teacher;
    cast.player->obrik = &teacher;
    cast.camera->obrik = &obrik;
}

}  // namespace game
