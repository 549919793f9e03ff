/*
 * Tests a loaded level map against the numbers and places the game rules depend on, and collects
 * each broken promise as an error with a source position. Validate builds one short-lived
 * validator, which derives wall geometry and a walking grid from the map, and Run then goes
 * through the checks in a fixed order. The player's start is looked up first, because the tiles
 * reachable from it are shared state that later checks read. A check records its problem and goes
 * on where it can, so one pass can report many unrelated mistakes. The small helpers at the top do
 * the distance and box tests; flat points are 2D vectors whose y holds the world z.
 */
#include "content/levels/MapValidator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "content/Tuning.h"
#include "content/levels/CharacterNames.h"
#include "content/levels/FixedPlaces.h"
#include "content/levels/PickupItems.h"
#include "game/rules/GameRules.h"

namespace game {

namespace {

// Drops the height: the result's y is the world z. Code that mixes flat points with boxes or 3D
// points has to keep that swap in mind.
glm::vec2 Flat(glm::vec3 p) {
    return {p.x, p.z};
}

// Full 3D distance, so a difference in height counts. Use FlatDistance where only the place on the
// floor plan matters.
float Distance(glm::vec3 a, glm::vec3 b) {
    const glm::vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

float FlatDistance(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// Formats a point for messages. %g keeps at most six significant digits and drops trailing zeros,
// so (5, 4, -12.5) prints just like that, and three such numbers fit the buffer easily.
std::string Text(glm::vec3 p) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%g, %g, %g)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    return buffer;
}

// Compares with a tolerance of a thousandth of a unit, since coordinates parsed from text and
// constants in code may differ in the last float digits.
bool Same(glm::vec3 a, glm::vec3 b) {
    return Distance(a, b) < 1e-3f;
}

// An axis-aligned box in world space; min must not exceed max on any axis, or the inside tests
// reject every point.
struct Box {
    glm::vec3 min;
    glm::vec3 max;
};

// The size is the full extent, centred on the position: position 10 with size 4 spans 8 to 12 on
// that axis. An object without a size gives a box shrunk to its position.
Box BoxOf(const PlacedObject& volume) {
    const glm::vec3 half = volume.size.value_or(glm::vec3(0.0f)) * 0.5f;
    return {volume.position - half, volume.position + half};
}

// The faces belong to the box, so a point exactly on one counts as inside.
bool Inside(const Box& box, glm::vec3 p) {
    return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y &&
           p.z >= box.min.z && p.z <= box.max.z;
}

// Ignores height. The point's y is compared with the box's z range, matching what Flat produces.
bool FlatInside(const Box& box, glm::vec2 p) {
    return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.z && p.y <= box.max.z;
}

}  // namespace

// The map is held by reference and objects by pointer into it, but the validator ends with this
// call, so the caller's map only has to stay unchanged until it returns. An empty result means no
// check failed.
std::vector<MapError> MapValidator::Validate(const LevelMap& map) {
    MapValidator validator(map);
    validator.Run();
    // A member of a local object is not moved implicitly on return; without std::move the whole
    // error list would be copied.
    return std::move(validator.errors_);
}

MapValidator::MapValidator(const LevelMap& map)
    : map_(map), geometry_(LevelGeometry::Build(map)), walk_(map) {}

// The start and the reachable tiles come before the checks because CheckStartTriggers reads
// player_, and CheckReachable and CheckBullyPlacement read reach_. The order of the remaining
// calls only sets the order of the errors.
void MapValidator::Run() {
    player_ = Require(characterNames::player, ObjectKind::Start);
    if (player_) {
        // A missing start, or one off the grid, leaves reach_ empty. The checks that depend on it
        // take that as a sign to do nothing, rather than report every object as unreachable.
        if (const auto tile = map_.TileAt(Flat(player_->position))) {
            reach_ = walk_.ReachableFrom(*tile);
        }
    }
    CheckWanderPoints();
    CheckNotebooks();
    CheckEndlessNotebooks();
    CheckNotebookSpacing();
    CheckGates();
    CheckNearExits();
    CheckExit();
    CheckBus();
    CheckItems();
    CheckNamedThings();
    CheckFixedSpots();
    CheckOffice();
    CheckStartTriggers();
    CheckCrafterZones();
    CheckReachable();
    CheckBullyPlacement();
}

void MapValidator::CheckWanderPoints() {
    // One slot per index, holding the first point that claims it. The slots serve both to find
    // duplicates and, after the loop, to find gaps.
    std::vector<const PlacedObject*> byIndex(rules::wanderPoints, nullptr);
    for (const auto* point : OfKind(ObjectKind::Wander)) {
        if (point->index >= rules::wanderPoints) {
            Fail(*point, "wander index " + std::to_string(point->index) +
                             " is beyond the game's 29 points (0-28)");
            continue;
        }
        // Must come after the range test above, since the index is used directly as a position in
        // the vector.
        auto& slot = byIndex[static_cast<size_t>(point->index)];
        if (slot) {
            Fail(*point, "wander point " + std::to_string(point->index) +
                             " is placed twice (first at line " +
                             std::to_string(slot->source.line) + ")");
            continue;
        }
        slot = point;
        // The kind of floor is tested only for the point that took the slot; a duplicate has
        // already been reported and skipped.
        const FloorKind kind = KindAt(Flat(point->position));
        // Indices below hallWanderPoints are hall points and the rest are room points: 15 must
        // stand in a hall, while 16 must stand on floor that is neither hall nor outside.
        const bool hall = point->index < rules::hallWanderPoints;
        if (hall && kind != FloorKind::Hall) {
            Fail(*point, "wander points 0-15 stand in halls; " + point->name + " is on " +
                             std::string(FloorKindWord(kind)) + " floor");
        } else if (!hall && (kind == FloorKind::Hall || kind == FloorKind::Outside)) {
            Fail(*point, "wander points 16-28 stand in rooms; " + point->name + " is on " +
                             std::string(FloorKindWord(kind)) + " floor");
        }
    }
    for (int i = 0; i < rules::wanderPoints; ++i) {
        if (!byIndex[static_cast<size_t>(i)]) {
            Fail({1, 1}, "wander point " + std::to_string(i) + " is missing (the game needs 0-28)");
        }
    }
}

// Each story notebook needs its own index from 0 up, the right height, and a paper point from
// which it can be opened. A notebook with a bad or repeated index skips the remaining tests.
void MapValidator::CheckNotebooks() {
    std::vector<const PlacedObject*> byId(rules::storyNotebooks, nullptr);
    for (const auto* notebook : OfKind(ObjectKind::Notebook)) {
        if (notebook->index >= rules::storyNotebooks) {
            Fail(*notebook,
                 "schoolWorkID " + std::to_string(notebook->index) + " opens no task (0-6 do)");
            continue;
        }
        auto& slot = byId[static_cast<size_t>(notebook->index)];
        if (slot) {
            Fail(*notebook, "a second notebook with schoolWorkID " +
                                std::to_string(notebook->index) + " (first at line " +
                                std::to_string(slot->source.line) + ")");
            continue;
        }
        slot = notebook;
        // The tolerance lets a height such as 4.0005 pass while 4.01 fails.
        if (std::fabs(notebook->position.y - rules::notebookHeight) > 1e-3f) {
            Fail(*notebook, "a notebook lies at height 4, where the eye-level ray meets it");
        }
        // Dereferenced without a test, so an object of kind Notebook must carry a paper point
        // before it gets here.
        const glm::vec3 paper = *notebook->paper;
        // The player stands on the paper point: the distance is taken at the player's height.
        const glm::vec3 standing(paper.x, tuning::player::standHeight, paper.z);
        // The three tests form one chain, from coarse to fine: another room, then too far, then a
        // wall between. Only the first that fails is reported, because a paper point in the wrong
        // room would often fail the others too.
        if (map_.RoomAtPoint(Flat(paper)) != map_.RoomAtPoint(Flat(notebook->position))) {
            // A distance exactly equal to the reach also counts as out of reach.
            Fail(*notebook, "the paper point of " + notebook->name + " is in another room");
        } else if (Distance(standing, notebook->position) >= rules::notebookReach) {
            Fail(*notebook, "from its paper point " + notebook->name +
                                " is out of reach (opening distance " +
                                std::to_string(rules::notebookReach) + ")");
        } else if (!geometry_.ClearLine(Flat(paper), Flat(notebook->position))) {
            Fail(*notebook, "a wall stands between " + notebook->name + " and its paper point");
        }
    }
    for (int i = 0; i < rules::storyNotebooks; ++i) {
        if (!byId[static_cast<size_t>(i)]) {
            Fail({1, 1}, "no notebook with schoolWorkID " + std::to_string(i));
        }
    }
}

// Here the count is a minimum and the indices need not be consecutive; they only have to differ.
void MapValidator::CheckEndlessNotebooks() {
    const auto notebooks = OfKind(ObjectKind::EndlessNotebook);
    if (static_cast<int>(notebooks.size()) < rules::endlessNotebooks) {
        Fail({1, 1}, "endless mode needs at least 6 learning-game notebooks, the map has " +
                         std::to_string(notebooks.size()));
    }
    for (size_t i = 0; i < notebooks.size(); ++i) {
        // Compares each notebook with the earlier ones, so the later line is blamed. Three
        // notebooks sharing an index give three errors: the second against the first, and the
        // third against both.
        for (size_t j = 0; j < i; ++j) {
            if (notebooks[j]->index == notebooks[i]->index) {
                Fail(*notebooks[i], "learning game " + std::to_string(notebooks[i]->index) +
                                        " already belongs to " + notebooks[j]->name);
            }
        }
        if (std::fabs(notebooks[i]->position.y - rules::notebookHeight) > 1e-3f) {
            Fail(*notebooks[i], "a notebook lies at height 4, where the eye-level ray meets it");
        }
    }
}

// One press uses every notebook within reach of the player, so no spot may reach two.
void MapValidator::CheckNotebookSpacing() {
    // Story and endless notebooks go into one list, so a pair made of one of each kind is also
    // measured.
    auto all = OfKind(ObjectKind::Notebook);
    const auto endless = OfKind(ObjectKind::EndlessNotebook);
    all.insert(all.end(), endless.begin(), endless.end());
    // A spot closer than the reach to both notebooks exists only if they are less than twice the
    // reach apart. With a reach of 10, notebooks 19 apart share such a spot, while at 20 the
    // midpoint is already at the limit.
    const float spacing = 2.0f * rules::notebookReach;
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (Distance(all[i]->position, all[j]->position) < spacing) {
                Fail(*all[i], all[i]->name + " is within " + std::to_string(spacing) + " of " +
                                  all[j]->name + ": one press would use both");
            }
        }
    }
}

