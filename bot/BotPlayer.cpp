#include "bot/BotPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <regex>

#include "bot/ChaseLookAhead.h"
#include "bot/ChasePursuit.h"
#include "bot/ChaseRace.h"
#include "bot/DetentionPlan.h"
#include "bot/DoorLock.h"
#include "bot/EscapeRoute.h"
#include "bot/FlatDistance.h"
#include "bot/MachineFront.h"
#include "bot/ScissorsPlan.h"
#include "bot/SightRace.h"
#include "bot/SprayAim.h"
#include "bot/TaskAnswerer.h"
#include "bot/TrailRace.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "game/rules/GameRules.h"

namespace bot {

namespace {

// The school's names a player learns: the characters by sight and voice, the places by walking.
constexpr std::string_view kRunningTeacher = "ObrikRunning";
/// The teacher that hunts by ear: it calls the others, and neither catches nor holds.
constexpr std::string_view kHearingTeacher = "Obrik";
constexpr std::string_view kPrincipal = "Rizadorer ad uda Rizaz";
constexpr std::string_view kVureruvi = "Vureruvi";
constexpr std::string_view kZurudUduve = "1ro Vizur";
constexpr std::string_view kMagicStudent = "MagicStudent";
/// The sound of the magic student's throw.
constexpr std::string_view kThrowSound = "snd_throw";
/// One throw is heard over several frames; a new one comes no sooner than this [s].
constexpr double kThrowEcho = 2.0;
/// Farther than this a throw is let fly: the spell has time to be seen [units].
constexpr float kThrowReach = 80.0f;
/// How high a spell flies, as a player sees it [units].
constexpr float kSpellHeight = 4.0f;
/// A way this straight away from a spell's line needs no step aside [cosine].
constexpr float kAcrossTheLine = 0.7f;
/// The magic student's spell, in flight.
constexpr std::string_view kSpell = "Magic";
/// The school's hall points, "WanderPoint_0" to "WanderPoint_15": the halls a player walks.
constexpr int kHallPoints = 16;
constexpr std::string_view kPlayer = "Player";
/// Everybody else a player meets, known by sight and voice.
constexpr std::array<std::string_view, 11> kCharacters{
    "Obrik",        "ObrikRunning", "Rizadorer ad uda Rizaz",
    "Vureruvi",     "Dar o Dodav",  "Verivuvi",
    "Dizez Ezodu",  "1ro Vizur",    "Reduzu",
    "MagicStudent", "TestAgent"};
constexpr std::string_view kExitTrigger = "ExitTrigger";
constexpr std::array<std::string_view, 3> kNearExits{"NearExit_1", "NearExit_2", "NearExit_3"};

/// The items worth a detour, by their pickups' names and the names the HUD gives them: the
/// scissors cut the rope, the bar doubles the stamina for the last run.
constexpr std::string_view kBar = "Energy flavored Duder Bar";
constexpr std::string_view kScissors = "Safety Scissors";
/// The boots keep a hug from carrying the player off for a while: from the seventh notebook on,
/// when a hug hands the bot to the hunters, they are worth a detour.
constexpr std::string_view kBoots = "Dov Ed' Ozuvo";
/// The soda spray pushes a hunter it meets back along its flight: from the seventh notebook on
/// it is worth a detour, to the pickup or, with the quarter, to the machine.
constexpr std::string_view kZerur = "ZERUR";
constexpr std::string_view kQuarter = "Quarter";
constexpr std::string_view kZerurMachine = "ZERURMachine";
constexpr std::string_view kSodaPickup = "Pickup_ZERUR";
constexpr std::string_view kBarPickup = "Pickup_EnergyFlavoredDuderBar";
/// The yellow lock shuts a swinging door behind the bot for a hunter that comes after it through
/// the door: the running teacher, and from the seventh notebook on the principal.
constexpr std::string_view kDoorLock = "Yellow Door Lock";
constexpr std::string_view kLockPickup = "Pickup_YellowDoorLock";
/// The lock is picked up only close to the way: a detour for it cost more than the lock gave
/// (it lies in the middle hall's east end, off most ways). Run past, it is taken when it lies
/// ahead by this much [cosine of the angle off the way]; walked to, when the way to the notebook
/// grows by at most this [units].
constexpr float kLockByTheWay = 0.5f;
constexpr float kLockDetour = 20.0f;
/// The pickups' volumes reach 1.5 from their centre, and the eye stands a little ahead of the
/// body [units].
constexpr float kPickupTooClose = 2.5f;
/// A step aside goes to the side with more room, judged this far out [units]; a character
/// standing between the bot and what it uses is looked past so, this long at a time [s].
constexpr float kSideRoom = 10.0f;
constexpr double kLookPastStep = 0.5;
/// How long the back is turned to the door for the view behind to meet it [s].
constexpr double kLockTry = 0.6;
/// How often the doors close by are looked at for one to lock [s].
constexpr double kLockCheckEvery = 0.1;
/// `bonus` is what the item is worth in units of walking, against the nearest notebook;
/// `chase`: only once the chase is on; `beforeLastWork`: not for the seventh schoolwork and the
/// finale, where the way is short and a slot is for a soda.
struct WantedItem {
    std::string_view pickup;
    std::string_view name;
    float bonus = 0.0f;
    bool chase = false;
    bool beforeLastWork = false;
};
constexpr std::array<WantedItem, 4> kWantedItems{{
    {"Pickup_SafetyScissors", kScissors, 120.0f},
    {"Pickup_BigBoots", kBoots, 60.0f, true, true},
    {kBarPickup, kBar, 30.0f},
    {kSodaPickup, kZerur, 60.0f, true},
}};
/// What the machine's soda is worth [units of walking].
constexpr float kMachineBonus = 60.0f;
/// An exit counts when the body stands in its trigger; the narrowest is 5 across, so the bot
/// walks to within this of its centre [units].
constexpr float kExitReach = 1.5f;
/// How far beyond a hunter the bot looks for the wall that ends a spray's push [units].
constexpr float kSprayPushLook = 200.0f;
/// A hunter closer than this is sprayed in round two however short the push [units].
constexpr float kSprayLastResort = 10.0f;
/// A second soda waits this long, for the first to have pushed or missed [s].
constexpr double kSprayAgain = 3.0;
/// How much longer the way to the finale's next exit may grow for a soda or the bar [units]: the
/// principal outruns the bot, but a soda sprayed back at it pushes it away down the hall, and the
/// bar runs twice as far.
constexpr float kOnTheWay = 30.0f;
/// Closer than this the bot aims at such an item and presses as it runs on; the game's
/// reach is 10, strictly, from the body to the bobbing pickup [units].
constexpr float kGrabReach = 8.5f;
/// Run past one this close without getting it, the bot lets it be for a while [units, s]; it
/// presses again after a short while [s].
constexpr float kGrabMissed = 2.0f;
constexpr double kPassedBy = 20.0;
constexpr double kPressAgain = 0.1;

/// Closer than this a notebook is used from where the bot stands [units]; the game's reach is
/// 10, strictly.
constexpr float kUseDistance = 7.0f;
/// The margin kept from the characters that only hinder [units].
constexpr float kHindererMargin = 0.0f;
/// A threat this close along the way makes a path a bad one [units].
constexpr float kThreatMargin = 14.0f;
/// What a path past a threat costs on top of its length [units].
constexpr float kThreatPenalty = 250.0f;
/// A character this close when the game ended is the one that held the bot [units].
constexpr float kHeldWithin = 8.0f;
/// The rope game shown this recently held the bot [s].
constexpr double kStillTied = 0.5;
/// How long a sighting or a sound is trusted [s].
constexpr double kThreatMemory = 4.0;
/// Run from a chaser closer than this [units].
constexpr float kRunFrom = 40.0f;
/// After a notebook the running teacher first runs to grade it, harmless, for two seconds at
/// the paper; unheard, the bot counts on no more than this [s].
constexpr double kLongestGrading = 8.0;
/// A character seen this close makes the bot choose its way again [units].
constexpr float kRethinkRange = 35.0f;
/// A hall point to wait at costs this much more than a goal with a clear way [units].
constexpr float kRefugeCost = 120.0f;
/// How often the bot chooses its goal and way again [s]; in the chase the hunters close in
/// fast and a way turns bad within a second.
constexpr double kReplan = 2.0;
constexpr double kChaseReplan = 0.5;
/// What the goal already walked to is worth over another [units of walking]; more in the
/// chase, where the bot chooses four times as often against hunters it partly guesses, or it
/// turns to and fro between two goals.
constexpr float kKeepGoal = 40.0f;
constexpr float kChaseKeepGoal = 100.0f;
/// A character closer than this in the way is stepped round [units].
constexpr float kDodgeRange = 20.0f;
/// The running teacher after the bot closer than this makes it run [units].
constexpr float kTeacherNear = 60.0f;
/// Moved faster than a run with Zurud Uduve this close, the bot is in its hug [units/s, units].
constexpr float kCarriedSpeed = 20.0f;
constexpr float kHugSide = 6.0f;
/// Zurud Uduve heard or seen this recently is where it was: it roams at 12 [s].
constexpr double kToyFresh = 0.5;
/// Vureruvi is heard only now and then and wanders at 15: a sighting holds this long [s].
constexpr double kVureruviFresh = 1.0;
/// It comes at a player it sees within its sight, and needs no turn.
constexpr SightRace::Chaser kVureruviRace{game::rules::vureruviChaseSpeed, 0.0f, 3.0f,
                                          game::rules::vureruviSight};
/// Sight lines are drawn this far above where the characters and the player stand [units].
constexpr float kSightRaise = 2.0f;
/// How often the way walked is judged against them [s].
constexpr double kSightCheck = 0.25;
/// The player's body: how far from a wall its centre stops [units].
constexpr float kBodyRadius = 1.2f;
/// How far below the eye the bot measures the room to walk: under the lintels, over the
/// floor's clutter [units].
constexpr float kRoomBelowEye = 1.0f;
/// Where the principal sleeps until the chase wakes it: a fixed place of the school.
constexpr std::string_view kPrincipalBed = "PrincipalSleeping";
/// How fast the woken principal hunts, as a player measures it [units/s].
constexpr float kPrincipalHuntSpeed = 12.0f;
/// The hunters' model is walked on at this interval [s].
constexpr double kHunterStep = 0.25;
/// The lead over the hunters a way should keep everywhere [s].
constexpr float kLeadWanted = 2.0f;
/// Before the finale the hunters trail the bot into every room, which has one door: in and out
/// takes some 4 s, and a way that keeps up to this much lead is worth its cost over one that
/// keeps less [s].
constexpr float kChaseLeadWanted = 8.0f;
/// What each second of lead short of that costs [units of walking per s].
constexpr float kLateCost = 100.0f;
/// At the seventh schoolwork the finale begins there, with the principal faster than a run:
/// the lead wanted at it [s] (from six schoolworks 86 -> 90 finales won of 200, 84 -> 90 on
/// the next 200; 8 s the same).
constexpr float kLastLeadWanted = 5.0f;
/// How long the bot stays at a notebook [s], and how far back its way the room's door is, which
/// a hunter there shuts [units].
constexpr float kNotebookStay = 1.0f;
/// In the chase and on the way to the seventh notebook, a way round through a hall point is
/// walked when it leaves this much more lead at the notebook than the straight way [s] (0.5: 710
/// schoolworks from the chase start, 1: 724, 2: 723), and the way round walked keeps this edge.
constexpr float kRoundGain = 1.0f;
constexpr float kKeepRound = 0.25f;
constexpr float kRoomDepth = 12.0f;
/// A spot in the office to wait at counts as reached this close [units].
constexpr float kDetentionSpotReach = 0.7f;
/// The rope game ends this soon after the scissors cut it, or they were not used [s].
constexpr double kCutTakes = 1.0;
/// How long after the countdown ends the lock and the mesh's way through the door open [s].
constexpr double kLockCatchUp = 0.1;
/// How often the bot tries the locked office door as the lock ends [s].
constexpr double kTryTheDoor = 0.2;
/// How long picking up or buying an item stops the bot [s].
constexpr float kItemStay = 1.0f;
/// How far a full stamina runs [units per point of stamina].
constexpr float kRunPerStamina = 1.6f;
/// The running teacher heard or seen this recently is where it was [s]; this close after the
/// bot with the stamina spent, it is worth the energy bar in the first round: a bar kept for
/// round two is no use to a bot caught before it [units].
constexpr double kTeacherFresh = 1.0;
constexpr float kBarTeacherRange = 50.0f;
/// The energy bar fills the stamina to twice the full.
constexpr double kBarStamina = 2.0 * game::rules::fullStamina;
/// How many notebooks past the one walked to the chase looks ahead: each leg multiplies the
/// ways raced by the notebooks left.
constexpr int kLookAheadLegs = 2;
/// How much the way on weighs against the way there: the hunters' model is only a guess that
/// far ahead, and weighed in full it sent the bot on long first legs that lost more than it saved.
constexpr float kLookAheadWeight = 0.3f;
/// Stamina spent and regained per second [per s].
constexpr double kStaminaRate = 10.0;
/// Where the running teacher comes from when it first runs after the player, as a player
/// hears it the first time.
constexpr engine::Vec3 kTeacherStart{65.0f, 0.0f, 145.0f};
/// The running teacher's pace to a paper, before the first and what each paper adds, and how
/// long it grades one [units/s, s].
constexpr float kTeacherToPaper = 20.0f;
constexpr float kTeacherFirstPace = 8.0f;
constexpr float kTeacherPaceUp = 1.0f;
constexpr double kGradingSeconds = 2.0;
/// The player's walk and run [units/s].
constexpr float kWalkSpeed = game::rules::restoredWalkSpeed;
constexpr float kRunSpeed = game::rules::restoredRunSpeed;
/// Heard this recently, the running teacher is where it was heard [s].
constexpr double kFreshHearing = 1.0;
/// Farther than this its steps are not heard: unheard, it is at least this far [units].
constexpr float kTeacherEarshot = 90.0f;
/// Nearer than this behind, the reckoning of an unheard teacher is wrong: it would have
/// caught the bot [units].
constexpr float kNearestReckoned = 10.0f;
/// A way the mesh does not find (a closed door) is about this much longer than the straight
/// line.
constexpr float kDetour = 1.5f;
/// What a notebook off the plan costs over the planned one [units of walking].
constexpr float kOffPlan = 150.0f;

/// The yaw that looks from `from` to `to` [degrees; 0 along +z, 90 along +x].
float YawTowards(engine::Vec3 from, engine::Vec3 to) {
    return glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
}

/// The shortest turn from `from` to `to` [degrees, -180..180].
float TurnBetween(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

std::string Place(engine::Vec3 p) {
    return "(" + engine::NumberText(std::round(p.x)) + ", " + engine::NumberText(std::round(p.z)) +
           ")";
}

/// Seconds to the tenth.
std::string LeadText(float seconds) {
    return engine::NumberText(std::round(seconds * 10.0f) / 10.0f);
}

/// What a player calls the character.
std::string Short(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kCalled{{
        {"ObrikRunning", "running teacher"},
        {"Obrik", "hearing teacher"},
        {"Rizadorer ad uda Rizaz", "principal"},
        {"1ro Vizur", "Zurud Uduve"},
        {"Dar o Dodav", "bully"},
        {"Verivuvi", "crafters"},
        {"Dizez Ezodu", "sweeper"},
        {"MagicStudent", "magic student"},
        {"TestAgent", "test agent"},
        {"Magic", "the magic student's spell"},
    }};
    for (const auto& [object, called] : kCalled) {
        if (object == name) return std::string(called);
    }
    return std::string(name);
}

std::optional<int> CountIn(const Percept& p, const std::regex& pattern) {
    for (const ScreenText& t : p.texts) {
        std::smatch m;
        if (std::regex_match(t.text, m, pattern)) return std::stoi(m[1].str());
    }
    return std::nullopt;
}

}  // namespace

BotPlayer::BotPlayer(const engine::AutopilotSetup& setup)
    : context_(setup.context),
      out_(setup.out),
      senses_(setup.context),
      controls_(setup.context, setup.device),
      path_(setup.context),
      hunters_([this](engine::Vec3 from, engine::Vec3 to) { return path_.Find(from, to); }) {
    if (context_.prefs->HasKey("CurrentMode")) {
        const std::string mode = context_.prefs->GetString("CurrentMode");
        if (mode == "endless") mode_ = mode;
    }
    Say("play " + mode_ + " mode");
}

std::string BotPlayer::Catcher() const {
    // Only the running teacher's and the principal's touch ends a game: whichever of them was
    // last known nearest, and who held the bot for it (Vureruvi's rope among them), when
    // someone did.
    std::string who = "something unseen";
    std::string holder;
    float nearest = 1e9f;
    float nearestHolder = kHeldWithin;
    for (const auto& [name, t] : threats_) {
        if (Now() - t.when > kThreatMemory + 2.0) continue;
        const float d = FlatDistance(lastPosition_, t.at);
        const bool catches = name == kRunningTeacher || name == kPrincipal;
        if (catches && d < nearest) {
            nearest = d;
            who = Short(name);
        } else if (!catches && name != kHearingTeacher && d < nearestHolder) {
            nearestHolder = d;
            holder = Short(name);
        }
    }
    // The rope holds the bot where Vureruvi left it, often farther off than a holder stands.
    if (Now() - tiedAt_ < kStillTied) holder = Short(kVureruvi);
    return holder.empty() ? who : who + " (held by " + holder + ")";
}

double BotPlayer::Now() const {
    return context_.time.time();
}

void BotPlayer::Say(const std::string& line) {
    if (line == lastLine_) return;
    lastLine_ = line;
    out_ << "bot: " << line << '\n';
    out_.flush();
}

std::string BotPlayer::Result() const {
    const double played = schoolStart_ < 0.0 ? 0.0 : (finished_ ? endTime_ : Now()) - schoolStart_;
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", played);
    const std::string how = finished_ ? outcome_ : "time out";
    return how + ", " + mode_ + ", " + time + " s of game time, " + std::to_string(notebooks_) +
           " notebooks";
}

void BotPlayer::BeforeFrame() {
    if (finished_) {
        controls_.LetGo();
        return;
    }
    engine::GameObject* self = context_.world.Find(kPlayer);
    const Percept p = senses_.Sense(self);
    if (p.scene == "School" && self != nullptr) {
        PlaySchool(p, *self);
    } else {
        PlayMenus(p);
    }
}

void BotPlayer::PlayMenus(const Percept& p) {
    controls_.LetGo();
    const bool played = schoolStart_ >= 0.0;
    if (played && (p.scene == "GameOver" || p.scene == "MainMenu")) {
        finished_ = true;
        endTime_ = Now();
        outcome_ = "caught by " + Catcher();
        Say("game over: " + outcome_);
        return;
    }
    if (played && p.scene == "YouWon") {
        finished_ = true;
        endTime_ = Now();
        outcome_ = "won";
        Say("won");
        return;
    }
    if (Now() < menuCoolDown_) return;
    menuCoolDown_ = Now() + 0.5;
    if (p.scene == "Warning") {
        Say("press a key on the warning screen");
        controls_.Press("space");
    } else if (p.scene == "MainMenu") {
        const std::string button = mode_ == "endless" ? "EndlessButton" : "StoryButton";
        Say("choose " + mode_ + " on the menu");
        controls_.Click(button);
    }
}

void BotPlayer::PlaySchool(const Percept& p, engine::GameObject& self) {
    if (schoolStart_ < 0.0) {
        schoolStart_ = Now();
        sensitivity_ = context_.prefs->GetFloat("MouseSensitivity");
        finaleSodas_.Learn(context_.world);
        for (int i = 0; i < kHallPoints; ++i) {
            if (const engine::GameObject* point =
                    context_.world.Find("WanderPoint_" + std::to_string(i)))
                hallPoints_.push_back(point->transform().position());
        }
        if (const engine::GameObject* lock = context_.world.Find(kLockPickup))
            lockAt_ = lock->transform().position();
        if (sensitivity_ <= 0.0f) sensitivity_ = 200.0f;
        lastFrameTime_ = Now();
    }
    const double dt = Now() - lastFrameTime_;
    lastFrameTime_ = Now();
    if (context_.scenes.quitRequested()) {
        finished_ = true;
        endTime_ = Now();
        outcome_ = "won";
        Say("won: the bus leaves");
        return;
    }
    if (!steps_.empty()) {
        controls_.Forward(0.0f);
        controls_.Turn(0.0f, sensitivity_);
        controls_.Play(steps_.front());
        steps_.pop_front();
        return;
    }
    const engine::Vec3 at = self.transform().position();
    Remember(p);
    WatchBully(p);
    avoidance_.Track(p, Now());
    HearThrow(p, at);
    ReadCounters(p);
    TrackHunters(at, dt);
    if (AnswerOpenTask(p)) return;
    if (const std::string* count = p.Text("JumpCount")) {
        tiedAt_ = Now();
        controls_.Forward(0.0f);
        controls_.Turn(0.0f, sensitivity_);
        controls_.Hold("Run", false);
        if (ropeCut_ && Now() - ropeCutAt_ > kCutTakes) {
            // Still tied: the scissors went unused (time stood still as the task closed), and
            // they are still in their slot.
            Stow(kScissors);
            ropeCut_ = false;
            rope_.Reset();
        }
        if (!rope_.active()) {
            // The scissors are kept for Zurud Uduve's hug while the rope ends in time.
            const bool jump = FirstRound() && ScissorsPlan::JumpTheRope(TeacherComesIn(at));
            if (!jump && UseItem(kScissors)) {
                Say("cut the rope with the scissors");
                ropeCut_ = true;
                ropeCutAt_ = Now();
                rope_.Step(*count, Now());
                return;
            }
            const bool keep = jump && Holds(kScissors);
            Say(keep ? "jump the rope: the scissors are kept for Zurud Uduve" : "skip the rope");
        }
        if (rope_.Step(*count, Now())) {
            Say("jump the rope at " + *count);
            controls_.Press("Jump");
        }
        return;
    }
    if (rope_.active() || ropeCut_) ropeRestsUntil_ = Now() + game::rules::ropeCoolDown;
    rope_.Reset();
    ropeCut_ = false;
    if (running_ && FlatDistance(at, lastPosition_) > 0.01f) {
        stamina_ = std::max(0.0, stamina_ - kStaminaRate * dt);
    } else if (FlatDistance(at, lastPosition_) < 0.01f && stamina_ < 100.0) {
        // Standing fills it up to full, never takes the bar's extra away.
        stamina_ = std::min(100.0, stamina_ + kStaminaRate * dt);
    }
    if (!ending_ && leaving_ && goal_.kind == Goal::Kind::Leave &&
        FlatDistance(at, goal_.where) < 3.0f) {
        ending_ = true;
        Say("out of the main exit: the ending walks me to the bus");
    }
    if (ending_) {
        // The ending walks the player to the bus by itself.
        controls_.LetGo();
        return;
    }
    if (const auto left = DetentionPlan::SecondsLeft(p); left && DetentionPlan::InOffice(at)) {
        SitOutDetention(p, at, *left);
        lastPosition_ = at;
        return;
    }
    if (detained_) {
        OpenOfficeDoor(p, at);
        lastPosition_ = at;
        return;
    }
    ReadSlots(p);
    CheckStuck(at);
    if (WayTurnsIntoHold(at)) replanAt_ = 0.0;
    if (Now() >= replanAt_) ChooseGoal(at, "");
    // The bar runs the finale's round of exits; in round two, once the stamina is spent; in the
    // first round, once it is spent with the running teacher after the bot close by.
    const bool finale = schoolWorks_ >= game::rules::storyNotebooks;
    const bool spent = stamina_ <= 0.0;
    if ((finale || (RoundTwo() && spent) || (FirstRound() && spent && TeacherClose(at))) &&
        UseItem(kBar)) {
        stamina_ = kBarStamina;
        Say(finale ? "eat the energy bar: stamina for the run to the exits"
            : RoundTwo()
                ? "eat the energy bar: the stamina is spent and the hunters come"
                : "eat the energy bar: the stamina is spent and the running teacher comes");
        return;
    }
    DecideRunning(at);
    if (BreakTheHug(p, at, dt) || LockDoorBehind(p, at) || SprayHunter(p, at)) {
        lastPosition_ = at;
        return;
    }
    if (GrabOnTheRun(p, at) || GrabLockInPassing(p, at)) {
        lastPosition_ = at;
        return;
    }
    if (UsesInPlace() && AtHand(p, at)) {
        // Standing to use it is a step too: someone coming is let pass first.
        if (Evade(p, at, at)) {
            useStarted_ = -1.0;
        } else {
            UseThing(p, at);
        }
    } else {
        useStarted_ = -1.0;
        Walk(p, at);
    }
    lastPosition_ = at;
}

void BotPlayer::SitOutDetention(const Percept& p, engine::Vec3 at, int secondsLeft) {
    // Shut in the office until the lock opens: where the bot waits decides where the running
    // teacher waits for it.
    const engine::Vec3 spot = DetentionPlan::Spot(secondsLeft);
    controls_.LetGo();
    // Waiting is no sign of being stuck, and the way out is found afresh when the lock opens.
    detained_ = true;
    stuckSince_ = -1.0;
    replanAt_ = 0.0;
    // The last dash to the door is run: the teacher sets out round from the faculty room only
    // once the bot has left the east wall.
    running_ = false;
    if (FlatDistance(at, spot) >= kDetentionSpotReach) {
        Face(p, at, spot);
        controls_.Forward(1.0f);
        running_ = secondsLeft <= DetentionPlan::kLeaveAt && stamina_ > 0.0;
        controls_.Hold("Run", running_);
        return;
    }
    if (secondsLeft > DetentionPlan::kLeaveAt) {
        Say("wait out the detention by the east wall");
        return;
    }
    // At the door it tries the handle until the lock gives: out the moment it opens.
    Say("wait at the office door for the lock to open");
    Face(p, at, DetentionPlan::kDoor);
    if (p.centreTag == "Door" && Now() >= pressAt_) {
        controls_.Press("Fire1");
        pressAt_ = Now() + kTryTheDoor;
    }
}

void BotPlayer::OpenOfficeDoor(const Percept& p, engine::Vec3 at) {
    // The lock gives a frame after the countdown ends, and the mesh opens its way a step after
    // that: a way planned meanwhile would still end in the office.
    if (lockOpened_ < 0.0) lockOpened_ = Now();
    if (Now() - lockOpened_ >= kLockCatchUp) {
        detained_ = false;
        lockOpened_ = -1.0;
        replanAt_ = 0.0;
    }
    controls_.LetGo();
    Face(p, at, DetentionPlan::kDoor);
    if (p.centreTag == "Door") controls_.Press("Fire1");
    Say("out of detention: open the office door");
}

bool BotPlayer::AnswerOpenTask(const Percept& p) {
    const auto answer = TaskAnswerer::Read(p);
    if (!answer) return false;
    controls_.Forward(0.0f);
    controls_.Turn(0.0f, sensitivity_);
    controls_.Hold("Run", false);
    if (answer->problem == answered_ && Now() - answeredAt_ < 3.0) return true;
    if (!pressedNotebook_.empty()) {
        (notebooks_ >= game::rules::storyNotebooks ? usedSecond_ : usedFirst_)
            .insert(pressedNotebook_);
        pressedNotebook_.clear();
        replanAt_ = 0.0;
    }
    answered_ = answer->problem;
    answeredAt_ = Now();
    stamina_ = 100.0;
    Say("answer " + answer->answer);
    steps_.assign(answer->steps.begin(), answer->steps.end());
    return true;
}

void BotPlayer::ReadCounters(const Percept& p) {
    static const std::regex story(R"((\d+)/7 SchoolWorks)");
    static const std::regex endless(R"((\d+) SchoolWorks)");
    static const std::regex works(R"((\d+)/7 SchoolWorks Collected)");
    const auto n = CountIn(p, mode_ == "endless" ? endless : story);
    const auto w = CountIn(p, works);
    const bool counted = (n && *n > notebooks_) || (w && *w > schoolWorks_);
    if (n) notebooks_ = std::max(notebooks_, *n);
    // Every schoolwork fills the stamina, however it was counted.
    if (w && *w > schoolWorks_) stamina_ = std::max(stamina_, 100.0);
    if (w) schoolWorks_ = std::max(schoolWorks_, *w);
    if (counted && !pressedNotebook_.empty()) {
        // Sent to grade it, the running teacher leaves the player alone a while.
        if ((mode_ == "endless" || notebooks_ < game::rules::storyNotebooks) && schoolWorks_ == 0) {
            gradingUntil_ = Now() + kLongestGrading;
            if (const engine::GameObject* used = context_.world.Find(pressedNotebook_))
                SendTeacher(used->transform().position());
        }
        // A second round's notebook opens no task: the count alone says it was used.
        (w && schoolWorks_ > 0 ? usedSecond_ : usedFirst_).insert(pressedNotebook_);
        pressedNotebook_.clear();
        stamina_ = 100.0;
        replanAt_ = 0.0;
        lastUse_ = Now();
        Say("notebooks " + std::to_string(notebooks_) + ", schoolworks " +
            std::to_string(schoolWorks_));
    }
}

bool BotPlayer::Dangerous(const std::string& name) const {
    // Every character hinders: the teachers and the principal catch, the others tie, carry,
    // push, sweep or block. Only a catch is worth running for (see Chaser).
    return std::find(kCharacters.begin(), kCharacters.end(), name) != kCharacters.end();
}

float BotPlayer::Margin(const std::string& name) {
    // Those that come at the player on sight are given the widest berth.
    if (name == kVureruvi || name == kZurudUduve) return kThreatMargin * 1.4f;
    if (Chaser(name)) return kThreatMargin;
    return kHindererMargin;
}

bool BotPlayer::Chaser(const std::string& name) {
    // The hearing teacher only calls the others with its noise: its touch does nothing.
    return name == kRunningTeacher || name == kPrincipal || name == kVureruvi;
}

void BotPlayer::Remember(const Percept& p) {
    for (const Sighting& s : p.seen) {
        if (!Dangerous(s.name)) continue;
        Threat& t = threats_[s.name];
        // Someone new close by: think again about the way at once.
        if (Now() - t.when > 1.0 && s.distance < kRethinkRange && Now() >= rethinkAt_) {
            replanAt_ = 0.0;
            rethinkAt_ = Now() + 0.5;
        }
        if (Now() - t.when > kThreatMemory)
            Say("see " + Short(s.name) + " at " + Place(s.position));
        t.at = s.position;
        t.when = Now();
        if (s.name == kPrincipal || s.name == kRunningTeacher) hunters_.Place(s.name, s.position);
    }
    for (const Hearing& h : p.heard) {
        if (!Dangerous(h.source)) continue;
        Threat& t = threats_[h.source];
        // In the chase a hunter heard anew changes which ways are clear: think again at once.
        const bool hunter = h.source == kPrincipal || h.source == kRunningTeacher;
        if (hunter && RoundTwo() && Now() - t.when > 1.0 && Now() >= rethinkAt_) {
            replanAt_ = 0.0;
            rethinkAt_ = Now() + 0.5;
        }
        if (Now() - t.when > kThreatMemory)
            Say("hear " + Short(h.source) + " at " + Place(h.position));
        t.at = h.position;
        t.when = Now();
        if (h.source == kPrincipal || h.source == kRunningTeacher)
            hunters_.Place(h.source, h.position);
    }
    // The verdict sounds at the paper when the grading ends: from then on the teacher runs
    // after the player again.
    for (const Hearing& h : p.heard) {
        // Whichever paper it graded (a paper used while it grades another is never graded).
        if (TeacherGrading() && h.source.starts_with("Notebook_") &&
            h.FirstClip().starts_with("snd_grade")) {
            gradingUntil_ = Now();
            teacherFreeAt_ = std::min(teacherFreeAt_, Now());
            Say("the running teacher has graded " + h.source.substr(0, h.source.rfind('_')) +
                ": it comes");
        }
    }
}

bool BotPlayer::FirstRound() const {
    return mode_ == "story" && notebooks_ < game::rules::storyNotebooks;
}

bool BotPlayer::RoundTwo() const {
    return mode_ == "story" && notebooks_ >= game::rules::storyNotebooks &&
           schoolWorks_ < game::rules::storyNotebooks;
}

bool BotPlayer::TeacherWriting(const Percept& p) const {
    // Only the first six send it; the seventh sends it nowhere anyway.
    if (!FirstRound() || notebooks_ + 1 >= game::rules::storyNotebooks) return false;
    const double now = Now();
    if (now < teacherAtPaper_ || now >= teacherFreeAt_) return false;
    // Its steps stop while it writes: heard running, it is not there yet.
    for (const Hearing& h : p.heard) {
        if (h.source == kRunningTeacher) return false;
    }
    return true;
}

void BotPlayer::TrackHunters(engine::Vec3 at, double dt) {
    namespace rules = game::rules;
    if (mode_ != "story" || notebooks_ < rules::storyNotebooks) return;
    const std::string principal(kPrincipal);
    const std::string teacher(kRunningTeacher);
    if (!principalAwake_) {
        // The seventh notebook wakes it in its office.
        principalAwake_ = true;
        if (const engine::GameObject* bed = context_.world.Find(kPrincipalBed))
            hunters_.Place(principal, bed->transform().position());
    }
    // Each schoolwork speeds both up; the finale sends the teacher away and the principal on
    // at its top speed.
    const auto works = static_cast<float>(schoolWorks_);
    if (schoolWorks_ >= rules::storyNotebooks) {
        hunters_.Forget(teacher);
        hunters_.SetSpeed(principal, rules::principalFinaleSpeed + rules::finaleSpeedUp);
    } else {
        hunters_.SetSpeed(principal, kPrincipalHuntSpeed + rules::finaleSpeedUp * works);
        hunters_.SetSpeed(teacher, rules::runningTeacherChaseSpeed + rules::finaleSpeedUp * works);
    }
    huntersMoved_ += dt;
    if (huntersMoved_ < kHunterStep) return;
    hunters_.Advance(at, static_cast<float>(huntersMoved_));
    huntersMoved_ = 0.0;
}

float BotPlayer::RaceCost(const Goal& goal, const std::vector<engine::Vec3>& corners) const {
    const std::vector<HunterModel::Hunter> hunters = hunters_.Hunters();
    if (hunters.empty()) return 0.0f;
    ChaseRace::Pace pace;
    pace.runSpeed = game::rules::restoredRunSpeed;
    pace.walkSpeed = game::rules::restoredWalkSpeed;
    pace.runFor = static_cast<float>(stamina_) * kRunPerStamina;
    const bool room = goal.kind == Goal::Kind::Notebook;
    const float stay = room ? kNotebookStay : (Item(goal) ? kItemStay : 0.0f);
    const auto find = [this](engine::Vec3 from, engine::Vec3 to) { return path_.Find(from, to); };
    const float depth = room ? kRoomDepth : 0.0f;
    // Before the finale both hunters go for where the bot is: they follow it, and meet it only
    // where it walks at them.
    const bool pursued = schoolWorks_ < game::rules::storyNotebooks;
    const float lead = pursued ? ChasePursuit::Slack(corners, pace, hunters, stay, depth, find)
                               : ChaseRace::Slack(corners, pace, hunters, stay, depth, find);
    const bool last = room && schoolWorks_ == game::rules::storyNotebooks - 1;
    const float wanted = last ? kLastLeadWanted : (pursued ? kChaseLeadWanted : kLeadWanted);
    return kLateCost * std::max(0.0f, wanted - lead);
}

float BotPlayer::LookAheadCost(const Goal& goal, const std::vector<engine::Vec3>& corners,
                               const std::vector<Goal>& goals) const {
    namespace rules = game::rules;
    // An item takes no schoolwork: as many are left after it, the hunters are no faster for it
    // and the bot runs on what stamina it leaves (the look ahead counts that for every leg).
    const bool item = Item(goal);
    const int after = rules::storyNotebooks - schoolWorks_ - (item ? 0 : 1);
    const std::vector<HunterModel::Hunter> hunters = hunters_.Hunters();
    if ((goal.kind != Goal::Kind::Notebook && !item) || after <= 0 || hunters.empty()) return 0.0f;
    std::vector<engine::Vec3> rest;
    for (const Goal& g : goals) {
        if (g.kind == Goal::Kind::Notebook && g.name != goal.name) rest.push_back(g.where);
    }
    const auto find = [this](engine::Vec3 from, engine::Vec3 to) { return path_.Find(from, to); };
    ChaseLookAhead::Legs legs;
    legs.pace.runSpeed = rules::restoredRunSpeed;
    legs.pace.walkSpeed = rules::restoredWalkSpeed;
    legs.pace.runFor = rules::fullStamina * kRunPerStamina;
    legs.stay = kNotebookStay;
    legs.backOut = kRoomDepth;
    legs.speedUp = rules::finaleSpeedUp;
    ChaseRace::Pace now = legs.pace;
    now.runFor = static_cast<float>(stamina_) * kRunPerStamina;
    const float way = PathFollower::Length(corners);
    const float there = ChaseRace::TimeAt(way, now) + (item ? kItemStay : kNotebookStay);
    const auto walked =
        ChaseLookAhead::Walked(hunters, goal.where, there, item ? 0.0f : legs.speedUp, find);
    if (item) legs.pace.runFor = std::max(0.0f, now.runFor - way);
    const float lead = ChaseLookAhead::LeadOn(goal.where, rest, walked, legs,
                                              std::min(after, kLookAheadLegs), find);
    return kLateCost * std::max(0.0f, kLeadWanted - lead);
}

float BotPlayer::RestOfEscape(const Goal& exit, const std::vector<Goal>& goals) const {
    std::vector<engine::Vec3> others;
    for (const Goal& g : goals) {
        if (g.kind == Goal::Kind::Exit && g.name != exit.name) others.push_back(g.where);
    }
    return Escape(exit.where, others);
}

float BotPlayer::FinaleFrom(const Goal& notebook) const {
    std::vector<engine::Vec3> exits;
    for (const std::string_view name : kNearExits) {
        if (const engine::GameObject* exit = context_.world.Find(name))
            exits.push_back(exit->transform().position());
    }
    return Escape(notebook.where, exits);
}

float BotPlayer::Escape(engine::Vec3 from, const std::vector<engine::Vec3>& exits) const {
    const engine::GameObject* out = context_.world.Find(kExitTrigger);
    if (out == nullptr) return 0.0f;
    return EscapeRoute::Rest(from, exits, out->transform().position(),
                             [this](engine::Vec3 from, engine::Vec3 to) {
                                 return PathFollower::LengthOr(path_.Find(from, to), from, to);
                             });
}

double BotPlayer::TeacherComesIn(engine::Vec3 at) const {
    // Before the first paper it is on its way already; after one, it leaves the paper when the
    // reckoning says and comes the mesh's way at its pace.
    if (notebooks_ == 0) return 0.0;
    const float pace = kTeacherFirstPace + kTeacherPaceUp * static_cast<float>(sends_);
    return std::max(0.0, teacherFreeAt_ - Now()) + WayLength(lastPaper_, at) / pace;
}

std::optional<engine::Vec3> BotPlayer::TeacherAfterMe() const {
    const auto teacher = threats_.find(std::string(kRunningTeacher));
    if (teacher == threats_.end() || Now() - teacher->second.when >= kTeacherFresh ||
        TeacherGrading())
        return std::nullopt;
    return teacher->second.at;
}

bool BotPlayer::TeacherClose(engine::Vec3 at) const {
    const auto teacher = TeacherAfterMe();
    return teacher && FlatDistance(at, *teacher) < kBarTeacherRange;
}

bool BotPlayer::TeacherGrading() const {
    return Now() < gradingUntil_;
}

std::optional<std::pair<std::string, BotPlayer::Threat>> BotPlayer::NearestThreat(
    engine::Vec3 at, float range) const {
    std::optional<std::pair<std::string, Threat>> nearest;
    float best = range;
    for (const auto& [name, t] : threats_) {
        if (Now() - t.when > kThreatMemory) continue;
        // A running teacher gone to grade a paper is harmless.
        if (!Chaser(name) || (name == kRunningTeacher && TeacherGrading())) continue;
        const float d = FlatDistance(at, t.at);
        if (d < best) {
            best = d;
            nearest = std::make_pair(name, t);
        }
    }
    return nearest;
}

std::vector<BotPlayer::Goal> BotPlayer::Candidates() const {
    std::vector<Goal> goals;
    const bool story = mode_ == "story";
    if (story && schoolWorks_ >= game::rules::storyNotebooks) {
        if (exitsReached_ >= 3) {
            if (const engine::GameObject* exit = context_.world.Find(kExitTrigger))
                goals.push_back({Goal::Kind::Leave, exit->name, exit->transform().position()});
            return goals;
        }
        for (const std::string_view name : kNearExits) {
            const engine::GameObject* exit = context_.world.Find(name);
            if (exit != nullptr && !exits_.contains(std::string(name)))
                goals.push_back({Goal::Kind::Exit, exit->name, exit->transform().position()});
        }
        return goals;
    }
    const bool second = story && notebooks_ >= game::rules::storyNotebooks;
    AddItems(goals, second);
    for (engine::GameObject* object : context_.world.Objects()) {
        if (object->tag != "Notebook" || !object->activeInHierarchy()) continue;
        const std::set<std::string>& used = second ? usedSecond_ : usedFirst_;
        if (used.contains(object->name)) continue;
        if (Skipped(object->name)) continue;
        goals.push_back({Goal::Kind::Notebook, object->name, object->transform().position()});
    }
    return goals;
}

void BotPlayer::AddItems(std::vector<Goal>& goals, bool chase) const {
    const bool room = Holds("");
    for (const WantedItem& item : kWantedItems) {
        const engine::GameObject* pickup = context_.world.Find(item.pickup);
        if (!room || pickup == nullptr || picked_.contains(std::string(item.pickup))) continue;
        if (item.chase && !chase) continue;
        if (item.beforeLastWork && schoolWorks_ >= game::rules::storyNotebooks - 1) continue;
        if (Skipped(pickup->name)) continue;
        goals.push_back({Goal::Kind::Pickup, pickup->name, pickup->transform().position()});
    }
    const bool quarter = Holds(kQuarter);
    if (const engine::GameObject* machine = context_.world.Find(kZerurMachine);
        chase && quarter && !Skipped(std::string(kZerurMachine)) && machine != nullptr &&
        !picked_.contains(machine->name)) {
        // Bought from in front, where the centre ray meets its face.
        goals.push_back({Goal::Kind::Machine, machine->name,
                         MachineFront::Of(machine->transform().position(),
                                          machine->transform().eulerAngles().y)});
    }
}

void BotPlayer::TakeItemOnTheWay(engine::Vec3 at, Goal& exit,
                                 std::vector<engine::Vec3>& way) const {
    if (!Holds("")) return;
    std::vector<Goal> items;
    const std::string soda(kSodaPickup);
    for (const engine::Vec3 where : finaleSodas_.Lying()) {
        if (!Skipped(soda)) items.push_back({Goal::Kind::Pickup, soda, where});
    }
    // The bar doubles the stamina, which runs out a quarter of the way round.
    if (const engine::GameObject* bar = context_.world.Find(kBarPickup);
        bar != nullptr && bar->activeInHierarchy() && !picked_.contains(bar->name) &&
        !Skipped(bar->name))
        items.push_back({Goal::Kind::Pickup, bar->name, bar->transform().position()});
    float best = kOnTheWay;
    std::vector<engine::Vec3> bestWay;
    for (const Goal& item : items) {
        auto through = WayThrough(at, item.where, exit.where, way);
        // Only with the lead wanted everywhere on the way to it: the principal close behind is
        // met on the way back out of a dead end, or catches the bot as it aims.
        if (!through || through->detour >= best || RaceCost(item, through->corners) > 0.0f)
            continue;
        best = through->detour;
        exit = item;
        bestWay = std::move(through->corners);
    }
    if (!bestWay.empty()) way = std::move(bestWay);
}

std::optional<BotPlayer::Detour> BotPlayer::WayThrough(engine::Vec3 at, engine::Vec3 where,
                                                       engine::Vec3 then,
                                                       const std::vector<engine::Vec3>& way) const {
    auto corners = path_.Find(at, where);
    if (corners.empty() || FlatDistance(corners.back(), where) > kUseDistance) return std::nullopt;
    const float detour =
        PathFollower::Length(corners) + WayLength(where, then) - PathFollower::Length(way);
    return Detour{std::move(corners), detour};
}

void BotPlayer::TakeLockOnTheWay(engine::Vec3 at, Goal& notebook,
                                 std::vector<engine::Vec3>& way) const {
    const std::string name(kLockPickup);
    // Only the story's hunters are worth locking out.
    if (!(FirstRound() || RoundTwo())) return;
    if (!Holds("") || picked_.contains(name) || Skipped(name)) return;
    const engine::GameObject* lock = context_.world.Find(kLockPickup);
    if (lock == nullptr || !lock->activeInHierarchy()) return;
    const engine::Vec3 where = lock->transform().position();
    auto through = WayThrough(at, where, notebook.where, way);
    if (!through || through->detour > kLockDetour) return;
    notebook = {Goal::Kind::Pickup, name, where};
    way = std::move(through->corners);
}

std::string_view BotPlayer::HeldOnSight(engine::Vec3 at,
                                        const std::vector<engine::Vec3>& corners) const {
    // In the finale the principal's race alone decides the way (measured).
    if (!FirstRound() && !RoundTwo()) return {};
    const float speed = running_ ? kRunSpeed : kWalkSpeed;
    const float height = at.y + kSightRaise;
    const auto sees = [this, height](engine::Vec3 from, engine::Vec3 to) {
        return senses_.LineClear(from, engine::Vec3{to.x, height, to.z});
    };
    const auto caught = [&](std::string_view name, const SightRace::Chaser& chaser, double fresh) {
        const auto known = threats_.find(std::string(name));
        if (known == threats_.end() || Now() - known->second.when > fresh) return false;
        const engine::Vec3 eye = known->second.at + engine::Vec3{0.0f, kSightRaise, 0.0f};
        return SightRace::Caught(chaser, eye, corners, speed, sees);
    };
    if (Now() >= toySpinsUntil_ && Now() >= bootsUntil_ &&
        caught(kZurudUduve, SightRace::kZurudUduve, kToyFresh))
        return kZurudUduve;
    if (Now() >= ropeRestsUntil_ && caught(kVureruvi, kVureruviRace, kVureruviFresh))
        return kVureruvi;
    return {};
}

bool BotPlayer::WayTurnsIntoHold(engine::Vec3 at) {
    if (Now() < sightCheckAt_ || goal_.kind == Goal::Kind::None) return false;
    sightCheckAt_ = Now() + kSightCheck;
    const std::string_view by = HeldOnSight(at, path_.Find(at, goal_.where));
    const bool turned = !by.empty() && !heldOnSight_;
    heldOnSight_ = !by.empty();
    if (turned) Say("the way to " + goal_.name + " runs into " + Short(by) + ": choose again");
    return turned;
}

float BotPlayer::ThreatCost(const std::vector<engine::Vec3>& corners) const {
    float cost = 0.0f;
    for (const auto& [name, t] : threats_) {
        if (Now() - t.when > kThreatMemory) continue;
        if (name == kRunningTeacher && (TeacherGrading() || FirstRound())) continue;
        // Only the first stretch matters: by the time the bot is further on, the threat is too.
        float walked = 0.0f;
        for (std::size_t i = 1; i < corners.size() && walked < 60.0f; ++i) {
            if (FlatDistanceToSegment(corners[i - 1], corners[i], t.at) < Margin(name)) {
                cost += kThreatPenalty;
                break;
            }
            walked += FlatDistance(corners[i - 1], corners[i]);
        }
    }
    return cost;
}

void BotPlayer::ChooseGoal(engine::Vec3 at, const std::string& why) {
    replanAt_ = Now() + (RoundTwo() ? kChaseReplan : kReplan);
    std::vector<Goal> goals = Candidates();
    if (goals.empty() && mode_ == "endless") {
        // Every notebook used: start the round again, the used ones stand up in time.
        usedFirst_.clear();
        goals = Candidates();
    }
    // When every way passes someone, a hall point with a clear way is the place to be; not
    // while the running teacher follows the bot wherever it waits and only a notebook sends it
    // away, nor when the chase's hunters come to any place.
    const bool hunted = mode_ == "story" && notebooks_ >= game::rules::storyNotebooks;
    for (int i = 0; i < kHallPoints && !FirstRound() && !hunted; ++i) {
        const std::string name = "WanderPoint_" + std::to_string(i);
        if (const engine::GameObject* point = context_.world.Find(name))
            goals.push_back({Goal::Kind::Refuge, name, point->transform().position()});
    }
    const std::string planned = PlannedNotebook(at);
    // The seventh schoolwork starts the finale where it is taken: a notebook costs what its
    // round of the exits walks more than the shortest one.
    const bool lastWork = hunted && schoolWorks_ == game::rules::storyNotebooks - 1;
    float shortestFinale = 1e9f;
    // Before it, a notebook or an item costs what the best way on from it races worse than the
    // best notebook's: the look ahead ranks them, it does not make the sodas cheaper.
    std::map<std::string, float> wayOn;
    float bestWayOn = 1e9f;
    for (const Goal& g : goals) {
        if (hunted && !lastWork && Item(g)) {
            // An item is judged by the way on from it, as a notebook is.
            wayOn[g.name] = LookAheadCost(g, path_.Find(at, g.where), goals);
            continue;
        }
        if (g.kind != Goal::Kind::Notebook) continue;
        if (lastWork) shortestFinale = std::min(shortestFinale, FinaleFrom(g));
        if (hunted && !lastWork) {
            // The one at hand takes no time: the way on from it is the way on from here.
            const float cost = FlatDistance(at, g.where) < kUseDistance
                                   ? 0.0f
                                   : LookAheadCost(g, path_.Find(at, g.where), goals);
            wayOn[g.name] = cost;
            bestWayOn = std::min(bestWayOn, cost);
        }
    }
    Goal best;
    std::vector<engine::Vec3> bestPath;
    float bestCost = 1e9f;
    // Shut in (a closed door the mesh counts as a wall), the way that ends nearest its goal
    // leads to the door, which opens.
    Goal nearest;
    std::vector<engine::Vec3> nearestPath;
    float nearestShort = 1e9f;
    BullyToll::Way bestPast;
    for (const Goal& g : goals) {
        auto corners = path_.Find(at, g.where);
        if (corners.empty()) continue;
        // A path that ends short of its place does not reach it.
        if (const float shortBy = FlatDistance(corners.back(), g.where); shortBy > 8.0f) {
            if (g.kind != Goal::Kind::Refuge && shortBy < nearestShort) {
                nearestShort = shortBy;
                nearest = g;
                nearestPath = std::move(corners);
            }
            continue;
        }
        BullyToll::Way past = PastTheBully(g, std::move(corners));
        corners = std::move(past.corners);
        float bonus = 0.0f;
        for (const WantedItem& item : kWantedItems) {
            if (g.kind == Goal::Kind::Pickup && item.pickup == g.name) bonus = item.bonus;
        }
        if (g.kind == Goal::Kind::Machine) bonus = kMachineBonus;
        float after = 0.0f;
        if (g.kind == Goal::Kind::Exit) after = RestOfEscape(g, goals);
        if (g.kind == Goal::Kind::Notebook && lastWork) after = FinaleFrom(g) - shortestFinale;
        if (const auto on = wayOn.find(g.name); on != wayOn.end() && bestWayOn < 1e9f)
            after = kLookAheadWeight * (on->second - bestWayOn);
        // The goal it walks to keeps an edge, so two near-equal ones do not take turns.
        const float keep = g.name == goal_.name ? (RoundTwo() ? kChaseKeepGoal : kKeepGoal) : 0.0f;
        const float threat =
            ThreatCost(corners) + (HeldOnSight(at, corners).empty() ? 0.0f : kThreatPenalty);
        // A refuge is only worth it when it is clear and the goals are not.
        if (g.kind == Goal::Kind::Refuge && (threat > 0.0f || FlatDistance(at, g.where) < 15.0f))
            continue;
        const bool offPlan =
            !planned.empty() && g.kind == Goal::Kind::Notebook && g.name != planned;
        const float cost = PathFollower::Length(corners) + after + threat + RaceCost(g, corners) -
                           bonus - keep + (g.kind == Goal::Kind::Refuge ? kRefugeCost : 0.0f) +
                           (offPlan ? kOffPlan : 0.0f) + past.toll;
        if (cost < bestCost) {
            bestCost = cost;
            best = g;
            bestPath = std::move(corners);
            bestPast = {{}, past.pass, past.toll};
        }
    }
    if (best.kind == Goal::Kind::Notebook) GoRoundForLead(at, best, bestPath);
    if (best.kind == Goal::Kind::Exit || best.kind == Goal::Kind::Leave)
        TakeItemOnTheWay(at, best, bestPath);
    if (best.kind == Goal::Kind::Notebook) TakeLockOnTheWay(at, best, bestPath);
    if (best.kind == Goal::Kind::None && nearest.kind != Goal::Kind::None &&
        PathFollower::Length(nearestPath) > 2.0f) {
        best = nearest;
        bestPath = std::move(nearestPath);
    }
    if (best.kind == Goal::Kind::None) {
        path_.Clear();
        goal_ = best;
        Say("nothing to walk to from " + Place(at) + ": step back and look again");
        unstickUntil_ = Now() + 0.4;
        replanAt_ = unstickUntil_;
        return;
    }
    SayBullyPass(bestPast);
    const bool changed = best.name != goal_.name;
    goal_ = best;
    if (goal_.kind == Goal::Kind::Leave) leaving_ = true;
    path_.Follow(std::move(bestPath));
    if (!changed && why.empty()) return;
    std::string line;
    switch (goal_.kind) {
        case Goal::Kind::Notebook:
            line = "walk to " + goal_.name;
            break;
        case Goal::Kind::Machine:
            line = "walk to buy a soda at " + goal_.name;
            break;
        case Goal::Kind::Pickup:
            line = "walk to pick up " + goal_.name;
            break;
        case Goal::Kind::Refuge:
            line = "keep away: walk to the hall at " + Place(goal_.where);
            break;
        case Goal::Kind::Exit:
            line = "walk to exit " + goal_.name;
            break;
        case Goal::Kind::Leave:
            line = "walk out of the main exit";
            break;
        default:
            line = "walk to " + Place(goal_.where);
            break;
    }
    Say(line + (why.empty() ? "" : " (" + why + ")"));
}

void BotPlayer::GoRoundForLead(engine::Vec3 at, const Goal& notebook,
                               std::vector<engine::Vec3>& way) {
    namespace rules = game::rules;
    // The seventh notebook sends the running teacher nowhere: it follows the bot into the room
    // as a hunter does. The seventh schoolwork starts the finale: its way is the finale's
    // round's. One at hand takes no time.
    const bool seventh = FirstRound() && notebooks_ + 1 == rules::storyNotebooks;
    if ((!RoundTwo() && !seventh) || schoolWorks_ >= rules::storyNotebooks - 1 ||
        FlatDistance(at, notebook.where) < kUseDistance || way.empty())
        return;
    std::vector<TrailRace::Hunter> hunters;
    if (seventh) {
        const auto teacher = TeacherAfterMe();
        if (!teacher) return;
        std::vector<engine::Vec3> route = path_.Find(*teacher, at);
        if (route.size() < 2) route = {*teacher};
        hunters.push_back(
            {kTeacherFirstPace + kTeacherPaceUp * static_cast<float>(sends_), std::move(route)});
    }
    for (const HunterModel::Hunter& h : hunters_.Hunters()) {
        std::vector<engine::Vec3> route = hunters_.Route(h.name);
        if (route.size() < 2) route = {h.at};
        hunters.push_back({h.speed, std::move(route)});
    }
    if (hunters.empty()) return;
    TrailRace::Setup setup;
    setup.pace.runSpeed = rules::restoredRunSpeed;
    setup.pace.walkSpeed = rules::restoredWalkSpeed;
    setup.pace.runFor = static_cast<float>(stamina_) * kRunPerStamina;
    setup.useReach = kUseDistance;
    setup.stay = kNotebookStay;
    const float straight = TrailRace::Lead(way, hunters, setup);
    int bestVia = -1;
    float bestLead = straight + kRoundGain;
    std::vector<engine::Vec3> bestWay;
    for (std::size_t i = 0; i < hallPoints_.size(); ++i) {
        auto& on = hallLegs_[{static_cast<int>(i), notebook.name}];
        if (on.empty()) on = path_.Find(hallPoints_[i], notebook.where);
        if (on.empty() || FlatDistance(on.back(), notebook.where) > 8.0f) continue;
        std::vector<engine::Vec3> corners = path_.Find(at, hallPoints_[i]);
        if (corners.empty()) continue;
        corners.insert(corners.end(), on.begin() + 1, on.end());
        // The way round walked keeps an edge, so the bot does not turn to and fro.
        const float lead =
            TrailRace::Lead(corners, hunters, setup) +
            (static_cast<int>(i) == roundVia_ && notebook.name == goal_.name ? kKeepRound : 0.0f);
        // The hunters' model knows nobody else.
        if (lead <= bestLead || ThreatCost(corners) > 0.0f || !HeldOnSight(at, corners).empty())
            continue;
        bestLead = lead;
        bestVia = static_cast<int>(i);
        bestWay = std::move(corners);
    }
    if (bestVia >= 0 && (bestVia != roundVia_ || notebook.name != goal_.name)) {
        Say("go round by the hall at " + Place(hallPoints_[static_cast<std::size_t>(bestVia)]) +
            " to " + notebook.name + ": " + LeadText(bestLead) + " s of lead there, " +
            LeadText(straight) + " straight");
    }
    roundVia_ = bestVia;
    if (bestVia >= 0) way = std::move(bestWay);
}

float BotPlayer::WayLength(engine::Vec3 from, engine::Vec3 to) const {
    const auto corners = path_.Find(from, to);
    if (corners.empty() || FlatDistance(corners.back(), to) > 8.0f)
        return FlatDistance(from, to) * kDetour;
    return PathFollower::Length(corners);
}

void BotPlayer::SendTeacher(engine::Vec3 where) {
    const double now = Now();
    float away = kTeacherEarshot;
    if (now < teacherAtPaper_) {
        // Still on its way to the last paper: it turns to the new one from there.
        away = static_cast<float>(teacherAtPaper_ - now) * kTeacherToPaper +
               WayLength(lastPaper_, where);
    } else if (now < teacherFreeAt_) {
        // Grading the last paper: this one does not send it.
        return;
    } else if (const auto teacher = threats_.find(std::string(kRunningTeacher));
               teacher != threats_.end() && now - teacher->second.when < kFreshHearing) {
        away = FlatDistance(teacher->second.at, where);
    }
    teacherAtPaper_ = now + away / kTeacherToPaper;
    teacherFreeAt_ = teacherAtPaper_ + kGradingSeconds;
    lastPaper_ = where;
    ++sends_;
}

RoutePlanner::Teacher BotPlayer::TeacherPace(engine::Vec3 at) const {
    RoutePlanner::Teacher t;
    t.used = notebooks_;
    t.sends = sends_;
    const double now = Now();
    if (now < teacherFreeAt_) {
        t.lead = static_cast<float>(teacherFreeAt_ - now);
        t.toPaper = static_cast<float>(std::max(0.0, teacherAtPaper_ - now));
        t.behind = WayLength(lastPaper_, at);
        return t;
    }
    if (const auto teacher = threats_.find(std::string(kRunningTeacher));
        teacher != threats_.end() && now - teacher->second.when < kFreshHearing) {
        t.behind = WayLength(teacher->second.at, at);
        return t;
    }
    // Unheard: reckoned from where it set off after the bot, at its pace since.
    const bool first = notebooks_ == 0;
    const engine::Vec3 from = first ? kTeacherStart : lastPaper_;
    const double since = now - (first ? schoolStart_ : teacherFreeAt_);
    const float pace = kTeacherFirstPace + kTeacherPaceUp * static_cast<float>(sends_);
    t.behind = std::max(kNearestReckoned, WayLength(from, at) - pace * static_cast<float>(since));
    return t;
}

std::string BotPlayer::PlannedNotebook(engine::Vec3 at) {
    if (!FirstRound()) return "";
    const RoutePlanner::Teacher pace = TeacherPace(at);
    // Where the teacher is, or will set off from, tells which ways lead back to it.
    std::optional<engine::Vec3> teacherAt;
    if (Now() < teacherFreeAt_) {
        teacherAt = lastPaper_;
    } else if (const auto teacher = threats_.find(std::string(kRunningTeacher));
               notebooks_ > 0 && teacher != threats_.end() &&
               Now() - teacher->second.when < kThreatMemory) {
        teacherAt = teacher->second.at;
    }
    const float speed = stamina_ > 0.0 ? kRunSpeed : kWalkSpeed;
    const float teacherPace = kTeacherFirstPace + kTeacherPaceUp * static_cast<float>(sends_);
    std::vector<RoutePlanner::Stop> left;
    for (const Goal& g : Candidates()) {
        if (g.kind != Goal::Kind::Notebook) continue;
        RoutePlanner::Stop stop{g.name, g.where};
        if (teacherAt) {
            stop.headOn = RoutePlanner::HeadOn(path_.Find(at, g.where), *teacherAt, pace.lead,
                                               teacherPace, speed);
        }
        left.push_back(stop);
    }
    const auto plan = RoutePlanner::Plan(
        at, left, pace, [this](engine::Vec3 from, engine::Vec3 to) { return WayLength(from, to); },
        goal_.kind == Goal::Kind::Notebook ? goal_.name : "");
    if (plan.order.empty()) return "";
    if (plan.order != plannedOrder_) {
        plannedOrder_ = plan.order;
        std::string line = "plan";
        for (const std::string& name : plan.order) line += " " + name.substr(name.find('_') + 1);
        Say(line + " (the teacher " + engine::NumberText(std::round(plan.closest)) +
            " behind at the closest)");
    }
    return plan.order.front();
}

void BotPlayer::DecideRunning(engine::Vec3 at) {
    const auto threat = NearestThreat(at, kRunFrom);
    const bool story = mode_ == "story";
    // From the seventh notebook the principal hunts the player wherever it is, faster than a
    // walk, and every schoolwork fills the stamina again: no stamina is worth keeping.
    const bool chase = story && notebooks_ >= game::rules::storyNotebooks;
    // Between papers the running teacher follows the player wherever it is, unseen and
    // unheard; every task fills the stamina again, so the way to the next one is run. While it
    // grades the last paper it is harmless. From the seventh notebook it grades no more and
    // runs after the player for good, and each schoolwork fills the stamina.
    // Its steps are heard a hundred units off: farther than that, or far behind, it can wait,
    // and the stamina is kept for when it comes near.
    const auto teacher = threats_.find(std::string(kRunningTeacher));
    const bool near = teacher != threats_.end() && Now() - teacher->second.when < kThreatMemory &&
                      FlatDistance(at, teacher->second.at) < kTeacherNear;
    // In the first round the reckoning says when it follows again, heard or not.
    const bool reckoned = FirstRound() && Now() >= teacherFreeAt_;
    // The stamina the rest of the way to a notebook takes is filled again there: run it.
    const bool lastStretch = FirstRound() && goal_.kind == Goal::Kind::Notebook &&
                             path_.Remaining(at) < kRunSpeed * stamina_ / kStaminaRate;
    const bool followed = notebooks_ > 0 && !TeacherGrading() && (near || reckoned);
    const bool hunted = followed || lastStretch;
    const bool want = (threat.has_value() || chase || hunted) && stamina_ > 0.0;
    if (want && !running_) {
        Say(threat
                ? "run from " + Short(threat->first) + " " +
                      engine::NumberText(std::round(FlatDistance(at, threat->second.at))) + " away"
            : followed ? "run: the running teacher is after me"
            : hunted   ? "run: the stamina lasts to " + goal_.name
                       : "run from the hunters");
    }
    running_ = want;
    controls_.Hold("Run", running_);
}

void BotPlayer::Face(const Percept& p, engine::Vec3 at, engine::Vec3 target) {
    controls_.Turn(TurnBetween(p.yaw, YawTowards(at, target)), sensitivity_);
}

void BotPlayer::Walk(const Percept& p, engine::Vec3 at) {
    if (Now() < unstickUntil_) {
        controls_.Turn(0.0f, sensitivity_);
        controls_.Forward(-1.0f);
        controls_.Strafe(1.0f);
        return;
    }
    controls_.Strafe(Sidestep(p));
    const auto corner = path_.Next(at);
    if (!corner) {
        controls_.Forward(0.0f);
        controls_.Turn(0.0f, sensitivity_);
        if (goal_.kind == Goal::Kind::Exit && FlatDistance(at, goal_.where) < kExitReach) {
            exits_.insert(goal_.name);
            ++exitsReached_;
            Say("reached exit " + goal_.name + " (" + std::to_string(exitsReached_) + " of 3)");
        }
        replanAt_ = 0.0;
        return;
    }
    const float turn = TurnBetween(p.yaw, YawTowards(at, *corner));
    controls_.Turn(turn, sensitivity_);
    controls_.Forward(std::abs(turn) < 60.0f ? 1.0f : 0.0f);
    if (goal_.kind == Goal::Kind::Exit && FlatDistance(at, goal_.where) < kExitReach) {
        exits_.insert(goal_.name);
        ++exitsReached_;
        Say("reached exit " + goal_.name + " (" + std::to_string(exitsReached_) + " of 3)");
        replanAt_ = 0.0;
    }
    // Off a spell's line the bot keeps stepping away from it: a roamer waits.
    if (DodgeThrow(p, at, *corner)) return;
    if (!offTheLine_ && Evade(p, at, *corner)) return;
    // A closed classroom door in the way to the next corner: open it as a person does,
    // looking at it. A door beyond the corner is none of the walk's business.
    const bool inTheWay = p.centreDistance < FlatDistance(at, *corner) + 1.0f;
    if (p.centreTag == "Door" && p.centreDistance < 8.0f && inTheWay && Now() >= pressAt_) {
        Say("open " + p.centreName);
        controls_.Press("Fire1");
        pressAt_ = Now() + 1.0;
    }
}

bool BotPlayer::CarriesAnything() const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [](const std::string& item) { return !item.empty(); });
}

