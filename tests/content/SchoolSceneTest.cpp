/*
 * Loads the School scene without a renderer and checks that the built world agrees with the map
 * and the rules. The fixture wires physics, navigation and assets into a Context; Load then builds
 * the scene and reads the same map file again, so that tests can compare map_ with the objects in
 * ctx_.world. Reachability is judged by where a path on the mesh ends, and aiming by casting rays
 * at eye height. Tests that change the world run a frame before they look at the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/Tuning.h"
#include "content/levels/FixedPlaces.h"
#include "content/levels/MapReader.h"
#include "content/levels/PickupItems.h"
#include "content/scenes/SchoolObjects.h"
#include "content/scenes/SchoolScene.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/services/NullServices.h"
#include "engine/ui/Text.h"
#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"
#include "game/world/PickupScript.h"

namespace game {
namespace {

// Where paths begin: a floor point standing for the player's start, with y at 0 to match the mesh
// queries.
constexpr engine::Vec3 kStartFloor{5.0f, 0.0f, -3.0f};

// Distance on the floor plane, leaving height out. Objects may hang at y 4 or 5 while path ends
// lie on the mesh.
float Flat(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The School scene as the game loads it, headless: physics, navigation and the generated
// assets, no renderer.
class SchoolScene : public ::testing::Test {
protected:
    void SetUp() override {
        // Collects error lines only, so that loading can be required to log none and the broken
        // map test can read what was reported.
        ctx_.log.SetSink([this](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Error) errors_.emplace_back(line);
        });
        ctx_.physics = &physics_;
        ctx_.navigation = &navigation_;
        ctx_.assets = &assets_;
        // The systems that take part in the frames run by engine::RunFrame.
        ctx_.systems = {&physics_, &navigation_};
        // Only registers the scene. Loading is left to Load, so the broken map test can use the
        // same fixture with other files.
        ctx_.scenes.Register("School", BuildSchoolScene);
    }

    // Call this first in any test of the real school: until then the world is not built and map_
    // is empty.
    void Load() {
        ctx_.scenes.LoadNow("School");
        ASSERT_TRUE(errors_.empty()) << errors_.front();
        // The scene's own path function is used, so map_ comes from the file the scene was built
        // from.
        auto read = MapReader::ReadFile(SchoolMapPath(ctx_));
        ASSERT_TRUE(read.map.has_value());
        map_ = std::move(*read.map);
    }

    // Finds an object by name or records a failure. A reference has to be returned either way, so
    // a lookup that fails creates an empty object; its different name keeps later lookups from
    // mistaking it for the real one.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* object = ctx_.world.Find(name);
        if (object == nullptr) ADD_FAILURE() << "no object " << name;
        return object ? *object : ctx_.world.CreateObject("missing " + name);
    }

    // The end of the mesh path from the player's start towards a point.
    std::optional<engine::Vec3> PathEnd(engine::Vec3 target) const {
        // The target is dropped to the floor. A path may stop short of a point it cannot reach, so
        // callers must compare the end with the target and not just check that there is one.
        const auto path = navigation_.FindPath(kStartFloor, {target.x, 0.0f, target.z});
        if (path.empty()) return std::nullopt;
        return path.back();
    }

    // The boxes of walls and furniture, which hang as many components on two holder objects. The
    // pointers belong to the world and last only while the scene does.
    std::vector<engine::BoxCollider*> LevelBoxes() {
        std::vector<engine::BoxCollider*> boxes;
        for (const char* holder : {"Walls", "Furniture"}) {
            for (auto* box : Object(holder).GetComponents<engine::BoxCollider>()) {
                boxes.push_back(box);
            }
        }
        return boxes;
    }

    // Declared first because the members below are built with a reference to it; being first, it
    // is also destroyed last.
    engine::Context ctx_;
    engine::NullServices ctxServices{ctx_};
    engine::PhysicsWorld physics_{ctx_};
    engine::NavigationWorld navigation_{ctx_};
    engine::AssetLibrary assets_{CHALKDUST_ASSET_DIR, ctx_.log};
    std::vector<std::string> errors_;
    LevelMap map_;
};

TEST_F(SchoolScene, FixedPlacesStandWhereTheRulesPutThemOnTheMesh) {
    Load();
    ASSERT_TRUE(navigation_.hasMesh());
    const struct {
        std::string_view name;
        engine::Vec3 at;
    } places[] = {
        {fixedPlaces::detentionSpotName, rules::detentionSpot},
        {fixedPlaces::principalWarpName, rules::principalWarp},
        {fixedPlaces::endingSpotName, rules::endingSpot},
        {fixedPlaces::playerDropName, rules::crafterPlayerDrop},
        {fixedPlaces::teacherDropName, rules::crafterTeacherDrop},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(std::string(place.name));
        engine::GameObject& object = Object(std::string(place.name));
        EXPECT_LT(glm::distance(object.transform().position(), place.at), 1e-4f);
        // Two separate conditions: the mesh must exist right at the place, and a path from the
        // start must lead there. A spot in a sealed room would pass the first and fail the second.
        const auto onMesh = navigation_.SamplePosition({place.at.x, 0.0f, place.at.z});
        ASSERT_TRUE(onMesh.has_value());
        EXPECT_LT(Flat(*onMesh, place.at), 0.1f);
        const auto end = PathEnd(place.at);
        ASSERT_TRUE(end.has_value());
        EXPECT_LT(Flat(*end, place.at), 0.1f) << "not reachable from the player's start";
    }
    // The office trigger covers the office, with the detention spot and the warp inside it.
    auto* office = Object("Office Trigger").GetComponent<engine::BoxCollider>();
    ASSERT_NE(office, nullptr);
    EXPECT_TRUE(office->isTrigger);
    EXPECT_EQ(Object("Office Trigger").layer, tuning::layers::ignoreRaycast);
    // Centre 10, 5, 165 with size 20, 10, 30 covers x 0 to 20 and z 150 to 180.
    EXPECT_EQ(Object("Office Trigger").transform().position(), engine::Vec3(10, 5, 165));
    EXPECT_EQ(office->size, engine::Vec3(20, 10, 30));
}

TEST_F(SchoolScene, EveryWanderPointPaperPointAndTheBusIsReachable) {
    Load();
    std::vector<std::string> targets;
    targets.reserve(map_.objects.size());
    for (int i = 0; i < rules::wanderPoints; ++i) {
        targets.push_back("WanderPoint_" + std::to_string(i));
    }
    for (const auto& object : map_.objects) {
        // Notebooks are tested by the floor point that goes with them, a separate object named
        // after the notebook.
        if (object.kind == ObjectKind::Notebook) targets.push_back(object.name + "_Paper");
    }
    for (const auto& name : targets) {
        SCOPED_TRACE(name);
        const engine::Vec3 at = Object(name).transform().position();
        const auto end = PathEnd(at);
        ASSERT_TRUE(end.has_value());
        EXPECT_LT(Flat(*end, at), 0.1f);
    }
    // The bus body is solid; its trigger must still be met by a player walking to it.
    engine::GameObject& bus = Object("Bus");
    auto* trigger = bus.GetComponent<engine::BoxCollider>();
    ASSERT_NE(trigger, nullptr);
    const auto end = PathEnd(bus.transform().position());
    ASSERT_TRUE(end.has_value());
    // Half the trigger's size, widened by the player's radius and 0.1 to spare: the player's
    // centre may stop that far outside the box and the capsule still touches it.
    const engine::Vec3 reach =
        0.5f * trigger->size + engine::Vec3(tuning::player::capsuleRadius + 0.1f);
    // The path ends beside the solid body and not at its centre, so each axis is compared with the
    // reach instead of asking for a distance near zero.
    const engine::Vec3 offset = *end - bus.transform().position();
    EXPECT_LE(std::fabs(offset.x), reach.x);
    EXPECT_LE(std::fabs(offset.z), reach.z);
}

TEST_F(SchoolScene, NothingStartsInsideAWallOrDesk) {
    Load();
    const auto boxes = LevelBoxes();
    for (const auto& placed : map_.objects) {
        // Volumes are areas and may overlap walls, so they are left out too.
        if (IsVolume(placed.kind) || placed.position.y < 0.0f) continue;  // the bully waits below
        const bool character = placed.kind == ObjectKind::Start;
        // A character's starting place is a marker object with the prefix Start_, apart from the
        // character itself.
        const std::string name = character ? "Start_" + placed.name : placed.name;
        SCOPED_TRACE(name);
        engine::Vec3 probe = Object(name).transform().position();
        // A point on the floor is tested at height 1, one placed at 4 at height 5.
        probe.y = std::max(probe.y, 0.0f) + 1.0f;  // just above the floor's slab
        // Characters need room for their radius on both floor axes; for other objects the point
        // alone must be free.
        const float clearance = character ? tuning::agents::radius : 0.0f;
        for (const auto* box : boxes) {
            const engine::Vec3 half = 0.5f * box->size + engine::Vec3(clearance, 0, clearance);
            const engine::Vec3 d = glm::abs(probe - box->center);
            // Inside means inside on all three axes at once. The comparison is strict, so a point
            // exactly on a face passes.
            EXPECT_FALSE(d.x < half.x && d.y < half.y && d.z < half.z)
                << "inside the box at " << box->center.x << ", " << box->center.z;
        }
    }
}

TEST_F(SchoolScene, HoldsEveryCountedThing) {
    Load();
    for (int i = 0; i < rules::wanderPoints; ++i) {
        EXPECT_NE(ctx_.world.Find("WanderPoint_" + std::to_string(i)), nullptr) << i;
    }
    // Only the story's notebooks are expected under the tag, though the map places those of the
    // learning game as well.
    EXPECT_EQ(ctx_.world.FindAllWithTag("Notebook").size(),
              static_cast<std::size_t>(rules::storyNotebooks))
        << "the learning-game notebooks start hidden";
    for (int gate = 0; gate < rules::gates; ++gate) {
        engine::GameObject& entrance = Object("entrance_" + std::to_string(gate));
        EXPECT_FLOAT_EQ(entrance.transform().position().y, tuning::level::gateRaisedY);
    }
    // A set, because several pickups may give the same item and each item should count once.
    std::set<int> items;
    for (const auto* pickup : ctx_.world.FindAllWithTag("Item")) {
        if (auto id = PickupItemId(pickup->name)) items.insert(*id);
    }
    // Item ids run from firstItemId to lastItemId with both ends included, hence the + 1.
    EXPECT_EQ(items.size(), static_cast<std::size_t>(lastItemId - firstItemId + 1));
    for (const char* name : {"ZERURMachine", "DuderMachine", "PayPhone", "TapePlayer",
                             "ExitTrigger", "StartTrigger_A", "StartTrigger_B", "Ambience"}) {
        EXPECT_NE(ctx_.world.Find(name), nullptr) << name;
    }
    int lockable = 0;
    // Adds 1 for each doorway that is not simply open, so gates count as doors in the navigation
    // as well as classroom and swinging doors.
    for (const auto& doorway : map_.doorways) lockable += doorway.kind != DoorKind::Open;
    EXPECT_EQ(navigation_.doorCount(), lockable);
    EXPECT_NE(ctx_.world.Find("Main Camera"), nullptr) << "a view until the cast brings one";
}

// The bully appears at a hall wander point, raised, never near the player: wherever the player
// stands at a wander point, a few such points are far enough.
TEST_F(SchoolScene, ABullyPlacementIsFarFromEveryWanderPoint) {
    Load();
    auto point = [&](int i) {
        return Object("WanderPoint_" + std::to_string(i)).transform().position();
    };
    // Tries the player at each wander point, rooms included, but the bully only at the hall
    // points, which come first in the numbering.
    for (int i = 0; i < rules::wanderPoints; ++i) {
        engine::Vec3 player = point(i);
        player.y = tuning::player::standHeight;
        int far = 0;
        for (int hall = 0; hall < rules::hallWanderPoints; ++hall) {
            const engine::Vec3 bully = point(hall) + engine::Vec3(0, rules::bullyRaise, 0);
            // The comparison adds 1 when it holds. The distance is measured in space, so the
            // bully's raise and the player's standing height both enter into it.
            far += glm::distance(player, bully) >= rules::bullyMinDistance;
        }
        EXPECT_GE(far, 3) << "from WanderPoint_" << i;
    }
}

// From where the player stands to use or press a thing, the camera's level centre ray (eye at
// 5) meets that thing before anything else.
TEST_F(SchoolScene, TheLevelCentreRayMeetsWhatThePlayerAimsAt) {
    Load();
    const float eye = tuning::player::standHeight + tuning::player::cameraOffset.y;
    // Casts from a point towards the named object and expects to meet it first. Both ends are set
    // to eye height, so the ray is level whatever the object's own height.
    auto hitsFrom = [&](engine::Vec3 from, const std::string& name) {
        engine::GameObject& target = Object(name);
        engine::Vec3 to = target.transform().position();
        from.y = eye;
        to.y = eye;
        const auto hit = physics_.Raycast(from, glm::normalize(to - from));
        ASSERT_TRUE(hit.has_value()) << name;
        const engine::GameObject* root = hit->gameObject;
        // The collider may sit on a child, so the search climbs until it meets the name or runs
        // out of parents. If nothing on the way matches, the topmost object's name is compared and
        // the check fails.
        while (root->transform().parent() && root->name != name) {
            root = &root->transform().parent()->gameObject();
        }
        EXPECT_EQ(root->name, name) << "hit " << hit->gameObject->name;
    };
    for (const auto& placed : map_.objects) {
        if (placed.kind == ObjectKind::Notebook) hitsFrom(*placed.paper, placed.name);
        if (placed.kind == ObjectKind::Machine || placed.kind == ObjectKind::TapePlayer) {
            const float yaw = glm::radians(placed.yaw);
            // Stands 5 units in front of the thing, on the side it faces: yaw 0 gives an offset of
            // 0, 0, 5 and yaw 90 one of 5, 0, 0.
            hitsFrom(placed.position + 5.0f * engine::Vec3(std::sin(yaw), 0, std::cos(yaw)),
                     placed.name);
        }
        if (placed.kind == ObjectKind::Pickup) {
            // From 4 along the hall, whichever way it runs; where it lies now, as the quarter
            // has moved to a hall point.
            const engine::Vec3 lies = Object(placed.name).transform().position();
            int approaches = 0;
            for (const engine::Vec3 way : {engine::Vec3(1, 0, 0), engine::Vec3(-1, 0, 0),
                                           engine::Vec3(0, 0, 1), engine::Vec3(0, 0, -1)}) {
                const engine::Vec3 at{lies.x, eye, lies.z};
                // A wall or other level box within 5 units rules this side out. That leaves at
                // least 1 unit behind the viewer, who stands 4 away.
                if (physics_.Raycast(at, way, 5.0f, 1u << tuning::layers::level)) continue;
                hitsFrom(at + 4.0f * way, placed.name);
                ++approaches;
            }
            // Without this a pickup closed in on all four sides would pass with no ray cast at it.
            EXPECT_GT(approaches, 0) << placed.name;
        }
    }
    for (const auto& doorway : map_.doorways) {
        if (doorway.kind != DoorKind::ClassroomDoor) continue;
        // A door along x is crossed in z and the other way round. Standing 4 units off on both
        // sides checks that the door can be aimed at from the room and from the hall.
        const engine::Vec3 across =
            doorway.axis == EdgeAxis::AlongX ? engine::Vec3(0, 0, 4) : engine::Vec3(4, 0, 0);
        const engine::Vec3 centre{doorway.centre.x, 0.0f, doorway.centre.y};
        hitsFrom(centre - across, doorway.name);
        hitsFrom(centre + across, doorway.name);
    }
}

// The finale's sodas are ordinary soda pickups in the halls, hidden with their group until the
// finale shows it, when the centre ray meets each from the hall.
TEST_F(SchoolScene, TheFinaleShowsItsSodasInTheHalls) {
    Load();
    const engine::GameObject& group = Object(std::string(finaleObjectsName));
    // Whether the object hangs anywhere below the group. The climb starts at the parent, so the
    // group does not count as its own member.
    const auto inGroup = [&](const engine::GameObject& object) {
        for (const engine::Transform* t = object.transform().parent(); t; t = t->parent()) {
            if (&t->gameObject() == &group) return true;
        }
        return false;
    };
    std::vector<engine::GameObject*> sodas;
    for (engine::GameObject* object : ctx_.world.Objects()) {
        // The halls' ordinary soda has the same name, so only membership of the group tells the
        // finale's apart.
        if (object->name == "Pickup_ZERUR" && inGroup(*object)) sodas.push_back(object);
    }
    std::size_t placed = 0;
    for (const auto& object : map_.objects) placed += object.finale;
    ASSERT_GE(placed, 4u);
    // Placed counts every finale line of the map, so this also requires each of them to have
    // become a soda in the group.
    ASSERT_EQ(sodas.size(), placed);
    for (const engine::GameObject* soda : sodas) {
        const engine::Vec3 at = soda->transform().position();
        const int room = map_.RoomAtPoint({at.x, at.z});
        ASSERT_GE(room, 0);
        EXPECT_EQ(map_.rooms[static_cast<std::size_t>(room)].kind, FloorKind::Hall);
        // Asks about the whole hierarchy, as a soda is hidden through its group and not by its own
        // flag.
        EXPECT_FALSE(soda->activeInHierarchy()) << "shown before the finale";
    }
    EXPECT_TRUE(Object("Pickup_ZERUR").activeInHierarchy()) << "the halls' own soda lies there";

    Object("Game Controller").GetComponent<GameControllerScript>()->ActivateFinaleMode();
    // Gives physics a frame to take in the newly shown objects before rays are cast at them.
    engine::RunFrame(ctx_, 1.0f / 60.0f);
    const float eye = tuning::player::standHeight + tuning::player::cameraOffset.y;
    for (const engine::GameObject* soda : sodas) {
        ASSERT_TRUE(soda->activeInHierarchy());
        ASSERT_NE(soda->GetComponent<PickupScript>(), nullptr);
        const engine::Vec3 at{soda->transform().position().x, eye, soda->transform().position().z};
        int approaches = 0;
        for (const engine::Vec3 way : {engine::Vec3(1, 0, 0), engine::Vec3(-1, 0, 0),
                                       engine::Vec3(0, 0, 1), engine::Vec3(0, 0, -1)}) {
            if (physics_.Raycast(at, way, 5.0f, 1u << tuning::layers::level)) continue;
            // Steps 4 units away and looks back along the same line.
            const auto hit = physics_.Raycast(at + 4.0f * way, -way);
            ASSERT_TRUE(hit.has_value());
            // Compares the object itself and not its name, since a ray that met another
            // Pickup_ZERUR would pass a comparison of names.
            EXPECT_EQ(hit->gameObject, soda) << "hit " << hit->gameObject->name;
            ++approaches;
        }
        EXPECT_GT(approaches, 0);
    }
}

TEST_F(SchoolScene, ALockedOfficeDoorCutsTheOfficeOffTheMesh) {
    Load();
    engine::GameObject& lock = ctx_.world.CreateObject("Lock");
    // The office begins at z 150, as its trigger is centred at 165 and is 30 deep, so the obstacle
    // sits across the door on that edge.
    lock.transform().SetPosition({5.0f, 4.0f, 150.0f});
    lock.AddComponent<engine::NavMeshObstacle>().size = {6.0f, 8.0f, 2.0f};
    // Navigation is one of the systems, so it needs a frame to take in the obstacle before a path
    // is asked for.
    engine::RunFrame(ctx_, 1.0f / 60.0f);
    const auto end = PathEnd(rules::detentionSpot);
    // A path is still expected with the door shut; it should lead as far as it can and end on the
    // near side.
    ASSERT_TRUE(end.has_value());
    EXPECT_LT(end->z, 150.0f) << "the path went through the locked office door";
}

TEST_F(SchoolScene, ABrokenMapLoadsAsAnEmptyRoomThatSaysWhy) {
    const auto dir = std::filesystem::path(testing::TempDir()) / "chalkdust_broken_map";
    std::filesystem::create_directories(dir);
    const auto broken = dir / "school.map";
    std::ofstream(broken) << "origin 0 0\ngrid\n+-+\n|Q|\n+-+\nend\n";
    const auto missing = dir / "nothing_here.map";
    bool first = true;
    for (const auto& file : {broken, missing}) {
        SCOPED_TRACE(file.string());
        // Drops the previous file's errors, so that front() belongs to this load.
        errors_.clear();
        // The path is captured by value, so the registered builder does not depend on the loop's
        // variable.
        ctx_.scenes.Register("Broken",
                             [file](engine::Context& c) { BuildSchoolSceneFrom(c, file); });
        ctx_.scenes.LoadNow("Broken");
        ASSERT_FALSE(errors_.empty());
        EXPECT_NE(errors_.front().find(file.filename().string()), std::string::npos)
            << errors_.front();
        // Only the faulty file can name a line and column; the missing one has no text to point
        // into.
        if (first) {
            EXPECT_NE(errors_.front().find("school.map:4:2:"), std::string::npos)
                << errors_.front();
        }
        first = false;
        engine::GameObject* message = ctx_.world.Find("Map Error");
        ASSERT_NE(message, nullptr);
        // The player's message must name the file too, so the reason can be seen without the log.
        EXPECT_NE(message->GetComponent<engine::Text>()->text.find(file.filename().string()),
                  std::string::npos);
        // A camera and the walls still exist, so the message has a view and a room to be shown in.
        EXPECT_NE(ctx_.world.Find("Main Camera"), nullptr);
        EXPECT_NE(ctx_.world.Find("Walls"), nullptr);
    }
}

}  // namespace
}  // namespace game
