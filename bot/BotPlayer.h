#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bot/Avoidance.h"
#include "bot/BotStep.h"
#include "bot/BullyToll.h"
#include "bot/BullyWatch.h"
#include "bot/Controls.h"
#include "bot/DoorLock.h"
#include "bot/FinaleSodas.h"
#include "bot/HunterModel.h"
#include "bot/PathFollower.h"
#include "bot/Percept.h"
#include "bot/RearGuard.h"
#include "bot/RopeJumper.h"
#include "bot/RoutePlanner.h"
#include "bot/Senses.h"
#include "bot/SlotReader.h"
#include "bot/SpellLine.h"
#include "engine/app/Autopilot.h"

namespace engine {
class GameObject;
}

namespace bot {

/// The computer player: plays a game from the warning screen to the bus (or to the catch) with
/// what a person has, the view, the sounds, the screen's texts and the named inputs, and the
/// level's navigation mesh for finding its way. Prints one line per decision.
class BotPlayer : public engine::Autopilot {
public:
    explicit BotPlayer(const engine::AutopilotSetup& setup);

    void BeforeFrame() override;
    bool finished() const override { return finished_; }
    std::string Result() const override;

private:
    /// A place the bot walks to and what it does there.
    struct Goal {
        enum class Kind { None, Notebook, Pickup, Machine, Exit, Leave, Refuge };
        Kind kind = Kind::None;
        std::string name;
        engine::Vec3 where{0.0f};
    };
    /// What the bot knows of a character: where it was last seen or heard, and when.
    struct Threat {
        engine::Vec3 at{0.0f};
        double when = -1e9;
    };