bool BotPlayer::Holds(std::string_view item) const {
    return std::find(slots_.begin(), slots_.end(), item) != slots_.end();
}

void BotPlayer::Stow(std::string_view item) {
    if (const auto slot = std::find(slots_.begin(), slots_.end(), ""); slot != slots_.end())
        *slot = std::string(item);
}

bool BotPlayer::UseItem(std::string_view item) {
    const auto slot = std::find(slots_.begin(), slots_.end(), item);
    if (slot == slots_.end()) return false;
    const auto index = static_cast<std::size_t>(slot - slots_.begin());
    steps_.push_back({BotStep::Kind::Press, std::to_string(index + 1)});
    steps_.push_back({BotStep::Kind::Press, "Use Item"});
    *slot = "";
    return true;
}

void BotPlayer::WatchBully(const Percept& p) {
    const auto clear = [this](engine::Vec3 from, engine::Vec3 to) {
        return senses_.LineClear(from, to);
    };
    const BullyWatch::Event event = bully_.Watch(p, Now(), clear);
    const bool carries = CarriesAnything();
    // Its thanks says it took something, its no to pockets the bot thought full that they are
    // empty: either way the bot reads them.
    if (event == BullyWatch::Event::None || (event == BullyWatch::Event::Refused && !carries))
        return;
    Say(event == BullyWatch::Event::Thanked ? "the bully thanks me: read the slots"
                                            : "the bully says no: read the slots");
    slotsAtReading_ = slots_;
    slotReader_.Start();
}

