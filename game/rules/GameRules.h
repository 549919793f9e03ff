#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string_view>

/// The fixed values of the game's rules: places, speeds, reaches and counts that the
/// components, the scene builders and the map validator all use. Each is written here once.
/// Values a scene may choose for itself live in content/Tuning.h instead.
namespace game::rules {

// Places [world units]. The map marks each with a spot so the layout shows them; the validator
// holds the two to each other.

/// Where detention puts the player, just inside the principal's office.
inline constexpr glm::vec3 detentionSpot{10.0f, 4.0f, 160.0f};
/// Where the principal waits for a player in detention, ten units deeper in the office.
inline constexpr glm::vec3 principalWarp{10.0f, 0.0f, 170.0f};
/// Where the ending puts the player, facing the bus, outside the main exit.
inline constexpr glm::vec3 endingSpot{5.0f, 4.0f, -21.9f};
/// Where the crafters leave the player they carried off.
inline constexpr glm::vec3 crafterPlayerDrop{5.0f, 4.0f, 80.0f};
/// Where the crafters leave the hearing teacher.
inline constexpr glm::vec3 crafterTeacherDrop{5.0f, 0.0f, 125.0f};

// The ending walks the player towards -z: the first step for this far, then on for good.

/// [units/s]
inline constexpr float endingWalkSpeed = 3.0f;
/// [units]: 0.7 s at the walking speed
inline constexpr float endingFirstStep = 2.1f;

// Speeds [units/s] the game sets itself, whatever the scene gave.

/// The running teacher's agent when the chase begins.
inline constexpr float runningTeacherChaseSpeed = 10.0f;
/// What each graded paper adds to the running teacher's speed.
inline constexpr float runningTeacherSpeedUpPerPaper = 1.0f;
/// The principal's agent when the finale begins.
inline constexpr float principalFinaleSpeed = 17.0f;
/// What each schoolwork of the finale adds to the running teacher's and the principal's agents.
inline constexpr float finaleSpeedUp = 0.5f;
/// Vureruvi roams at a walk and runs at a player it sees.
inline constexpr float vureruviWanderSpeed = 15.0f;
inline constexpr float vureruviChaseSpeed = 20.0f;
/// The walk and run the effects restore when they end: the scene's player must start there.
inline constexpr float restoredWalkSpeed = 10.0f;
inline constexpr float restoredRunSpeed = 16.0f;
/// Stamina the controller and the notebooks treat as full.
inline constexpr float fullStamina = 100.0f;

// Reaches [units]: the player must be closer than this to the thing's own position.

/// A notebook opens from this close.
inline constexpr float notebookReach = 10.0f;
/// A classroom door opens from this close (from its centre at floor height: about 11 across).
inline constexpr float doorReach = 12.0f;
/// Every pickup this close gives a copy of the one aimed at.
inline constexpr float pickupReach = 10.0f;
/// An item acts on the thing it is aimed at from this close, 10 itself included.
inline constexpr float itemReach = 10.0f;

// Notebooks.

/// A standing notebook's height, where the endless respawn raises it [world y].
inline constexpr float notebookHeight = 4.0f;
/// A used notebook's picture lies flat on the desk at this height [world y].
inline constexpr float notebookLyingHeight = 3.7f;
/// An endless notebook stands up again after this long spent far from the player [s].
inline constexpr float notebookRespawnSeconds = 120.0f;
/// ... counted only while the player is farther than this [units].
inline constexpr float notebookRespawnDistance = 60.0f;

// Characters [units].

/// The bully never appears closer than this to the player.
inline constexpr float bullyMinDistance = 20.0f;
/// It stands this far above its wander point.
inline constexpr float bullyRaise = 5.0f;
/// The crafters show themselves only when the player is at least this far from them.
inline constexpr float craftersShowDistance = 60.0f;
/// Vureruvi sees the player no farther than this.
inline constexpr float vureruviSight = 80.0f;
/// Vureruvi stands this far back along its facing when a rope game starts.
inline constexpr float vureruviStandBack = 10.0f;

// How loud a noise is to the hearing teacher: it follows a noise at least as loud as the one
// it follows now.

inline constexpr float doorNoise = 1.0f;
inline constexpr float failedNotebookNoise = 7.0f;
inline constexpr float alarmNoise = 8.0f;
inline constexpr float exitNoise = 8.0f;
inline constexpr float detentionNoise = 8.0f;

// Items [s].

/// The door lock holds a swinging door shut this long.
inline constexpr float doorLockSeconds = 15.0f;
/// Scissors make Zurud Uduve stand and spin this long.
inline constexpr float scissorsSpinSeconds = 15.0f;
/// The boots keep a sweep or a hug from moving the player this long.
inline constexpr float bootsSeconds = 15.0f;
/// A soda spray flies this long, then is gone.
inline constexpr float sprayLifeSeconds = 30.0f;
/// A push by a spray or the sweeper lasts this long after the last contact.
inline constexpr float sprayPushHold = 1.0f;

/// The pickups' scene names, for item ids 1 to 10 in turn: a pickup gives the item its name
/// says, tested in this order.
inline constexpr std::array<std::string_view, 10> pickupNames{
    "Pickup_EnergyFlavoredDuderBar",
    "Pickup_YellowDoorLock",
    "Pickup_Key",
    "Pickup_ZERUR",
    "Pickup_Quarter",
    "Pickup_Tape",
    "Pickup_AlarmClock",
    "Pickup_WD-3D",
    "Pickup_SafetyScissors",
    "Pickup_BigBoots",
};

// The ceiling flip: the player walks upside down along the ceiling for the rest of the game.

/// The flipped player's capsule centre [world y], mirroring the floor's 4 under the 10-high
/// ceiling.
inline constexpr float flippedPlayerHeight = 6.0f;
/// The flipped camera sits this far below the capsule's centre [units].
inline constexpr float flippedCameraDrop = 1.0f;
/// The flipped capsule's height, caps included [units]: from its centre at 6 it must clear the
/// doorways' 8-high lintels, which the standing capsule's 8 would strike.
inline constexpr float flippedCapsuleHeight = 3.5f;

// The learning game.

/// The closing remark stays this long before the screen closes [s of real time].
inline constexpr float learningGameCloseDelay = 5.0f;
/// Problems in one learning game.
inline constexpr int learningGameProblems = 3;

// Roaming.

/// A roaming character picks a new destination at most this often while it stands [s].
inline constexpr float retargetCoolDown = 1.0f;
/// Below this speed a roaming character counts as standing [units/s].
inline constexpr float standingSpeed = 1.0f;

// Counts.

/// Notebooks of a story game, and schoolworks of its finale.
inline constexpr int storyNotebooks = 7;
/// Wander points 0-28; 0-15 stand in the halls, the rest in rooms.
inline constexpr int wanderPoints = 29;
inline constexpr int hallWanderPoints = 16;
inline constexpr int gates = 4;
/// Learning-game notebooks of endless mode, each with its own game.
inline constexpr int endlessNotebooks = 6;

// The interaction hint over what the centre of the view rests on [units, from the player to
// the object, inclusive]. The hint's own reach: opening and picking up have theirs.

inline constexpr float doorHintDistance = 15.0f;
inline constexpr float itemHintDistance = 10.0f;
inline constexpr float notebookHintDistance = 10.0f;

// The rope game [s unless said].

/// Vureruvi's rest during a rope game and after it: no sight, no new game.
inline constexpr float ropeCoolDown = 15.0f;
/// From the start of a game to its first swing.
inline constexpr float ropeReady = 1.0f;
/// From a swing's start to its judgement.
inline constexpr float ropeSwing = 1.0f;
/// The camera's hop must be above this when the rope comes [units].
inline constexpr float ropeClearance = 0.2f;
inline constexpr float ropePauseAfterJump = 0.5f;
inline constexpr float ropePauseAfterMiss = 2.0f;
/// Good jumps in a row that end the game.
inline constexpr int ropeJumps = 5;

}  // namespace game::rules
