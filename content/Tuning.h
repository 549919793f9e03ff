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

#include <glm/vec3.hpp>

namespace game::tuning {

namespace level {
// Builders and the validator measure against these; the map only says where walls are.
inline constexpr float wallHeight = 10.0f;  // ceiling height: the flipped player mirrors the floor
inline constexpr float wallThickness =
    1.0f;  // thin enough for 10-unit tiles, thick enough for sweeps
inline constexpr float objectClearance =
    1.0f;  // a placed point closer than this to a wall is "in" it
inline constexpr float classroomDoorWidth =
    6.0f;  // a player and a character can pass, not two abreast
inline constexpr float classroomDoorHeight = 8.0f;  // the camera's ray at y = 5 hits the leaf
inline constexpr float swingingDoorWidth = 8.0f;   // a hall door nearly as wide as the 10-unit hall
inline constexpr float swingingDoorHeight = 8.0f;  // room for a frame and a lintel
inline constexpr float gateWidth = 10.0f;          // a gate closes a whole tile edge
inline constexpr float gateHeight =
    10.0f;  // equals the 10-unit Lower()/Raise() step: down closes, up opens
inline constexpr float openDoorwayWidth = 8.0f;   // a plain opening keeps a frame like the doors
inline constexpr float openDoorwayHeight = 8.0f;  // same lintel line as the doors
inline constexpr float doorwayBoxDepth =
    4.0f;  // navigation door area: the wall plus an agent radius each side
inline constexpr float gateRaisedY = 10.0f;   // gates start open, hidden above the doorway
inline constexpr float facadeHeight = 20.0f;  // outer walls rise to hide a raised gate from outside
}  // namespace level

namespace layers {
// Sight rays use layers 0, 8 and 9 (mask 769); the default aim ray skips only layer 2.
inline constexpr int level = 0;  // walls, floors, ceilings, desks, machines: block sight and aim
inline constexpr int items = 1;  // pickups, notebooks: aimed at, never hide the player
inline constexpr int ignoreRaycast =
    2;  // faculty, start, office and character volumes: not in the way of aim
inline constexpr int player = 8;  // the player's capsule: what sight rays look for
inline constexpr int doors =
    9;  // door leaves, barriers and the door's own trigger: hide the player
inline constexpr int characters =
    10;  // character bodies: a character never hides the player from another
}  // namespace layers

namespace player {
inline constexpr float walkSpeed = 10.0f;     // the effects restore 10: the game's base pace
inline constexpr float runSpeed = 16.0f;      // the effects restore 16: 60% faster than a walk
inline constexpr float slowSpeed = 5.0f;      // read by nothing; half a walk, kept for completeness
inline constexpr float maxStamina = 100.0f;   // the controller treats 100 as full
inline constexpr float staminaRate = 10.0f;   // 10 s of running, 10 s standing still to refill
inline constexpr float capsuleRadius = 1.0f;  // fits a 6-unit door with room to turn
inline constexpr float capsuleHeight =
    8.0f;                                   // centre at y = 4 spans 0..8; flipped at 6 spans 2..10
inline constexpr float standHeight = 4.0f;  // capsule centre; the camera sits 1 above
inline constexpr glm::vec3 cameraOffset{0.0f, 1.0f, 0.0f};  // eye at y = 5, the height of every aim
}  // namespace player

namespace camera {
inline constexpr float jumpVelocity =
    12.0f;                               // initVelocity: clears the rope's 0.2 for most of a second
inline constexpr float gravity = 25.0f;  // a 0.96 s hop peaking near 2.9 units
inline constexpr int simpleLookBehind = 0;  // the test room's camera never looks back
}  // namespace camera

namespace testRoomMovement {
// The plain mover of the test room matches the real player so tests carry over.
inline constexpr float walkSpeed = 10.0f;
inline constexpr float runSpeed = 16.0f;
inline constexpr float staminaMax = 100.0f;
inline constexpr float staminaDrop = 10.0f;  // same 10 s of running as the player
inline constexpr float staminaRise = 10.0f;
}  // namespace testRoomMovement

namespace teacher {
// The hearing teacher moves in slaps: one burst of 10 physics steps (0.2 s) per slap.
inline constexpr float baseTime = 2.0f;     // a breath before the first slap of a game
inline constexpr float burstSpeed = 60.0f;  // 12 units per slap: a tile and a bit, audible progress
inline constexpr float speedScale =
    1.0f;  // pause = 6 / (anger + 2): 2 s at anger 1, 1 s at anger 4
inline constexpr float initialAnger = 0.0f;  // calm until the first wrong answer
inline constexpr float initialWait =
    3.0f;  // a calm teacher averages 4 units/s, slower than a stroll
inline constexpr float vibrationDistance = 30.0f;  // within three tiles a slap would be felt
inline constexpr bool slapsVibrate = false;        // no slap vibrates: the sound carries the threat
// Endless mode: anger grows by itself, by 0.005 per second plus 0.00005 more each second:
// about +3.7 after 5 minutes (pause near 1 s) and +12 after 10 (faster than a running player).
inline constexpr float angerRate = 0.005f;
inline constexpr float angerRateRate = 0.00005f;
inline constexpr float angerFrequency = 1.0f;  // one small tick a second reads as a steady rise
inline constexpr float initialTimeToAnger = 1.0f;
}  // namespace teacher

namespace runningTeacher {
inline constexpr float startSpeed =
    8.0f;  // before the first paper: slower than a walk, a fair start
inline constexpr float normSpeed = 8.0f;  // +1 per paper: 9..14, past walking from the third paper
inline constexpr float runSpeed = 20.0f;  // to a paper: faster than the player, yet harmless
// When the chase phase begins the game sets its speed to 10; that value is the game's, not ours.
}  // namespace runningTeacher

namespace principal {
inline constexpr float agentSpeed =
    12.0f;  // before the finale: a walking player loses, a running one gains 4/s
}  // namespace principal

namespace notebooks {
inline constexpr float openingDistance =
    10.0f;  // one tile: the paper point 5 units away is well inside
inline constexpr float height =
    4.0f;  // on a desk; the bobbing picture spans 4.5..5.5, the eye is at 5
}  // namespace notebooks

namespace doors {
inline constexpr float openingDistance =
    12.0f;  // from the door's centre at floor height: about 11 across
}  // namespace doors

namespace pickups {
inline constexpr float height = 4.0f;            // like notebooks: the bob crosses the eye line
inline constexpr float zerurSpraySpeed = 25.0f;  // outruns every walking character it must push
}  // namespace pickups

namespace agents {
inline constexpr float radius =
    1.5f;  // the navigation mesh's agent: fits a 6-unit door with 3 to spare
inline constexpr float height = 4.0f;
inline constexpr float acceleration =
    10000.0f;  // reaches its speed within a frame, as the game assumes
inline constexpr float triggerRadius = 2.0f;  // characters' contact volumes reach past their body
}  // namespace agents

namespace sweeper {
inline constexpr float speed = 20.0f;  // sweeps past a running player: you cannot outrun the broom
inline constexpr float triggerRadius = 3.0f;  // wide, so it catches what stands beside its path
inline constexpr float bodyRadius = 1.5f;
}  // namespace sweeper

namespace zurudUduve {
inline constexpr float turnSpeed = 120.0f;  // a full turn in 3 s: dodging sideways works
inline constexpr float normSpeed = 12.0f;   // roams a little faster than a walk
inline constexpr float runSpeed = 30.0f;    // the hug carries the player well past 5 units/s
}  // namespace zurudUduve

namespace crafters {
inline constexpr float startSpeed =
    30.0f;  // shy moves are quick darts between meeting and flee points
}  // namespace crafters

namespace bully {
inline constexpr float triggerRadius =
    2.5f;                                 // the player meets it walking up to it, not brushing past
inline constexpr bool solidBody = false;  // it takes an item and vanishes; it never jams a hall
}  // namespace bully

namespace addedCharacters {
inline constexpr float reduzuSpeed = 12.0f;        // a roamer you can walk away from if you see it
inline constexpr float magicStudentSpeed = 10.0f;  // as fast as a walk, so it keeps you in view
inline constexpr float spellSpeed = 30.0f;         // dodgeable only by stepping behind a wall
inline constexpr float testAgentSpeed = 25.0f;     // carries the player briskly to its spot
}  // namespace addedCharacters

namespace ending {
// The ending turns the player to look back at the school and forth at the bus.
inline constexpr float turnRate = 2.0f;  // blend weight per second: settles within the 2-3 s steps
inline constexpr float rotateAmount = 0.0f;  // no spin: the scene reads better still
inline constexpr bool rotateConstantly = false;
inline constexpr bool rotate = false;
inline constexpr glm::vec3 lookAtSchool{0.0f, 0.0f, 0.0f};  // yaw 0 faces +z, back at the exit
inline constexpr glm::vec3 lookAtBus{0.0f, 180.0f, 0.0f};   // yaw 180 faces -z, the bus
}  // namespace ending

namespace debug {
inline constexpr bool limitFramerate = false;  // the display's own rate is the default
inline constexpr int framerate = 60;
}  // namespace debug

}  // namespace game::tuning