void BotPlayer::ReadSlots(const Percept& p) {
    if (const auto key = slotReader_.Step(p, context_.time.frameCount())) controls_.Press(*key);
    const auto read = slotReader_.Done();
    if (!read) return;
    if (slots_ != slotsAtReading_) {
        // Something went in or out meanwhile: read them afresh.
        slotsAtReading_ = slots_;
        slotReader_.Start();
        return;
    }
    std::string took;
    std::string held;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i].empty() && (*read)[i].empty())
            took += (took.empty() ? "" : ", ") + slots_[i];
        held += (i == 0 ? "" : ", ") + ((*read)[i].empty() ? std::string("nothing") : (*read)[i]);
    }
    Say("the slots hold " + held + (took.empty() ? "" : " (gone: " + took + ")"));
    if (*read != slots_) replanAt_ = 0.0;
    slots_ = *read;
}

BullyToll::Worths BotPlayer::ItemWorths() const {
    // As the planner weighs them as detours: the soda, and the quarter that buys one, are for
    // story mode's hunters, and in the finale a soda is worth the way it may add.
    const bool story = mode_ == "story";
    const bool finale = story && schoolWorks_ >= game::rules::storyNotebooks;
    BullyToll::Worths worths;
    for (const WantedItem& item : kWantedItems)
        worths[std::string(item.name)] = item.chase && !story ? 0.0f : item.bonus;
    worths[std::string(kQuarter)] = story && !finale ? kMachineBonus : 0.0f;
    if (finale) worths[std::string(kZerur)] = kOnTheWay;
    return worths;
}