// Gates are found by doorway name, entrance_0 and up. Each must have outside floor on exactly one
// of its two sides, and entrance_0 must also face a fixed direction.
void MapValidator::CheckGates() {
    for (int gate = 0; gate < rules::gates; ++gate) {
        const Doorway* doorway = map_.FindDoorway("entrance_" + std::to_string(gate));
        if (!doorway) {
            Fail({1, 1}, "entrance gate " + std::to_string(gate) + " is not drawn");
            continue;
        }
        const auto& front = map_.rooms[static_cast<size_t>(doorway->frontRoom)];
        const auto& back = map_.rooms[static_cast<size_t>(doorway->backRoom)];
        // Equal answers mean both sides are outside or both are indoors; either way the gate does
        // not separate the school from the grounds.
        if ((front.kind == FloorKind::Outside) == (back.kind == FloorKind::Outside)) {
            Fail(doorway->source, "an entrance gate leads from the school to the outside");
        }
    }
    // When entrance_0 is absent, both branches below are skipped, because the loop has already
    // reported it.
    const Doorway* main = map_.FindDoorway("entrance_0");
    if (main && main->axis == EdgeAxis::AlongX) {
        // For a wall along x, the front room is taken to be the one on the -z side. If doorways
        // ever change which side is the front, this test has to change with them.
        const auto& south = map_.rooms[static_cast<size_t>(main->frontRoom)];
        if (south.kind != FloorKind::Outside) {
            Fail(main->source, "entrance_0, the main exit, opens towards -z: outside to its south");
        }
    } else if (main) {
        Fail(main->source, "entrance_0, the main exit, lies in a wall along x (the -z end)");
    }
}

