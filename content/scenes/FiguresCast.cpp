/*
 * Gives the controller its links to the tutor figure, the sleeping principal and the ending
 * teacher.
 */
#include "content/levels/CharacterNames.h"
#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/CastParts.h"
#include "game/control/GameControllerScript.h"

namespace game {

void CastFigures(CastContext& cast) {
    GameControllerScript& gc = *cast.controller;
    gc.obrikTutor = cast.Level(characterNames::tutorFigure);
    // The tutor's voice plays from the figure itself, so without the figure tutorObrik is left
    // untouched.
    if (gc.obrikTutor) {
        gc.tutorObrik = &FlatSource(*gc.obrikTutor, cast.assets.Clip("vo_teacher_tutor"), false,
                                    engine::AudioGroup::Effects);
    }
    gc.principalSleeping = cast.Level(characterNames::sleepingPrincipal);
    gc.obrikEnding = cast.Level(characterNames::endingTeacher);
}

}  // namespace game