BullyToll::Way BotPlayer::PastTheBully(const Goal& goal, std::vector<engine::Vec3> corners) const {
    const std::optional<engine::Vec3>& bully = bully_.standing();
    if (!bully) return {std::move(corners)};
    const auto find = [this](engine::Vec3 from, engine::Vec3 to) { return path_.Find(from, to); };
    return BullyToll::Choose(goal.where, std::move(corners), *bully,
                             BullyToll::Toll(slots_, ItemWorths()), hallPoints_, find);
}

void BotPlayer::SayBullyPass(const BullyToll::Way& way) {
    const std::optional<engine::Vec3>& bully = bully_.standing();
    if (!bully || way.pass == BullyToll::Pass::Clear) {
        bullyPass_.clear();
        return;
    }
    const bool empty = !CarriesAnything();
    const std::string line =
        way.pass == BullyToll::Pass::GoesRound ? "go round the bully at " + Place(*bully)
        : empty ? "squeeze past the bully at " + Place(*bully) + ": nothing to pay"
                : "pay the bully at " + Place(*bully) + ": the way round is longer than the " +
                      engine::NumberText(std::round(way.toll)) + " it takes";
    if (line == bullyPass_) return;
    bullyPass_ = line;
    Say(line);
}

bool BotPlayer::Evade(const Percept& p, engine::Vec3 at, engine::Vec3 corner) {
    const engine::Vec3 toward{corner.x - at.x, 0.0f, corner.z - at.z};
    const float length = glm::length(toward);
    const engine::Vec3 want = length > 0.0f ? toward / length : engine::Vec3{0.0f};
    const auto room = [&](engine::Vec3 from, engine::Vec3 direction, float limit) {
        const engine::Vec3 origin{from.x, p.eye.y - kRoomBelowEye, from.z};
        const auto hit =
            context_.physics->Raycast(origin, direction, limit + kBodyRadius,
                                      engine::kDefaultRaycastLayers, engine::QueryTriggers::Ignore);
        return hit ? std::max(0.0f, hit->distance - kBodyRadius) : limit;
    };
    const bool canRun = stamina_ > 0.0;
    const auto move = avoidance_.Evade(at, want, running_, canRun, Now(), room);
    if (!move) {
        // Past it: the way from here may differ from the one it left.
        if (evading_) replanAt_ = 0.0;
        evading_ = false;
        return false;
    }
    if (!evading_) {
        Say("keep away from " + Short(move->from) + " " +
            engine::NumberText(std::round(FlatDistance(at, move->threat))) + " away");
    }
    evading_ = true;
    // It watches the one it keeps away from, and steps relative to that view.
    const float yaw = YawTowards(at, move->threat);
    controls_.Turn(TurnBetween(p.yaw, yaw), sensitivity_);
    const float heading = glm::radians(yaw);
    const engine::Vec3 forward{std::sin(heading), 0.0f, std::cos(heading)};
    const engine::Vec3 right{std::cos(heading), 0.0f, -std::sin(heading)};
    controls_.Forward(glm::dot(move->direction, forward));
    controls_.Strafe(glm::dot(move->direction, right));
    if (move->run && !running_) {
        running_ = true;
        controls_.Hold("Run", true);
    }
    return true;
}