// Pairs each gate with the trigger that has its index, then measures the trigger's place and box
// against the doorway.
void MapValidator::CheckNearExits() {
    const float radius = tuning::player::capsuleRadius;
    for (int gate = 0; gate < rules::gates; ++gate) {
        const Doorway* doorway = map_.FindDoorway("entrance_" + std::to_string(gate));
        const PlacedObject* trigger = nullptr;
        for (const auto* near : OfKind(ObjectKind::NearExit)) {
            if (near->index != gate) continue;
            if (trigger)
                Fail(*near, "entrance " + std::to_string(gate) + " has two near-exit triggers");
            // With several triggers for one gate, the last one is kept and measured below, while
            // each one after the first is reported as a duplicate.
            trigger = near;
        }
        if (!trigger) {
            Fail({1, 1}, "entrance " + std::to_string(gate) + " has no near-exit trigger");
            continue;
        }
        // The missing gate was reported by CheckGates, and without it there is nothing to measure
        // against.
        if (!doorway) continue;
        const Box box = BoxOf(*trigger);
        const glm::vec2 centre = Flat(trigger->position);
        if (FlatDistance(centre, doorway->centre) > LevelMap::tileSize) {
            Fail(*trigger,
                 trigger->name + " stands more than a tile from entrance_" + std::to_string(gate));
        }
        // A gate coming down must never land on a player standing in the trigger.
        const bool alongX = doorway->axis == EdgeAxis::AlongX;
        // A wall along x sits at one z, which the flat centre keeps in y; otherwise it sits at one
        // x. The box's extent is then taken along that same axis, across the wall.
        const float line = alongX ? doorway->centre.y : doorway->centre.x;
        const float low = alongX ? box.min.z : box.min.x;
        const float high = alongX ? box.max.z : box.max.x;
        // The box must stay out of a band one radius wide on both sides of the wall line. With the
        // line at 50 and a radius of 2, a box ending at 48 passes and one ending at 49 fails. The
        // band follows the whole line, not just the width of the doorway.
        if (low < line + radius && high > line - radius) {
            Fail(*trigger, trigger->name + " reaches into the doorway of entrance_" +
                               std::to_string(gate) + ": keep it a capsule radius away");
        }
        // Gate 0 is exempt, so its trigger may stand on either side.
        if (gate != 0 && !IsIndoor(KindAt(centre))) {
            Fail(*trigger, trigger->name + " stands in front of its gate, inside the school");
        }
    }
}