    void Say(const std::string& line);
    void PlayMenus(const Percept& p);
    void PlaySchool(const Percept& p, engine::GameObject& self);
    bool AnswerOpenTask(const Percept& p);
    /// Waits out a detention in the office where the running teacher waits farthest round
    /// from the door, and walks to the door as the lock ends.
    void SitOutDetention(const Percept& p, engine::Vec3 at, int secondsLeft);
    /// The lock has just opened: opens the door and plans the way out in the next frame.
    void OpenOfficeDoor(const Percept& p, engine::Vec3 at);
    void ReadCounters(const Percept& p);
    void Remember(const Percept& p);
    /// Keeps the chase's hunters walking towards the bot between sightings.
    void TrackHunters(engine::Vec3 at, double dt);
    /// What a way costs for the hunters of the chase that could be on it before the bot [units].
    float RaceCost(const Goal& goal, const std::vector<engine::Vec3>& corners) const;
    /// What the best way on from a notebook or an item of the chase costs, through the next
    /// notebooks, with the hunters walked on while the bot gets there and works [units].
    float LookAheadCost(const Goal& goal, const std::vector<engine::Vec3>& corners,
                        const std::vector<Goal>& goals) const;
    /// How far the rest of the finale's round is from that exit: the other exits left, in the
    /// best order, then the main exit [units].
    float RestOfEscape(const Goal& exit, const std::vector<Goal>& goals) const;
    /// How far the finale's round is from the notebook of the seventh schoolwork [units].
    float FinaleFrom(const Goal& notebook) const;
    /// The shortest round from `from` through `exits` and out of the main exit [units].
    float Escape(engine::Vec3 from, const std::vector<engine::Vec3>& exits) const;
    bool Dangerous(const std::string& name) const;
    /// A character whose touch ends the game or holds the player where the others catch it.
    static bool Chaser(const std::string& name);
    /// How wide a berth a path gives the character [units].
    static float Margin(const std::string& name);
    /// The nearest dangerous character known within `range` and how recently.
    std::optional<std::pair<std::string, Threat>> NearestThreat(engine::Vec3 at, float range) const;
    std::vector<Goal> Candidates() const;
    /// The items worth a detour; `chase`: the sodas too.
    void AddItems(std::vector<Goal>& goals, bool chase) const;
    /// Turns the way to the finale's next exit into the way to a soda or the bar lying close to
    /// it, when a slot is free and the principal lets the bot turn aside for it.
    void TakeItemOnTheWay(engine::Vec3 at, Goal& exit, std::vector<engine::Vec3>& way) const;
    /// A way to `where` and on to `then`, and how much longer it is than `way`.
    struct Detour {
        std::vector<engine::Vec3> corners;
        float detour = 0.0f;
    };
    /// The way to `where` (none when the mesh does not reach it) and what going through it on to
    /// `then` adds to `way` [units].
    std::optional<Detour> WayThrough(engine::Vec3 at, engine::Vec3 where, engine::Vec3 then,
                                     const std::vector<engine::Vec3>& way) const;
    /// Turns the way to a notebook into the way to the yellow lock, when it lies close to it
    /// and a slot is free.
    void TakeLockOnTheWay(engine::Vec3 at, Goal& notebook, std::vector<engine::Vec3>& way) const;
    void ChooseGoal(engine::Vec3 at, const std::string& why);
    /// In the chase, and on the way to the seventh notebook, turns the way to a notebook into a
    /// way round through a hall point when that leaves more lead at it, the hunters (or the
    /// running teacher) on the bot's trail.
    void GoRoundForLead(engine::Vec3 at, const Goal& notebook, std::vector<engine::Vec3>& way);
    float ThreatCost(const std::vector<engine::Vec3>& corners) const;
    /// Who of those that come at a player on sight (Zurud Uduve, Vureruvi), known where they
    /// are, would reach the bot on that way before it leaves their sight ("" when none).
    std::string_view HeldOnSight(engine::Vec3 at, const std::vector<engine::Vec3>& corners) const;
    /// The way walked has just come to lead into such a hold: time to choose again.
    bool WayTurnsIntoHold(engine::Vec3 at);
    void Walk(const Percept& p, engine::Vec3 at);
    /// Faces a notebook or an item close by and uses it.
    void UseThing(const Percept& p, engine::Vec3 at);
    /// Aims at the finale's soda, or the bar, it walks to and picks it up as it runs on; false
    /// when it is not close yet, or not the goal.
    bool GrabOnTheRun(const Percept& p, engine::Vec3 at);
    /// Before the finale, picks up the yellow lock as it runs past, when it lies ahead by the
    /// way; true while it aims at it.
    bool GrabLockInPassing(const Percept& p, engine::Vec3 at);
    /// Runs on at the item named `name` lying at `where`, and presses once the view meets it.
    void AimToGrab(const Percept& p, engine::Vec3 at, const std::string& name, engine::Vec3 where);
    bool UsesInPlace() const;
    /// The goal is close enough to use from here, nothing solid between.
    bool AtHand(const Percept& p, engine::Vec3 at) const;
    /// A pickup or a machine: an item to fetch.
    static bool Item(const Goal& goal);
    /// The pickup walked to is no longer where it lay; `TookPickup` counts it into a slot.
    bool PickupGone() const;
    void TookPickup();
    /// Left alone for a while after it could not be reached or was run past.
    bool Skipped(const std::string& name) const;
    /// How close to its goal the bot stops to use it [units].
    float UseReach() const;
    /// Where the bot looks to use its goal.
    engine::Vec3 LookAt() const;
    /// Pays the quarter at the soda machine it faces.
    void BuySoda();
    /// Turns its back to a swinging door it has just come through and locks it, when it carries
    /// the yellow lock and a hunter comes after it that way; true while it does.
    bool LockDoorBehind(const Percept& p, engine::Vec3 at);
    /// The school's swinging doors, where they stand.
    const std::vector<DoorLock::Door>& SwingingDoors();
    /// The hunters' ways to the bot, each from where the bot reckons the hunter is.
    std::vector<std::vector<engine::Vec3>> HunterWays(engine::Vec3 at) const;
    /// Glances back now and then in the chase, and sprays a hunter worth a soda (SprayTarget);
    /// true when it sprays.
    bool SprayHunter(const Percept& p, engine::Vec3 at);
    /// The hunter in this frame's view (`behind`: the view behind) worth a soda, if any: in
    /// round two one whose push leaves it off the bot's way, in the finale the principal close
    /// behind.
    const Sighting* SprayTarget(const Percept& p, engine::Vec3 at, bool behind) const;
    /// Whether any slot holds an item.
    bool CarriesAnything() const;
    /// Whether a slot holds that item ("": whether one is free).
    bool Holds(std::string_view item) const;
    /// Puts the item into the first free slot, as the game does.
    void Stow(std::string_view item);
    /// Uses the item of that name, when the bot carries it: picks its slot, then uses it.
    bool UseItem(std::string_view item);
    /// Steps to the side while a character stands between the bot and what it faces to use;
    /// false when nobody does.
    bool LookPast(const Percept& p);
    /// Keeps the bully's spot in mind, and reads the slots when it may have taken something.
    void WatchBully(const Percept& p);
    /// One frame of reading the slots off the HUD; puts the record right when it is done.
    void ReadSlots(const Percept& p);
    /// What each item is worth in the phase at hand, as the planner weighs it as a detour.
    BullyToll::Worths ItemWorths() const;
    /// The way to `goal` past the bully, when one is known standing: paid for, or round it.
    BullyToll::Way PastTheBully(const Goal& goal, std::vector<engine::Vec3> corners) const;
    /// Says how the way chosen gets past the bully, once.
    void SayBullyPass(const BullyToll::Way& way);
    /// The side (1 right, -1 left) with more room within `reach` of the eye [units].
    float RoomierSide(const Percept& p, float reach) const;
    /// Steps sideways round a character standing close ahead.
    float Sidestep(const Percept& p);
    /// Steps out of the way of a character that would hold it, walking toward `corner`; false
    /// when its own way is clear.
    bool Evade(const Percept& p, engine::Vec3 at, engine::Vec3 corner);
    /// In Zurud Uduve's hug, puts the boots on, or turns to it and uses the scissors on it;
    /// false when it is not hugged or carries neither.
    bool BreakTheHug(const Percept& p, engine::Vec3 at, double dt);
    /// Notes the line of a spell it hears thrown at it.
    void HearThrow(const Percept& p, engine::Vec3 at);
    /// Steps straight off the line of a spell thrown, unless the way to `corner` leaves it;
    /// false when none comes or the bot is clear of it.
    bool DodgeThrow(const Percept& p, engine::Vec3 at, engine::Vec3 corner);
    void DecideRunning(engine::Vec3 at);
    void CheckStuck(engine::Vec3 at);
    void Face(const Percept& p, engine::Vec3 at, engine::Vec3 target);
    double Now() const;
    /// Story mode before the seventh notebook: the planner paces the bot against the running
    /// teacher, which follows the player wherever it goes.
    bool FirstRound() const;
    /// Story mode from the seventh notebook to the seventh schoolwork: the hunters' chase.
    bool RoundTwo() const;
    /// The running teacher, as the bot reckons it, grades the last paper now: a notebook used
    /// meanwhile would not send it away.
    bool TeacherWriting(const Percept& p) const;
    /// Where the running teacher, heard or seen a moment ago, is, when it comes after the bot.
    std::optional<engine::Vec3> TeacherAfterMe() const;
    /// The running teacher, heard or seen a moment ago, comes after the bot close by.
    bool TeacherClose(engine::Vec3 at) const;
    /// The running teacher is on its way to the last paper or grading it.
    bool TeacherGrading() const;
    /// How long before the running teacher, as the bot reckons it, can reach it [s].
    double TeacherComesIn(engine::Vec3 at) const;
    /// Who most likely ended the game.
    std::string Catcher() const;
    /// The notebook the first round's plan takes next ("" when none is planned).
    std::string PlannedNotebook(engine::Vec3 at);
    /// What the bot knows of the running teacher's pace, for the plan.
    RoutePlanner::Teacher TeacherPace(engine::Vec3 at) const;
    /// The length of the way between two places, as the mesh finds it [units].
    float WayLength(engine::Vec3 from, engine::Vec3 to) const;
    /// The running teacher is sent to the paper of the notebook just used at `where`.
    void SendTeacher(engine::Vec3 where);