bool BotPlayer::BreakTheHug(const Percept& p, engine::Vec3 at, double dt) {
    if (!Holds(kScissors) && !Holds(kBoots)) return false;
    const Sighting* zurud = p.Seen(kZurudUduve);
    if (zurud == nullptr) return false;
    // Carried faster than a run with it at the bot's side, the bot is in its hug. Only then:
    // one driving at the bot may still turn away, and the scissors also cut the rope.
    const bool hugged = dt > 0.0 && zurud->distance < kHugSide &&
                        FlatDistance(at, lastPosition_) > kCarriedSpeed * dt;
    if (!hugged) return false;
    // The boots first: they need no aim and end the carry at once, and the scissors also cut
    // the rope.
    if (UseItem(kBoots)) {
        bootsUntil_ = Now() + game::rules::bootsSeconds;
        Say("put the boots on in Zurud Uduve's hug");
        return true;
    }
    if (!Holds(kScissors)) return false;
    controls_.Forward(0.0f);
    controls_.Strafe(0.0f);
    Face(p, at, zurud->position);
    if (p.centreName == kZurudUduve && UseItem(kScissors)) {
        toySpinsUntil_ = Now() + game::rules::scissorsSpinSeconds;
        Say("cut Zurud Uduve loose with the scissors " +
            engine::NumberText(std::round(zurud->distance)) + " away");
    }
    return true;
}