// Needs exactly one exit trigger; with none or several there is no single object to measure, so
// the remaining tests are skipped.
void MapValidator::CheckExit() {
    const auto exits = OfKind(ObjectKind::Exit);
    if (exits.size() != 1) {
        Fail({1, 1},
             "the map needs exactly one exit trigger, it has " + std::to_string(exits.size()));
        return;
    }
    const auto& exit = *exits[0];
    const Doorway* main = map_.FindDoorway("entrance_0");
    // OnKind demands real outside floor, so a point on no floor fails here as well.
    if (!OnKind(Flat(exit.position), FloorKind::Outside)) {
        Fail(exit, "the exit trigger stands outside, beyond entrance_0");
    } else if (main && FlatDistance(Flat(exit.position), main->centre) > 2 * LevelMap::tileSize) {
        Fail(exit, "the exit trigger lies more than two tiles from entrance_0");
    }
    // The ending holds the player on its spot; inside the trigger it sends no second enter.
    if (!Inside(BoxOf(exit), rules::endingSpot)) {
        Fail(exit, "the exit trigger should contain the ending spot " + Text(rules::endingSpot));
    }
}

// The ending walks the player from its spot towards -z until the bus trigger ends the game.
void MapValidator::CheckBus() {
    const auto buses = OfKind(ObjectKind::Bus);
    if (buses.size() != 1) {
        Fail({1, 1}, "the map needs exactly one bus, it has " + std::to_string(buses.size()));
        return;
    }
    const auto& bus = *buses[0];
    const Box box = BoxOf(bus);
    const glm::vec3 start = rules::endingSpot;
    // The walk keeps x constant, so a box that misses this x can never be met and the timing below
    // would mean nothing.
    if (start.x < box.min.x || start.x > box.max.x) {
        Fail(bus, "the bus trigger must cross x = " + std::to_string(start.x) +
                      ", the line the ending walks the player along");
        return;
    }
    // The timed stretch begins after the first step, and z falls as the player walks.
    const float walkStart = start.z - rules::endingFirstStep;
    // The player comes from higher z, so the capsule touches the box's max.z face while its centre
    // is still one radius short of it.
    const float meet = box.max.z + tuning::player::capsuleRadius;
    // With walkStart at 0, meet at -30 and a speed of 10, this gives 3 seconds, which passes. A
    // bus behind the player gives a negative time and fails the lower limit.
    const float seconds = (walkStart - meet) / rules::endingWalkSpeed;
    if (seconds < 1.0f || seconds > 6.0f) {
        Fail(bus, "the walking player meets the bus " + std::to_string(seconds) +
                      " s after the last step begins; keep it a few seconds (1-6)");
    }
    if (!geometry_.ClearLine(Flat(start), {start.x, box.max.z})) {
        Fail(bus, "a wall stands on the final walk from the ending spot to the bus");
    }
    // Samples the ground once per unit along the walk and stops at the first bad sample, so a long
    // gap gives one error.
    for (float z = walkStart; z > meet; z -= 1.0f) {
        if (!OnKind({start.x, z}, FloorKind::Outside)) {
            Fail(bus, "the final walk to the bus crosses no-floor or indoor ground at z = " +
                          std::to_string(z));
            break;
        }
    }
}

