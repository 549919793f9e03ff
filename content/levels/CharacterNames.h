#pragma once

#include <array>
#include <string_view>

namespace game::characterNames {

// Scene object names of the school's characters. The rules recognise several of them by name
// on contact, so they are the game's, not ours to choose; the rest are unique and plain.
inline constexpr std::string_view player = "Player";
inline constexpr std::string_view hearingTeacher = "Obrik";
inline constexpr std::string_view runningTeacher = "ObrikRunning";
inline constexpr std::string_view principal = "Rizadorer ad uda Rizaz";
inline constexpr std::string_view ropeSkipper = "Vureruvi";
inline constexpr std::string_view bully = "Dar o Dodav";
inline constexpr std::string_view crafters = "Verivuvi";
inline constexpr std::string_view sweeper = "Dizez Ezodu";
inline constexpr std::string_view hugger = "1ro Vizur";
inline constexpr std::string_view tier = "Reduzu";
inline constexpr std::string_view magicStudent = "MagicStudent";
inline constexpr std::string_view testAgent = "TestAgent";

inline constexpr std::array<std::string_view, 12> all{
    player,   hearingTeacher, runningTeacher, principal, ropeSkipper,  bully,
    crafters, sweeper,        hugger,         tier,      magicStudent, testAgent};

// The characters a soda spray (and the sweeper) push along: every character with a navigation
// agent but the sweeper itself (the bully never walks).
inline constexpr std::array<std::string_view, 9> pushedBySpray{
    hearingTeacher, runningTeacher, principal,    ropeSkipper, crafters,
    hugger,         tier,           magicStudent, testAgent};

// Still figures, shown and hidden by the game controller.
inline constexpr std::string_view tutorFigure = "ObrikTutor";
inline constexpr std::string_view sleepingPrincipal = "PrincipalSleeping";
inline constexpr std::string_view endingTeacher = "ObrikEnding";

inline constexpr std::array<std::string_view, 3> figures{tutorFigure, sleepingPrincipal,
                                                         endingTeacher};

}  // namespace game::characterNames
