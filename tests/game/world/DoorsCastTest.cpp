/*
 * Checks how AddDoors wires doors that the level has already built. SmallSchool lists its doorways
 * in a map, lets SchoolDoors create the objects and then hands the same map to the cast, all
 * within one construction block. The tests find the results by name, follow the references on the
 * scripts and, for two kinds of door, try a click or a lock to see that the wiring works.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/LevelMap.h"
#include "content/scenes/DoorsCast.h"
#include "content/scenes/LevelLooks.h"
#include "content/scenes/SchoolDoors.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/EntranceScript.h"
#include "tests/game/world/DoorRig.h"

namespace game::test {
namespace {

/// The doors of a small school as the level builds them, handed to the doors' cast; one map
/// doorway has no object in the level.
struct SmallSchool : DoorRig {
    SmallSchool() {
        // Set before any door is built, so that whatever the cast logs ends up in the list.
        scene.ctx.log.SetSink(
            [this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
        map.doorways = {Opening(DoorKind::ClassroomDoor, "Door_Room", {0.0f, 8.0f}, 6.0f),
                        Opening(DoorKind::SwingingDoor, "SwingingDoor_Hall", {0.0f, 40.0f}, 8.0f),
                        Opening(DoorKind::Gate, "entrance_0", {30.0f, -10.0f}, 10.0f)};
        engine::World& world = scene.ctx.world;
        world.BeginConstruction();
        LevelLooks looks(scene.ctx);
        SchoolDoors(scene.ctx, map, looks).Build();
        // Added after Build and before AddDoors: the cast then meets a doorway that has no object,
        // which it must log without failing.
        map.doorways.push_back(Opening(DoorKind::ClassroomDoor, "Door_Lost", {50.0f, 8.0f}, 6.0f));
        AddDoors(scene.ctx, map);
        world.EndConstruction();
        scene.Frame(2);
    }
    // The name must exist, since the result is dereferenced unchecked.
    engine::GameObject& Get(const std::string& name) { return *scene.ctx.world.Find(name); }

    // Kept apart from scene.map, so the doors handed to the cast are just the ones listed above.
    LevelMap map;
    std::vector<std::string> log;
};

TEST(DoorsCast, WiresEachClassroomDoorOnItsTriggerAndAClickOpensIt) {
    SmallSchool school;
    engine::GameObject& triggerObject = school.Get("Door_Room_Trigger");
    auto* door = triggerObject.GetComponent<DoorScript>();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->player.get(), school.player);
    EXPECT_EQ(door->obrik.get(), school.obrik);
    // The script sits on the trigger child, but the barrier it switches is the solid box of the
    // doorway's own object.
    EXPECT_EQ(door->barrier.get(), school.Get("Door_Room").GetComponent<engine::BoxCollider>());
    EXPECT_EQ(door->trigger.get(), triggerObject.GetComponent<engine::BoxCollider>());
    // Front is the outside face and back the inside one; swapped, each side would show the other's
    // pictures.
    EXPECT_EQ(&door->outside->gameObject(), &school.Get("Door_Room_Front"));
    EXPECT_EQ(&door->inside->gameObject(), &school.Get("Door_Room_Back"));
    EXPECT_NE(door->myAudio.get(), nullptr);
    ASSERT_NE(door->obstacle.get(), nullptr);
    EXPECT_NE(door->obstacle->GetComponent<engine::NavMeshObstacle>(), nullptr);
    // The obstacle is ready but inactive, since only a locked door should block the navigation.
    EXPECT_FALSE(door->obstacle->activeSelf());

    school.Click();
    EXPECT_TRUE(door->bDoorOpen);
    EXPECT_FALSE(door->barrier->enabled());
    EXPECT_TRUE(school.Heard());
}

TEST(DoorsCast, GivesEachSwingingDoorASolidBarrierThatOnlyALockSwitchesOn) {
    SmallSchool school;
    engine::GameObject& object = school.Get("SwingingDoor_Hall");
    auto* door = object.GetComponent<SwingingDoorScript>();
    ASSERT_NE(door, nullptr);
    ASSERT_NE(door->barrier.get(), nullptr);
    ASSERT_NE(door->trigger.get(), nullptr);
    EXPECT_FALSE(door->barrier->isTrigger);
    EXPECT_TRUE(door->trigger->isTrigger);
    // The fields hold a more general collider type, so the casts rely on both being boxes. Equal
    // sizes mean that a locked door blocks the whole opening in which the trigger reacts.
    EXPECT_EQ(static_cast<engine::BoxCollider*>(door->barrier.get())->size,
              static_cast<engine::BoxCollider*>(door->trigger.get())->size);
    // Unlike a classroom door's, this barrier starts disabled, and anyone can pass until a lock
    // enables it together with the obstacle.
    EXPECT_FALSE(door->barrier->enabled());
    EXPECT_EQ(door->gc.get(), school.scene.gc);
    door->LockDoor(15.0f);
    EXPECT_TRUE(door->barrier->enabled());
    EXPECT_TRUE(door->obstacle->activeSelf());
}

TEST(DoorsCast, WiresTheGatesAndLogsADoorTheLevelLacks) {
    SmallSchool school;
    auto* gate = school.Get("entrance_0").GetComponent<EntranceScript>();
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->gc.get(), school.scene.gc);
    // The wall that the gate's script controls is on the separate "_Look" object, not on the gate
    // itself.
    EXPECT_EQ(&gate->wall->gameObject(), &school.Get("entrance_0_Look"));
    bool logged = false;
    // Any line with the doorway's name will do; the exact message is left open.
    for (const std::string& line : school.log)
        logged |= line.find("Door_Lost") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace game::test