void MapValidator::CheckItems() {
    // Sized so that an item id is its own index; slots below firstItemId stay unused and are not
    // looked at.
    std::vector<bool> present(lastItemId + 1, false);
    const auto pickups = OfKind(ObjectKind::Pickup);
    for (const auto* pickup : pickups) {
        const auto id = PickupItemId(pickup->name);
        if (!id) {
            Fail(*pickup, "no item is called '" + pickup->name + "'");
            // An unknown name skips the height and hall tests, but the pickup still takes part in
            // the spacing tests below.
            continue;
        }
        // The finale's pickups are extras: every item lies in the school from the start.
        if (!pickup->finale) present[static_cast<size_t>(*id)] = true;
        if (std::fabs(pickup->position.y - tuning::pickups::height) > 1e-3f) {
            Fail(*pickup, "a pickup stands at height 4, where the eye-level ray meets it");
        }
        // They are for the run to the exits, which keeps to the halls.
        if (pickup->finale && !OnKind(Flat(pickup->position), FloorKind::Hall)) {
            Fail(*pickup, "a pickup the finale shows lies in a hall, on the run to the exits");
        }
    }
    for (int id = firstItemId; id <= lastItemId; ++id) {
        if (!present[static_cast<size_t>(id)]) {
            Fail({1, 1}, "no pickup gives item " + std::to_string(id));
        }
    }
    // Every pickup within reach acts on one press; two in reach of one spot give two items.
    const float spacing = 2.0f * rules::pickupReach;
    // Distances between pickups are flat, unlike those between notebooks, so placing one above
    // another does not separate them. The later of the two is blamed.
    for (size_t i = 0; i < pickups.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (FlatDistance(Flat(pickups[i]->position), Flat(pickups[j]->position)) < spacing) {
                Fail(*pickups[i], pickups[i]->name + " lies within " + std::to_string(spacing) +
                                      " of " + pickups[j]->name);
            }
        }
    }
    // The quarter appears at one of hall points 1-15: it must not land in another pickup's reach.
    for (const auto* point : OfKind(ObjectKind::Wander)) {
        // Hall point 0 and the room points are left out. The same spacing applies as between two
        // pickups, since the quarter would act as one more.
        if (point->index < 1 || point->index >= rules::hallWanderPoints) continue;
        for (const auto* pickup : pickups) {
            if (FlatDistance(Flat(point->position), Flat(pickup->position)) < spacing) {
                Fail(*pickup, "the quarter may appear at " + point->name + ", within " +
                                  std::to_string(spacing) + " of " + pickup->name);
            }
        }
    }
    if (OfKind(ObjectKind::QuarterSpawner).size() != 1) {
        Fail({1, 1}, "the map needs exactly one quarter spawner");
    }
}

