/*
 * Runs the cast builders one after another over one shared CastContext, which lives only for this
 * call. The order matters: the controller and player come first because later builders write into
 * them, and the bully precedes the principal, whose builder looks it up by name.
 */
#include "content/scenes/SchoolCast.h"

#include "content/scenes/CastBuilders.h"
#include "content/scenes/CastContext.h"
#include "content/scenes/DoorsCast.h"
#include "content/scenes/SchoolworkCast.h"

namespace game {

void BuildSchoolCast(engine::Context& ctx, const LevelMap& map) {
    CastContext cast{ctx, map};
    CastController(cast);
    CastPlayer(cast);
    CastHud(cast);
    CastPauseMenu(cast);
    CastHearingTeacher(cast);
    CastRunningTeacher(cast);
    CastBully(cast);
    CastPrincipal(cast);
    CastReduzu(cast);
    CastMagicStudent(cast);
    CastCrafters(cast);
    CastTestAgent(cast);
    CastSweeper(cast);
    CastVureruvi(cast);
    CastZurudUduve(cast);
    CastFigures(cast);
    CastLevelTriggers(cast);
    CastSchoolRules(cast);
    CastPickups(cast);
    CastLearningGames(cast);
    CastExitAndBus(cast);
    CastCaptions(cast);
    CastComfort(cast);
    AddDoors(ctx, map);
    AddSchoolwork(ctx, map);
}

}  // namespace game