void BotPlayer::HearThrow(const Percept& p, engine::Vec3 at) {
    // The spell flies straight at where the player stood when it left the hand: a few units
    // across its line, and it passes. The throw is heard, the spell often seen too late.
    const Hearing* thrown = nullptr;
    for (const Hearing& h : p.heard) {
        if (h.source == kMagicStudent && h.FirstClip() == kThrowSound) thrown = &h;
    }
    if (thrown == nullptr || Now() - throwHeard_ < kThrowEcho) return;
    throwHeard_ = Now();
    const float distance = FlatDistance(thrown->position, at);
    if (distance > kThrowReach ||
        !senses_.LineClear(thrown->position + engine::Vec3{0.0f, kSpellHeight, 0.0f}, p.eye))
        return;
    spell_.Thrown(thrown->position, at, Now());
    const engine::Vec3 line{at.x - thrown->position.x, 0.0f, at.z - thrown->position.z};
    const engine::Vec3 across = glm::normalize(engine::Vec3{-line.z, 0.0f, line.x});
    const auto room = [&](engine::Vec3 side) {
        const auto hit = context_.physics->Raycast(p.eye, side, 10.0f);
        return hit ? hit->distance : 10.0f;
    };
    spellSide_ = room(across) >= room(-across) ? across : -across;
    Say("step aside from the magic student's throw " + engine::NumberText(std::round(distance)) +
        " away");
}