void MapValidator::CheckNamedThings() {
    for (const auto name : {"ZERURMachine", "DuderMachine", "PayPhone"}) {
        Require(name, ObjectKind::Machine);
    }
    // The reverse of the loop above: that one finds required machines that are missing, this one
    // finds machines whose name is not among the three.
    for (const auto* machine : OfKind(ObjectKind::Machine)) {
        const bool known = machine->name == "ZERURMachine" || machine->name == "DuderMachine" ||
                           machine->name == "PayPhone";
        if (!known) Fail(*machine, "no rule knows a machine named '" + machine->name + "'");
    }
    Require("TapePlayer", ObjectKind::TapePlayer);
    if (OfKind(ObjectKind::Ambience).empty()) Fail({1, 1}, "the map needs an ambience source");
    // Called only for the error that Require records; the returned pointer is not needed here.
    for (const auto name : characterNames::all) Require(name, ObjectKind::Start);
    for (const auto name : characterNames::figures) Require(name, ObjectKind::Figure);
    bool faculty = false;
    for (const auto& room : map_.rooms) faculty = faculty || room.kind == FloorKind::Faculty;
    if (!faculty) Fail({1, 1}, "the school needs a staff-only (faculty) room");
}

// The game uses these coordinates from its own constants, so the map's spots have to agree with
// them. A change to a constant therefore calls for moving the matching spot and keeping suitable
// floor under it.
void MapValidator::CheckFixedSpots() {
    struct Expected {
        std::string_view name;
        glm::vec3 position;
        FloorKind kind;
    };
    const Expected spots[] = {
        {fixedPlaces::detentionSpotName, rules::detentionSpot, FloorKind::Office},
        {fixedPlaces::principalWarpName, rules::principalWarp, FloorKind::Office},
        {fixedPlaces::endingSpotName, rules::endingSpot, FloorKind::Outside},
        {fixedPlaces::playerDropName, rules::crafterPlayerDrop, FloorKind::Hall},
        {fixedPlaces::teacherDropName, rules::crafterTeacherDrop, FloorKind::Hall},
    };
    for (const auto& expected : spots) {
        const PlacedObject* spot = Require(expected.name, ObjectKind::Spot);
        if (!spot) continue;
        if (!Same(spot->position, expected.position)) {
            Fail(*spot, spot->name + " is fixed by the game at " + Text(expected.position));
        }
        // Tests the floor under the game's coordinate, not under the drawn spot, so a misplaced
        // spot can give two errors: one for its position and one for the floor.
        if (!OnKind(Flat(expected.position), expected.kind)) {
            Fail(*spot, spot->name + " must lie on " + std::string(FloorKindWord(expected.kind)) +
                            " floor");
        }
    }
    const glm::vec2 ending = Flat(rules::endingSpot);
    for (int tiles = 1; tiles <= 2; ++tiles) {
        // Subtracting from the second component moves towards -z. Two points are probed, one and
        // two tile lengths ahead, not the ground between them.
        const glm::vec2 ahead =
            ending - glm::vec2(0.0f, LevelMap::tileSize * static_cast<float>(tiles));
        if (!OnKind(ahead, FloorKind::Outside)) {
            Fail({1, 1}, "the ground towards -z of the ending spot must stay open for two tiles");
            break;
        }
    }
}

void MapValidator::CheckOffice() {
    const Room* office = nullptr;
    int officeIndex = -1;
    for (size_t i = 0; i < map_.rooms.size(); ++i) {
        if (map_.rooms[i].kind != FloorKind::Office) continue;
        if (office) Fail(map_.rooms[i].source, "a second office: the principal has one");
        // With several offices, the last one is used for the tests below, while each one after the
        // first is reported.
        office = &map_.rooms[i];
        officeIndex = static_cast<int>(i);
    }
    if (!office) {
        Fail({1, 1}, "the school needs the principal's office");
        return;
    }
    int doors = 0;
    for (const auto& doorway : map_.doorways) {
        // A doorway belongs to the office when either of its sides is the office, whichever way it
        // was drawn.
        if (doorway.frontRoom != officeIndex && doorway.backRoom != officeIndex) continue;
        ++doors;
        if (doorway.kind != DoorKind::ClassroomDoor) {
            Fail(doorway.source, "the office's way in is a door the principal can lock ('d')");
        }
    }
    if (doors != 1) {
        Fail(office->source,
             "the office has one door (detention locks it), this one has " + std::to_string(doors));
    }
    // Counts the floor rectangles that the geometry built for this room. An L-shaped office needs
    // at least two, so a single box could not cover it exactly.
    const auto rectangles =
        std::count_if(geometry_.floors.begin(), geometry_.floors.end(),
                      [&](const FloorRect& r) { return r.room == officeIndex; });
    if (rectangles != 1) {
        Fail(office->source,
             "the office is one rectangle, so one \"Office Trigger\" box covers it");
    }
    for (const auto* label : OfKind(ObjectKind::Label)) {
        if (label->name == "DetentionText" &&
            map_.RoomAtPoint(Flat(label->position)) != officeIndex) {
            Fail(*label, "the detention text hangs in the office");
        }
    }
    // The loop above only judges labels that exist; this reports the case where there is none.
    Require("DetentionText", ObjectKind::Label);
}