    engine::Context& context_;
    std::ostream& out_;
    Senses senses_;
    Controls controls_;
    PathFollower path_;
    HunterModel hunters_;
    RearGuard rear_;
    FinaleSodas finaleSodas_;
    double sprayAgain_ = 0.0;
    /// The side it steps to, to look past somebody in the way, and until when.
    float lookPastSide_ = 0.0f;
    double lookPastUntil_ = 0.0;
    std::vector<DoorLock::Door> swingingDoors_;
    /// The door it turns its back to, to lock, until when, and whether the frame before asked
    /// for the view behind.
    std::optional<DoorLock::Door> lockDoor_;
    double lockUntil_ = 0.0;
    double lockCheckAt_ = 0.0;
    bool lockLooking_ = false;
    double huntersMoved_ = 0.0;
    bool principalAwake_ = false;
    RopeJumper rope_;
    /// The scissors were used on this rope game, and when.
    bool ropeCut_ = false;
    double ropeCutAt_ = 0.0;
    /// When the rope game was last on screen [s of game time].
    double tiedAt_ = -1e9;
    Avoidance avoidance_;
    std::deque<BotStep> steps_;
    std::string lastLine_;

    std::string mode_ = "story";
    bool finished_ = false;
    std::string outcome_;
    double schoolStart_ = -1.0;
    double endTime_ = 0.0;
    double menuCoolDown_ = 0.0;
    float sensitivity_ = 200.0f;