bool BotPlayer::DodgeThrow(const Percept& p, engine::Vec3 at, engine::Vec3 corner) {
    // Off the line until the spell is past: walking away from the thrower, that takes long.
    offTheLine_ = spell_.Coming(at, Now()) && std::abs(spell_.Offset(at)) < SpellLine::kClear;
    if (!offTheLine_) return false;
    spellSide_ = spell_.Away(at, spellSide_);
    const engine::Vec3 toCorner{corner.x - at.x, 0.0f, corner.z - at.z};
    const float length = glm::length(toCorner);
    // Walking on across its line already carries the bot out of the way.
    if (length > 0.0f && glm::dot(toCorner / length, spellSide_) > kAcrossTheLine) return false;
    // It keeps its view and steps relative to it.
    controls_.Turn(0.0f, sensitivity_);
    const float heading = glm::radians(p.yaw);
    const engine::Vec3 forward{std::sin(heading), 0.0f, std::cos(heading)};
    const engine::Vec3 right{std::cos(heading), 0.0f, -std::sin(heading)};
    controls_.Forward(glm::dot(spellSide_, forward));
    controls_.Strafe(glm::dot(spellSide_, right));
    return true;
}

float BotPlayer::Sidestep(const Percept& p) {
    // Zurud Uduve drives straight at a player it sees and cannot turn while it drives, and the
    // magic student's spell flies straight: one step off the line lets either pass. The others
    // steer; the way round them is the path's business.
    if (Now() < dodgeUntil_) return dodge_;
    const Sighting* coming = nullptr;
    for (const std::string_view name : {kZurudUduve, kSpell}) {
        const Sighting* s = p.Seen(name);
        float& was = lastDistance_[std::string(name)];
        const float before = was > 0.0f ? was : 1e9f;
        was = s != nullptr ? s->distance : 0.0f;
        if (s != nullptr && s->distance < kDodgeRange && s->distance < before) coming = s;
    }
    if (coming == nullptr || (coming->name == kZurudUduve && Now() < dodgeAgain_)) return 0.0f;
    // Off its line, to whichever side has room.
    dodge_ = RoomierSide(p, kSideRoom);
    dodgeUntil_ = Now() + 0.8;
    if (coming->name == kZurudUduve) dodgeAgain_ = Now() + 2.0;
    Say("step aside from " + Short(coming->name) + " " +
        engine::NumberText(std::round(coming->distance)) + " away");
    return dodge_;
}

float BotPlayer::RoomierSide(const Percept& p, float reach) const {
    const float heading = glm::radians(p.yaw);
    const engine::Vec3 right{std::cos(heading), 0.0f, -std::sin(heading)};
    const auto room = [&](engine::Vec3 side) {
        const auto hit = context_.physics->Raycast(p.eye, side, reach);
        return hit ? hit->distance : reach;
    };
    return room(right) >= room(-right) ? 1.0f : -1.0f;
}

void BotPlayer::BuySoda() {
    if (!UseItem(kQuarter)) return;
    // The soda goes into the first empty slot, the quarter's own unless one before it was empty.
    Stow(kZerur);
    picked_.insert(goal_.name);
    Say("buy a soda at " + goal_.name);
    replanAt_ = 0.0;
}

bool BotPlayer::LockDoorBehind(const Percept& p, engine::Vec3 at) {
    if (!(FirstRound() || RoundTwo()) || !Holds(kDoorLock)) {
        lockDoor_.reset();
        return false;
    }
    if (!lockDoor_) {
        if (Now() < lockCheckAt_) return false;
        lockCheckAt_ = Now() + kLockCheckEvery;
        // The hunters' ways are found only with a door in reach.
        if (!DoorLock::AnyInReach(at, SwingingDoors())) return false;
        lockDoor_ = DoorLock::Behind(at, SwingingDoors(), path_.Ahead(), HunterWays(at));
        if (!lockDoor_) return false;
        lockUntil_ = Now() + kLockTry;
        lockLooking_ = false;
        Say("lock " + lockDoor_->name + " behind me");
    }
    if (Now() > lockUntil_) {
        lockDoor_.reset();
        return false;
    }
    // The lock goes where the view looks: the back to the door, the view behind on it. The
    // view of this frame is the one the frame before asked for.
    const float yaw = YawTowards(at, lockDoor_->at) + 180.0f;
    controls_.Turn(TurnBetween(p.yaw, yaw), sensitivity_);
    controls_.Hold("Look Behind", true);
    controls_.Forward(1.0f);
    if (lockLooking_ && p.centreName == lockDoor_->name && UseItem(kDoorLock)) lockDoor_.reset();
    lockLooking_ = true;
    return true;
}

const std::vector<DoorLock::Door>& BotPlayer::SwingingDoors() {
    if (swingingDoors_.empty()) {
        for (const engine::GameObject* object : context_.world.Objects()) {
            if (object->tag == "SwingingDoor")
                swingingDoors_.push_back({object->name, object->transform().position()});
        }
    }
    return swingingDoors_;
}

std::vector<std::vector<engine::Vec3>> BotPlayer::HunterWays(engine::Vec3 at) const {
    std::vector<std::vector<engine::Vec3>> ways;
    const auto wayFrom = [&](engine::Vec3 from) {
        std::vector<engine::Vec3> way{from};
        const auto corners = path_.Find(from, at);
        way.insert(way.end(), corners.begin(), corners.end());
        ways.push_back(std::move(way));
    };
    if (FirstRound()) {
        // The running teacher follows the bot's every step, once it is heard after it.
        if (const auto teacher = TeacherAfterMe()) wayFrom(*teacher);
        return ways;
    }
    for (const HunterModel::Hunter& hunter : hunters_.Hunters()) wayFrom(hunter.at);
    return ways;
}