void MapValidator::CheckStartTriggers() {
    const auto triggers = OfKind(ObjectKind::StartTrigger);
    if (triggers.size() != 2) {
        Fail({1, 1},
             "the start triggers come as a pair; the map has " + std::to_string(triggers.size()));
        return;
    }
    for (size_t i = 0; i < 2; ++i) {
        const auto& trigger = *triggers[i];
        // 1 - i picks the other trigger, 1 for 0 and 0 for 1, so the link is checked in both
        // directions.
        if (trigger.pair != triggers[1 - i]->name) {
            Fail(trigger, trigger.name + " must pair with " + triggers[1 - i]->name);
        }
        // The missing start is already in the errors; the pairing can still be judged without it.
        if (!player_) continue;
        if (FlatDistance(Flat(trigger.position), Flat(player_->position)) >
            3 * LevelMap::tileSize) {
            Fail(trigger, trigger.name + " should be near the player's start");
        }
        if (Inside(BoxOf(trigger), player_->position)) {
            Fail(trigger, "the player starts inside " + trigger.name + ": it would fire at once");
        }
    }
}

// Each zone must carry a meeting point and a flee point, as both are dereferenced without a test.
void MapValidator::CheckCrafterZones() {
    const auto zones = OfKind(ObjectKind::CrafterZone);
    if (zones.empty()) Fail({1, 1}, "the crafters need at least one trigger zone");
    for (const auto* zone : zones) {
        // Closer than the show distance fails and exactly that distance passes: with 60, a point
        // 59 away is refused. Height is ignored.
        if (FlatDistance(Flat(*zone->meet), Flat(zone->position)) < rules::craftersShowDistance) {
            Fail(*zone, "the meeting point of " + zone->name +
                            " is within 60 of its zone: the crafters would never show there");
        }
        const glm::vec2 meet = Flat(*zone->meet);
        // The two tests complement each other: a line that crosses a doorway is refused even when
        // ClearLine finds no wall on it.
        if (!geometry_.ClearLine(Flat(zone->position), meet) ||
            geometry_.CrossesDoorway(Flat(zone->position), meet)) {
            Fail(*zone, "from " + zone->name +
                            " the meeting point is out of sight: a wall or a door stands between");
        }
        if (FlatInside(BoxOf(*zone), Flat(*zone->flee))) {
            Fail(*zone, "the flee point of " + zone->name + " lies in its own zone");
        }
    }
}

// Tests the position of each object in the map, whatever its kind, plus whichever of the optional
// points it has. One object can therefore give several errors.
void MapValidator::CheckReachable() {
    if (reach_.empty()) return;
    auto check = [&](const PlacedObject& object, glm::vec3 point, const char* what) {
        if (!Reachable(Flat(point))) {
            Fail(object, std::string(what) + " of " + object.name +
                             " cannot be reached from the player's start");
        }
    };
    for (const auto& object : map_.objects) {
        check(object, object.position, "the position");
        if (object.paper) check(object, *object.paper, "the paper point");
        if (object.meet) check(object, *object.meet, "the meeting point");
        if (object.flee) check(object, *object.flee, "the flee point");
    }
}

