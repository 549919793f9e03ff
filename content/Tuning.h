#pragma once

// Every scene setting of Chalkdust, once, with the reason for its value. The scene builders copy
// these onto components; the school map holds only places. Speeds are world units per second
// (tiles are 10 units), times are seconds of game time unless said otherwise.
//
// The balance in one paragraph: the player walks at 10 and runs at 16 for 10 seconds from full
// stamina. The running teacher starts slower than a walk and gains 1 per graded paper, so it
// passes walking speed at the third paper and stays below running speed to the end: each chase
// can be won by running, but an exhausted player is caught. The principal sits between walking
// and running, so its hunt always costs stamina; in the finale it outruns everybody.

#include <array>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "game/rules/GameRules.h"

namespace game::tuning {

namespace level {
// Builders and the validator measure against these; the map only says where walls are.
//
// Ceiling height: the flipped player mirrors the floor
inline constexpr float wallHeight = 10.0f;
// Thin enough for 10-unit tiles, thick enough for sweeps
inline constexpr float wallThickness = 1.0f;
// A placed point closer than this to a wall is "in" it
inline constexpr float objectClearance = 1.0f;
// A player and a character can pass, not two abreast
inline constexpr float classroomDoorWidth = 6.0f;
// The camera's ray at y = 5 hits the leaf
inline constexpr float classroomDoorHeight = 8.0f;
// A hall door nearly as wide as the 10-unit hall
inline constexpr float swingingDoorWidth = 8.0f;
// Room for a frame and a lintel
inline constexpr float swingingDoorHeight = 8.0f;
// A gate closes a whole tile edge
inline constexpr float gateWidth = 10.0f;
// Equals the 10-unit Lower()/Raise() step: down closes, up opens
inline constexpr float gateHeight = 10.0f;
// A plain opening keeps a frame like the doors
inline constexpr float openDoorwayWidth = 8.0f;
// Same lintel line as the doors
inline constexpr float openDoorwayHeight = 8.0f;
// Navigation door area: the wall plus an agent radius each side
inline constexpr float doorwayBoxDepth = 4.0f;
// Gates start open, hidden above the doorway
inline constexpr float gateRaisedY = 10.0f;
// Outer walls rise to hide a raised gate from outside
inline constexpr float facadeHeight = 20.0f;
}  // namespace level

namespace layers {
// Sight rays use layers 0, 8 and 9 (mask 769); the default aim ray skips only layer 2.
//
// Walls, floors, ceilings, desks, machines: block sight and aim
inline constexpr int level = 0;
// Pickups, notebooks: aimed at, never hide the player
inline constexpr int items = 1;
// Faculty, start, office and character volumes: not in the way of aim
inline constexpr int ignoreRaycast = 2;
// The player's capsule: what sight rays look for
inline constexpr int player = 8;
// Door leaves, barriers and the door's own trigger: hide the player
inline constexpr int doors = 9;
// Character bodies: a character never hides the player from another
inline constexpr int characters = 10;
}  // namespace layers

namespace controller {
// A normal game starts empty-handed
inline constexpr int initialNotebooks = 0;
// Schoolworks count only from the chase on
inline constexpr int initialSchoolWorks = 0;
// Only test scenes make the player uncatchable
inline constexpr bool debugMode = false;
// A dull, slightly warm school day
inline constexpr glm::vec4 schoolAmbient{0.85f, 0.85f, 0.8f, 1.0f};
// The chase: the day is ending
inline constexpr glm::vec4 sunsetColour{1.0f, 0.55f, 0.35f, 1.0f};
// The chase's sun, low in the west: the halls' west-facing walls glow and the floors warm a
// little, while the rest keeps the sunset's ambient. `euler` turns its +Z, the way it shines,
// east and 20 degrees down; bright enough to show, short of washing the red out to white.
struct Sun {
    glm::vec3 euler;
    glm::vec4 colour;
    float intensity;
};
inline constexpr Sun sunsetSun{{20.0f, 90.0f, 0.0f}, {1.0f, 0.75f, 0.45f, 1.0f}, 0.6f};
// The finale flashes one of these every 0.3 s: alarm colours, none dark enough to hide a hall.
// Safe for photosensitive players: no saturated red (red is under 55% of every colour), and
// their relative luminances lie within 0.45 +- 0.025, so a change from any one to any other
// is far below the 0.1 that counts as a flash; the change is in hue, not in brightness.
inline constexpr std::array<glm::vec4, 4> finaleColours{{
    {1.0f, 0.62f, 0.3f, 1.0f},
    {0.78f, 0.6f, 1.0f, 1.0f},
    {0.42f, 0.76f, 0.8f, 1.0f},
    {1.0f, 0.55f, 0.72f, 1.0f},
}};
}  // namespace controller

namespace player {
// What the effects restore: the game's base pace
inline constexpr float walkSpeed = rules::restoredWalkSpeed;
// What the effects restore: 60% faster than a walk
inline constexpr float runSpeed = rules::restoredRunSpeed;
// Read by nothing; half a walk, kept for completeness
inline constexpr float slowSpeed = 5.0f;
// What the controller treats as full
inline constexpr float maxStamina = rules::fullStamina;
// 10 s of running, 10 s standing still to refill
inline constexpr float staminaRate = 10.0f;
// Fits a 6-unit door with room to turn
inline constexpr float capsuleRadius = 1.0f;
// Centre at y = 4 spans 0.25..7.75: clear of the door lintels, which start at 8 (a capsule
// reaching 8 caught their edges and stopped in doorways)
inline constexpr float capsuleHeight = 7.5f;
// Capsule centre; the camera sits 1 above
inline constexpr float standHeight = 4.0f;
// Eye at y = 5, the height of every aim
inline constexpr glm::vec3 cameraOffset{0.0f, 1.0f, 0.0f};
// The pitch stays for the whole game: level, so the aim is level
inline constexpr float startPitch = 0.0f;
}  // namespace player

namespace camera {
// InitVelocity: clears the rope's 0.2 for most of a second
inline constexpr float jumpVelocity = 12.0f;
// A 0.96 s hop peaking near 2.9 units
inline constexpr float gravity = 25.0f;
// The test room's camera never looks back
inline constexpr int simpleLookBehind = 0;
}  // namespace camera

namespace testRoomMovement {
// The plain mover of the test room matches the real player so tests carry over.
inline constexpr float walkSpeed = player::walkSpeed;
// Same run as the real player
inline constexpr float runSpeed = player::runSpeed;
// Full, as for the real player
inline constexpr float staminaMax = player::maxStamina;
// Same 10 s of running as the player
inline constexpr float staminaDrop = 10.0f;
// Refills as fast as it drains
inline constexpr float staminaRise = 10.0f;
}  // namespace testRoomMovement

namespace teacher {
// The hearing teacher moves in slaps: one burst of 10 physics steps (0.2 s) per slap.
//
// A breath before the first slap of a game
inline constexpr float baseTime = 2.0f;
// 12 units per slap: a tile and a bit, audible progress
inline constexpr float burstSpeed = 60.0f;
// Pause = 6 / (anger + 2): 2 s at anger 1, 1 s at anger 4
inline constexpr float speedScale = 1.0f;
// Calm until the first wrong answer
inline constexpr float initialAnger = 0.0f;
// A calm teacher averages 4 units/s, slower than a stroll
inline constexpr float initialWait = 3.0f;
// Within three tiles a slap is felt on a gamepad (with "Rumble" on), harder the nearer it is
inline constexpr float vibrationDistance = 30.0f;
// The three slap frames in 0.2 s: the arm swings during the burst it starts
inline constexpr float slapFrameRate = 15.0f;
// Endless mode: anger grows by itself, by 0.005 per second plus 0.00005 more each second:
//
// About +3.7 after 5 minutes (pause near 1 s) and +12 after 10 (faster than a running player).
inline constexpr float angerRate = 0.005f;
// The growth of that step each tick, which makes the rise speed up
inline constexpr float angerRateRate = 0.00005f;
// One small tick a second reads as a steady rise
inline constexpr float angerFrequency = 1.0f;
// The first tick comes after one period, like the rest
inline constexpr float initialTimeToAnger = 1.0f;
}  // namespace teacher

namespace runningTeacher {
// Before the first paper: slower than a walk, a fair start
inline constexpr float startSpeed = 8.0f;
// +1 per paper: 9..14, past walking from the third paper
inline constexpr float normSpeed = 8.0f;
// To a paper: faster than the player, yet harmless
inline constexpr float runSpeed = 20.0f;
// When the chase phase begins the game sets its own speed (rules::runningTeacherChaseSpeed).
}  // namespace runningTeacher

namespace principal {
// Before the finale: a walking player loses, a running one gains 4/s
inline constexpr float agentSpeed = 12.0f;
// Its touch volume is as tall as the hearing teacher's: it meets the player's capsule and the
// office's volume and passes under the door lintels
inline constexpr float contactHeight = 8.0f;
}  // namespace principal

namespace pickups {
// Like notebooks: the bob crosses the eye line
inline constexpr float height = 4.0f;
// Outruns every walking character it must push
inline constexpr float zerurSpraySpeed = 25.0f;
}  // namespace pickups

namespace agents {
// The navigation mesh's agent: fits a 6-unit door with 3 to spare
inline constexpr float radius = 1.5f;
// A standing agent, under the 8-unit door lintels
inline constexpr float height = 4.0f;
// Reaches its speed within a frame, as the game assumes
inline constexpr float acceleration = 10000.0f;
// Characters' contact volumes reach past their body
inline constexpr float triggerRadius = 2.0f;
// A contact volume as tall as the player's capsule (0.25..7.75), under the door lintels
inline constexpr float contactHeight = 8.0f;
}  // namespace agents

namespace sweeper {
// Sweeps past a running player: you cannot outrun the broom
inline constexpr float speed = 20.0f;
// Wide, so it catches what stands beside its path
inline constexpr float triggerRadius = 3.0f;
// The agent radius: its body fills what the mesh lets it pass
inline constexpr float bodyRadius = 1.5f;
// Its broom reaches the top of the player's capsule and stays under the bully's crown on it,
// so each sweep is one contact
inline constexpr float contactHeight = 7.5f;
}  // namespace sweeper

namespace zurudUduve {
// A full turn in 3 s: dodging sideways works
inline constexpr float turnSpeed = 120.0f;
// Roams a little faster than a walk
inline constexpr float normSpeed = 12.0f;
// The hug carries the player well past 5 units/s
inline constexpr float runSpeed = 30.0f;
// It turns itself, slowly, before it drives
inline constexpr bool agentRotates = false;
}  // namespace zurudUduve

namespace ropeGame {
// The rope reaches the player 1 s after it is started
inline constexpr float swingSeconds = 1.0f;
}  // namespace ropeGame

namespace crafters {
// Shy moves are quick darts between meeting and flee points
inline constexpr float startSpeed = 30.0f;
// As tall as the other characters' touch: it meets the player's capsule
inline constexpr float contactHeight = 8.0f;
}  // namespace crafters

namespace bully {
// With the player's radius of 1 this reaches past the middle 7 of a 9-wide hall: nobody
// passes a bully in a hall without being asked to pay
inline constexpr float triggerRadius = 3.0f;
// It stands in the way until paid, yet a player with empty pockets can squeeze by along a wall
// (its body leaves 2.5 of a 9-wide hall's 4.5 each side), so it never shuts anybody in
inline constexpr bool solidBody = true;
// As wide as its shoulders in the picture
inline constexpr float bodyRadius = 2.0f;
// From the floor to the ceiling around its spot, 5 above its wander point
inline constexpr float volumeHeight = 10.0f;
// The crown on the player that the bully's line of sight meets, round the height 8 where that
// line crosses the player: a flat-bottomed block from 8.01, just over every character's touch
// volume (none reaches above 8), so it adds no contacts; 1 wide, so a line from 30 away still
// enters it above its bottom (at 8 + 0.5 / 30)
inline constexpr glm::vec3 crownSize{1.0f, 0.6f, 1.0f};
inline constexpr float crownBottom = 8.01f;
}  // namespace bully

namespace addedCharacters {
// A roamer you can walk away from if you see it
inline constexpr float reduzuSpeed = 12.0f;
// As fast as a walk, so it keeps you in view
inline constexpr float magicStudentSpeed = 10.0f;
// Dodgeable only by stepping behind a wall
inline constexpr float spellSpeed = 30.0f;
// Carries the player briskly to its spot
inline constexpr float testAgentSpeed = 25.0f;
// The map's TestAgentSpot_0.. : a hall corner, the far office wing, a side classroom
inline constexpr int testAgentSpots = 3;
// A spell flies at the player's chest, whatever the thrower's feet stand on
inline constexpr float spellHeight = 4.0f;
// Wide enough that a straight throw at a walking player lands
inline constexpr float spellRadius = 1.5f;
}  // namespace addedCharacters

namespace ending {
// The ending turns the player to look back at the school and forth at the bus.
//
// Blend weight per second: settles within the 2-3 s steps
inline constexpr float turnRate = 2.0f;
// No spin: the scene reads better still
inline constexpr float rotateAmount = 0.0f;
// No spin wanted during the turns
inline constexpr bool rotateConstantly = false;
// Nothing to suppress, as there is no spin
inline constexpr bool rotate = false;
// Yaw 0 faces +z, back at the exit
inline constexpr glm::vec3 lookAtSchool{0.0f, 0.0f, 0.0f};
// Yaw 180 faces -z, the bus
inline constexpr glm::vec3 lookAtBus{0.0f, 180.0f, 0.0f};
}  // namespace ending

namespace settings {
// Defaults written on first launch; the stand-alone slider turns anything below 100 into 200.
//
// The game's own fallback value
inline constexpr float mouseSensitivityDefault = 200.0f;
// Below this the slider would not keep it
inline constexpr float mouseSensitivityMin = 100.0f;
// Four times the default: fast flicks
inline constexpr float mouseSensitivityMax = 800.0f;
// Phones buzz unless told not to
inline constexpr bool rumbleDefault = true;
// Full-speed walking, as on a keyboard
inline constexpr bool analogMoveDefault = false;
}  // namespace settings

namespace touchInterface {
// What the touch-interface screen's choices do to the on-screen controls.
//
// Extra large, large, medium, small: medium is the layout as drawn, each step about a sixth
inline constexpr std::array<float, 4> sizes{1.35f, 1.15f, 1.0f, 0.85f};
// Low, medium, high [reference px]: high clears a thumb resting on a phone's bottom edge
inline constexpr std::array<float, 3> lifts{0.0f, 70.0f, 140.0f};
}  // namespace touchInterface

namespace menus {
// The screens' dither: short enough not to slow a player who knows the menu [s]
inline constexpr float transitionSeconds = 0.35f;
}  // namespace menus

namespace debug {
// The display's own rate is the default
inline constexpr bool limitFramerate = false;
// Used only when limited: a common display rate
inline constexpr int framerate = 60;
}  // namespace debug

}  // namespace game::tuning
