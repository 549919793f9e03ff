#pragma once

namespace game {

struct CastContext;

// The school's cast, one builder per part, each in its own file (ControllerCast.cpp,
// PrincipalCast.cpp, ...). BuildSchoolCast runs them in this order: the controller first, as
// everybody reports to it, then the player and its camera, which the interface and the
// characters wire into.

/// "Game Controller": the controller, the pointer lock, the music, the clips and looks of the
/// phases, the gates, the exit's swinging doors and the objects the phases show.
void CastController(CastContext& cast);
/// "Player" at the map's start with its capsule, and "Main Camera" following it.
void CastPlayer(CastContext& cast);
/// The HUD canvas, the high-score notice, the rope screen and the touch controls' canvases.
void CastHud(CastContext& cast);
/// "PauseMenu", hidden until the game pauses.
void CastPauseMenu(CastContext& cast);
/// "Obrik", the hearing teacher, present from the start, with the wander-point picker and
/// the ambience it tells, the tape player, and the alarm clock the items set down.
void CastHearingTeacher(CastContext& cast);
/// "ObrikRunning", the paper-chasing teacher; its schoolwork side comes with AddSchoolwork.
void CastRunningTeacher(CastContext& cast);
/// "Dar o Dodav", the bully, under the floor until it first appears. Before the principal,
/// who reads it.
void CastBully(CastContext& cast);
/// The principal with its touch, its voice and the picture the finale swaps; it wires the
/// bully's object ("Dar o Dodav") and script, which it reads.
void CastPrincipal(CastContext& cast);
void CastReduzu(CastContext& cast);
void CastMagicStudent(CastContext& cast);
/// "Verivuvi", the crafters, with the school's zones that steer it.
void CastCrafters(CastContext& cast);
void CastTestAgent(CastContext& cast);
/// "Dizez Ezodu", the sweeper.
void CastSweeper(CastContext& cast);
/// "Vureruvi" and its rope game.
void CastVureruvi(CastContext& cast);
/// "1ro Vizur", Zurud Uduve, who pushes the player.
void CastZurudUduve(CastContext& cast);
/// The still figures: the tutor teacher with its voice, the sleeping principal, the ending
/// teacher.
void CastFigures(CastContext& cast);
/// The small triggers: the near-exit triggers to their gates, the reminder at the exit's doors,
/// and the frame-rate limit.
void CastLevelTriggers(CastContext& cast);
/// The school rules' helpers: the staff-only rooms' triggers and the HUD's detention text.
void CastSchoolRules(CastContext& cast);
/// The pickups and the quarter's spawn, the pay phone, the soda spray, the characters a spray
/// pushes, the selected item's second picture and the use-item control. After the characters,
/// which it makes pushable.
void CastPickups(CastContext& cast);
/// The learning-game notebooks, each with its own learning game; they stand in the school only
/// in endless mode.
void CastLearningGames(CastContext& cast);
/// The main exit's trigger, which starts the ending, and the bus, which ends a won game.
void CastExitAndBus(CastContext& cast);
/// "Captions": the words of every voice line and of the sounds that warn of danger, with the
/// side a threat comes from. After the camera, whose view gives the sides.
void CastCaptions(CastContext& cast);
/// The player's comfort settings on "Game Controller": the gliding light of "Reduce flashing",
/// the pause on focus loss, the field of view and the volumes.
void CastComfort(CastContext& cast);

}  // namespace game