// The bully draws hall wander points until one is 20 or more from the player; a few such
// points must exist wherever the player stands, or the draw could take very long.
void MapValidator::CheckBullyPlacement() {
    if (reach_.empty()) return;
    std::vector<glm::vec3> placements;
    for (const auto* point : OfKind(ObjectKind::Wander)) {
        if (point->index < rules::hallWanderPoints) {
            // The raise is added before measuring because the distance below is 3D; leaving it out
            // would shift results near the limit.
            placements.push_back(point->position + glm::vec3(0.0f, rules::bullyRaise, 0.0f));
        }
    }
    std::vector<glm::vec2> stands;
    for (int row = 0; row < map_.rows; ++row) {
        for (int col = 0; col < map_.columns; ++col) {
            // Tiles are stored row by row: with 10 columns, row 2 and column 3 is entry 23.
            // Reachable uses the same layout.
            if (!reach_[static_cast<size_t>(row * map_.columns + col)]) continue;
            const glm::vec2 min = map_.TileMin({col, row});
            // Samples a tile on a 2.5 grid, starting half a step from its edge. A tile 10 wide
            // gives offsets 1.25, 3.75, 6.25 and 8.75 each way, so 16 places to stand.
            for (float dz = 1.25f; dz < LevelMap::tileSize; dz += 2.5f) {
                for (float dx = 1.25f; dx < LevelMap::tileSize; dx += 2.5f) {
                    stands.push_back(min + glm::vec2(dx, dz));
                }
            }
        }
    }
    // The wander points are added as exact places too, since the grid samples need not fall on
    // them.
    for (const auto* point : OfKind(ObjectKind::Wander)) stands.push_back(Flat(point->position));
    constexpr int kWanted = 3;
    for (const glm::vec2 stand : stands) {
        const glm::vec3 playerAt(stand.x, tuning::player::standHeight, stand.y);
        // Counts the hall points at or beyond the minimum distance from this place. Fewer than
        // three hall points in the whole map fail at the first place tried.
        const auto far = std::count_if(placements.begin(), placements.end(), [&](glm::vec3 p) {
            return Distance(p, playerAt) >= rules::bullyMinDistance;
        });
        if (far < kWanted) {
            Fail({1, 1}, "a player at " + Text(playerAt) + " has only " + std::to_string(far) +
                             " hall wander points 20 or more away; the bully needs 3");
            // One bad place is enough; neighbouring samples would mostly repeat the same error.
            return;
        }
    }
}

// Keeps the order of the map's object list, which is why the pairwise checks blame the later
// object. The pointers refer into that list and stay valid only while it is unchanged.
std::vector<const PlacedObject*> MapValidator::OfKind(ObjectKind kind) const {
    std::vector<const PlacedObject*> found;
    for (const auto& object : map_.objects) {
        if (object.kind == kind) found.push_back(&object);
    }
    return found;
}

// Looks up an object by name and records an error itself when it is absent or of another kind.
// Callers only need to test for null and should not report again.
const PlacedObject* MapValidator::Require(std::string_view name, ObjectKind kind) {
    const PlacedObject* object = map_.FindObject(name);
    if (!object) {
        Fail({1, 1}, "the map must place '" + std::string(name) + "' (" +
                         std::string(ObjectKindWord(kind)) + ")");
        return nullptr;
    }
    if (object->kind != kind) {
        Fail(*object, "'" + std::string(name) + "' should be a " +
                          std::string(ObjectKindWord(kind)) + " line");
        return nullptr;
    }
    return object;
}

FloorKind MapValidator::KindAt(glm::vec2 point) const {
    // Only asked of points the reader has already found on floor.
    const int room = map_.RoomAtPoint(point);
    // A point in no room counts as outside here, whereas OnKind answers false for it. Use OnKind
    // where missing floor has to be noticed.
    return room < 0 ? FloorKind::Outside : map_.rooms[static_cast<size_t>(room)].kind;
}

bool MapValidator::OnKind(glm::vec2 point, FloorKind kind) const {
    const int room = map_.RoomAtPoint(point);
    return room >= 0 && map_.rooms[static_cast<size_t>(room)].kind == kind;
}

// Call only when reach_ has been filled, since it is indexed without a size check. A point off the
// grid is simply unreachable.
bool MapValidator::Reachable(glm::vec2 point) const {
    const auto tile = map_.TileAt(point);
    return tile && reach_[static_cast<size_t>(tile->row * map_.columns + tile->col)];
}

// Every error goes through here and gets the map's file name; the overload for objects only
// supplies the object's source position.
void MapValidator::Fail(SourcePos pos, std::string message) {
    errors_.push_back(MapError{map_.fileName, pos, std::move(message)});
}

void MapValidator::Fail(const PlacedObject& object, std::string message) {
    Fail(object.source, std::move(message));
}

}  // namespace game