    int notebooks_ = 0;
    int schoolWorks_ = 0;
    int exitsReached_ = 0;
    bool leaving_ = false;
    /// Out of the main exit with seven notebooks: the game plays the rest.
    bool ending_ = false;
    std::set<std::string> usedFirst_;
    std::set<std::string> usedSecond_;
    std::set<std::string> exits_;
    /// What the bot carries, slot by slot, as it saw the items go in ("" for an empty slot).
    std::array<std::string, 3> slots_{"Quarter", "", ""};
    /// The bully as the bot knows it, the reading of the slots after it took something, the
    /// slots as the bot thought them when that began, and what it last said of the way past.
    BullyWatch bully_;
    SlotReader slotReader_;
    std::array<std::string, 3> slotsAtReading_;
    std::string bullyPass_;
    /// The hall points, the places a way round goes through.
    std::vector<engine::Vec3> hallPoints_;
    /// The mesh's way from each hall point to each notebook, found when first wanted.
    std::map<std::pair<int, std::string>, std::vector<engine::Vec3>> hallLegs_;
    /// The hall point the way walked goes round through, or -1.
    int roundVia_ = -1;
    /// Where the yellow lock lies at the start.
    std::optional<engine::Vec3> lockAt_;
    std::set<std::string> picked_;
    std::map<std::string, double> skipUntil_;
    std::map<std::string, Threat> threats_;
    std::string answered_;
    double answeredAt_ = -1e9;

    Goal goal_;
    double replanAt_ = 0.0;
    double rethinkAt_ = 0.0;
    double pressAt_ = 0.0;
    double useStarted_ = -1.0;
    std::string pressedNotebook_;
    double stamina_ = 100.0;
    /// When the last notebook counted [s of game time].
    double lastUse_ = -1e9;
    /// Until when the running teacher is busy with the last paper.
    double gradingUntil_ = -1e9;
    bool running_ = false;
    /// The running teacher as the bot reckons it from the notebooks it used: when it reaches
    /// the last paper and when it follows again [s of game time], where that paper is, and how
    /// many papers sent it away.
    double teacherAtPaper_ = -1e9;
    double teacherFreeAt_ = -1e9;
    engine::Vec3 lastPaper_{0.0f};
    int sends_ = 0;
    std::vector<std::string> plannedOrder_;
    engine::Vec3 lastPosition_{0.0f};
    double stuckSince_ = -1.0;
    int stuckCount_ = 0;
    double unstickUntil_ = 0.0;
    double lastFrameTime_ = 0.0;
    float dodge_ = 0.0f;
    /// Stepping out of someone's way: the path is found again when it is past.
    bool evading_ = false;
    double dodgeUntil_ = 0.0;
    double dodgeAgain_ = 0.0;
    /// The last spell heard thrown, the side of its line the bot steps to, and whether it is
    /// still too close to the line with the spell to come.
    SpellLine spell_;
    engine::Vec3 spellSide_{0.0f};
    bool offTheLine_ = false;
    /// When the last throw the bot stepped aside from was heard [s of game time].
    double throwHeard_ = -1e9;
    /// Zurud Uduve spins until then after the scissors [s of game time].
    double toySpinsUntil_ = -1e9;
    /// The boots hold a hug off until then [s of game time].
    double bootsUntil_ = -1e9;
    /// When the way walked is judged against the holds on sight next, and whether it led into one.
    double sightCheckAt_ = 0.0;
    bool heldOnSight_ = false;
    /// Vureruvi rests after a rope game until then [s of game time].
    double ropeRestsUntil_ = -1e9;
    /// Shut in the office in the frame before, and when its countdown ended (-1: not yet).
    bool detained_ = false;
    double lockOpened_ = -1.0;
    /// How far the things it steps aside from were in the frame before (0: not in sight).
    std::map<std::string, float> lastDistance_;
};

}  // namespace bot