bool BotPlayer::SprayHunter(const Percept& p, engine::Vec3 at) {
    const bool hunted = mode_ == "story" && notebooks_ >= game::rules::storyNotebooks;
    const bool armed = Holds(kZerur);
    // The view of this frame is the one the last frame's glance asked for.
    const bool behind = rear_.lookedBehind();
    const Sighting* target =
        hunted && armed && Now() >= sprayAgain_ ? SprayTarget(p, at, behind) : nullptr;
    // Glances back, with a soda, while on its way, not while it faces a notebook or a machine:
    // a frame's view behind costs the sight of what comes ahead.
    const bool onTheWay = !(UsesInPlace() && FlatDistance(at, goal_.where) < UseReach());
    const bool glance = rear_.LookBehind(Now(), hunted && armed && onTheWay);
    if (target == nullptr) {
        controls_.Hold("Look Behind", glance);
        return false;
    }
    // The spray flies where the view looks: turn the view straight at it (the back, when the
    // view is the one behind), never let go in between, until the soda is used.
    const float yaw = YawTowards(at, target->position) + (behind ? 180.0f : 0.0f);
    controls_.Turn(TurnBetween(p.yaw, yaw), sensitivity_);
    controls_.Hold("Look Behind", behind);
    UseItem(kZerur);
    sprayAgain_ = Now() + kSprayAgain;
    Say("spray the " + Short(target->name) + " " +
        engine::NumberText(std::round(target->distance)) + (behind ? " behind" : " ahead"));
    return true;
}

const Sighting* BotPlayer::SprayTarget(const Percept& p, engine::Vec3 at, bool behind) const {
    // In the finale the principal outruns the bot along the round of exits: only one that
    // follows it is worth a soda, pushed back along the bot's trail however short the hall.
    if (schoolWorks_ >= game::rules::storyNotebooks) {
        const Sighting* principal = behind ? p.Seen(kPrincipal) : nullptr;
        return principal != nullptr && principal->distance <= SprayAim::kRange ? principal
                                                                               : nullptr;
    }
    const std::vector<engine::Vec3> way = path_.Ahead();
    for (const std::string_view name : {kPrincipal, kRunningTeacher}) {
        const Sighting* s = p.Seen(name);
        if (s == nullptr || s->distance > SprayAim::kRange) continue;
        const float distance = FlatDistance(at, s->position);
        if (distance < 1e-3f) continue;
        const engine::Vec3 along{(s->position.x - at.x) / distance, 0.0f,
                                 (s->position.z - at.z) / distance};
        // The free run of floor beyond it, to the wall that stops the push.
        const engine::Vec3 from{s->position.x, p.eye.y, s->position.z};
        const auto wall =
            context_.physics->Raycast(from, along, kSprayPushLook, engine::kDefaultRaycastLayers,
                                      engine::QueryTriggers::Ignore);
        const float push = wall ? wall->distance : kSprayPushLook;
        // About to catch the bot, a hunter is worth a soda whatever the push: any is a lead.
        if (distance < kSprayLastResort || SprayAim::Worth(at, s->position, push, way)) return s;
    }
    return nullptr;
}

bool BotPlayer::AtHand(const Percept& p, engine::Vec3 at) const {
    if (FlatDistance(at, goal_.where) >= UseReach()) return false;
    // A pickup beyond a swinging door is near as the crow flies and out of reach: the view
    // meets the door. The way through it is walked on; in round two the old rule stands.
    if (goal_.kind != Goal::Kind::Pickup || !FirstRound()) return true;
    const engine::Vec3 toward = goal_.where - p.eye;
    const float distance = glm::length(toward);
    if (distance < 1e-3f) return true;
    const auto seen = context_.physics->Raycast(p.eye, toward / distance, distance);
    return !seen || seen->gameObject == nullptr || seen->gameObject->tag != "SwingingDoor";
}

bool BotPlayer::GrabOnTheRun(const Percept& p, engine::Vec3 at) {
    if (goal_.kind != Goal::Kind::Pickup || schoolWorks_ < game::rules::storyNotebooks)
        return false;
    if (!finaleSodas_.At(goal_.where) && goal_.name != kBarPickup) return false;
    if (PickupGone()) {
        TookPickup();
        goal_ = Goal{};
        return false;
    }
    const float distance = FlatDistance(at, goal_.where);
    if (distance >= kGrabReach) return false;
    if (distance < kGrabMissed) {
        Say("ran past " + goal_.name + " at " + Place(goal_.where));
        skipUntil_[goal_.name] = Now() + kPassedBy;
        goal_ = Goal{};
        replanAt_ = 0.0;
        return false;
    }
    // It lies on the way: aimed at, it is picked up without a stop.
    AimToGrab(p, at, goal_.name, goal_.where);
    return true;
}

void BotPlayer::AimToGrab(const Percept& p, engine::Vec3 at, const std::string& name,
                          engine::Vec3 where) {
    Face(p, at, where);
    controls_.Forward(1.0f);
    controls_.Strafe(0.0f);
    if (p.centreName == name && Now() >= pressAt_) {
        Say("grab " + name + " on the run");
        controls_.Press("Fire1");
        pressAt_ = Now() + kPressAgain;
    }
}

bool BotPlayer::GrabLockInPassing(const Percept& p, engine::Vec3 at) {
    const std::string name(kLockPickup);
    if (!(FirstRound() || RoundTwo()) || !Holds("") || picked_.contains(name)) return false;
    // A fixed thing: looked at only from within a pickup's reach of where it lay.
    if (!lockAt_ || FlatDistance(at, *lockAt_) > game::rules::pickupReach) return false;
    const engine::GameObject* lock = context_.world.Find(kLockPickup);
    if (lock == nullptr) return false;
    if (!lock->activeInHierarchy()) {
        // Nobody but the player picks things up; walked to, it is counted as the goal's.
        if (goal_.name == name) return false;
        picked_.insert(name);
        Stow(kDoorLock);
        Say("picked up " + name);
        return false;
    }
    const engine::Vec3 where = lock->transform().position();
    const float distance = FlatDistance(at, where);
    if (Skipped(name) || distance >= kGrabReach) return false;
    if (distance < kGrabMissed) {
        skipUntil_[name] = Now() + kPassedBy;
        return false;
    }
    const std::vector<engine::Vec3> way = path_.Ahead();
    if (way.empty() || distance < 1e-3f) return false;
    const engine::Vec3 on = way.front() - at;
    const float onLength = glm::length(engine::Vec3{on.x, 0.0f, on.z});
    const float along = (on.x * (where.x - at.x) + on.z * (where.z - at.z)) / distance;
    if (onLength < 1e-3f || along / onLength < kLockByTheWay) return false;
    AimToGrab(p, at, name, where);
    return true;
}

bool BotPlayer::PickupGone() const {
    // The finale's sodas share the halls' soda's name: each is known by its place.
    if (finaleSodas_.At(goal_.where)) return finaleSodas_.Gone(goal_.where);
    const engine::GameObject* pickup = context_.world.Find(goal_.name);
    return pickup == nullptr || !pickup->activeInHierarchy();
}

void BotPlayer::TookPickup() {
    // Gone from where it lay: it is in a slot now.
    picked_.insert(goal_.name);
    for (const WantedItem& item : kWantedItems) {
        if (item.pickup == goal_.name) Stow(item.name);
    }
    if (goal_.name == kLockPickup) Stow(kDoorLock);
    Say("picked up " + goal_.name +
        (finaleSodas_.At(goal_.where) ? " at " + Place(goal_.where) : std::string()));
    replanAt_ = 0.0;
}

bool BotPlayer::Skipped(const std::string& name) const {
    const auto skip = skipUntil_.find(name);
    return skip != skipUntil_.end() && Now() < skip->second;
}

float BotPlayer::UseReach() const {
    return goal_.kind == Goal::Kind::Machine ? MachineFront::kNear : kUseDistance;
}

engine::Vec3 BotPlayer::LookAt() const {
    // A machine's goal is the place in front of it: the bot faces the machine itself.
    if (goal_.kind == Goal::Kind::Machine) {
        if (const engine::GameObject* machine = context_.world.Find(goal_.name))
            return machine->transform().position();
    }
    return goal_.where;
}

bool BotPlayer::Item(const Goal& goal) {
    return goal.kind == Goal::Kind::Pickup || goal.kind == Goal::Kind::Machine;
}

bool BotPlayer::UsesInPlace() const {
    return goal_.kind == Goal::Kind::Notebook || goal_.kind == Goal::Kind::Pickup ||
           goal_.kind == Goal::Kind::Machine;
}

void BotPlayer::UseThing(const Percept& p, engine::Vec3 at) {
    controls_.Forward(0.0f);
    controls_.Strafe(0.0f);
    if (useStarted_ < 0.0) useStarted_ = Now();
    if (goal_.kind == Goal::Kind::Pickup) {
        if (PickupGone()) {
            TookPickup();
            return;
        }
    }
    const engine::Vec3 target = LookAt();
    Face(p, at, target);
    // Come up closer than this, the eye stands in the pickup's own volume, which the centre
    // ray does not meet from inside: a step back brings it into view.
    if (goal_.kind == Goal::Kind::Pickup && FlatDistance(at, target) < kPickupTooClose) {
        controls_.Forward(-1.0f);
        useStarted_ = Now();
        return;
    }
    if (goal_.kind == Goal::Kind::Notebook && TeacherWriting(p)) {
        // Used now, the notebook would not send it away: wait the grading out.
        Say("wait: the running teacher grades the last paper");
        useStarted_ = Now();
        return;
    }
    const float turn = TurnBetween(p.yaw, YawTowards(at, target));
    const bool aimed = std::abs(turn) < 3.0f && p.centreName == goal_.name;
    if (std::abs(turn) < 3.0f && !aimed && LookPast(p)) return;
    if (goal_.kind == Goal::Kind::Machine && aimed) {
        BuySoda();
        return;
    }
    if (goal_.kind != Goal::Kind::Machine && aimed && Now() >= pressAt_) {
        Say("use " + goal_.name);
        controls_.Press("Fire1");
        if (goal_.kind == Goal::Kind::Notebook) pressedNotebook_ = goal_.name;
        pressAt_ = Now() + 0.5;
    }
    if (Now() - useStarted_ > 4.0) {
        // Something stands between: leave this one for a while.
        Say("cannot reach " + goal_.name + " (the view hits " +
            (p.centreName.empty() ? std::string("nothing") : p.centreName) + ")");
        skipUntil_[goal_.name] = Now() + 20.0;
        useStarted_ = -1.0;
        ChooseGoal(at, "another one");
    }
}

bool BotPlayer::LookPast(const Percept& p) {
    // Somebody standing between: a step to the side with more room clears the view.
    if (!Dangerous(p.centreName)) {
        lookPastUntil_ = 0.0;
        return false;
    }
    if (Now() >= lookPastUntil_) {
        lookPastSide_ = RoomierSide(p, kSideRoom);
        lookPastUntil_ = Now() + kLookPastStep;
        Say("step round " + Short(p.centreName) + " in the view of " + goal_.name);
    }
    controls_.Strafe(lookPastSide_);
    return true;
}

void BotPlayer::CheckStuck(engine::Vec3 at) {
    const bool walking =
        goal_.kind != Goal::Kind::None && !path_.empty() &&
        !(goal_.kind == Goal::Kind::Notebook && FlatDistance(at, goal_.where) < kUseDistance);
    if (!walking || FlatDistance(at, lastPosition_) > 0.05f) {
        stuckSince_ = -1.0;
        return;
    }
    if (stuckSince_ < 0.0) stuckSince_ = Now();
    if (Now() - stuckSince_ < 1.0) return;
    stuckSince_ = -1.0;
    ++stuckCount_;
    Say("stuck at " + Place(at) + ": step aside and find the way again");
    controls_.Press("Fire1");
    unstickUntil_ = Now() + 0.4;
    if (stuckCount_ % 4 == 0 && goal_.kind == Goal::Kind::Notebook)
        skipUntil_[goal_.name] = Now() + 15.0;
    replanAt_ = unstickUntil_;
}

}  // namespace bot
