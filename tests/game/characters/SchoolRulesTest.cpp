/*
 * Checks two rules of the school: standing in a staff room keeps the player guilty, and the
 * detention label counts down with the office door's lock. RulesRig adds a room and a label to the
 * principal's rig, then lets the school's own cast builder wire them. The tests move the player or
 * lock the door, let time pass and read the guilt or the label's text.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/menus/DetentionTextScript.h"
#include "tests/game/characters/PrincipalRig.h"

namespace game::test {
namespace {

/// The school rules' cast run over a staff room around the rig's player and a detention label.
struct RulesRig : PrincipalRig {
    RulesRig() {
        engine::World& world = ctx.world;
        world.BeginConstruction();
        room = &world.CreateObject("FacultyTrigger_StaffLounge");
        room->layer = 2;
        // Centred on the player, so the contact exists from the first frame without any walking.
        room->transform().SetPosition(player->transform().position());
        auto& box = room->AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = {20.0f, 10.0f, 20.0f};
        label = &world.CreateObject("DetentionLabel").AddComponent<engine::Text>();
        CastContext cast{ctx, map};
        cast.player = player;
        CastSchoolRules(cast);
        world.EndConstruction();
        Frame();
    }

    engine::GameObject* room = nullptr;
    engine::Text* label = nullptr;
};

TEST(FacultyRoom, KeepsFacultyGuiltWhileThePlayerStaysAndOneSecondAfter) {
    RulesRig rig;
    rig.Seconds(2.0);
    EXPECT_EQ(rig.player->guiltType, "faculty");
    EXPECT_GT(rig.player->guilt, 0.95f) << "renewed every physics step";
    // The room reaches 10 units from its centre along x and z, so this is well outside it.
    rig.player->transform().SetPosition({100.0f, 4.0f, 100.0f});
    // Guilt of about 1 drains by 1 a second: some is left after 0.9 s and none after 1.1 s.
    rig.Seconds(0.9);
    EXPECT_GT(rig.player->guilt, 0.0f);
    rig.Seconds(0.2);
    EXPECT_LE(rig.player->guilt, 0.0f);
    EXPECT_EQ(rig.player->guiltType, "faculty") << "the kind stays once it has run out";
}

TEST(DetentionText, CountsWholeSecondsUpAndIsEmptyWithoutALock) {
    struct Case {
        float lockTime;
        const char* words;
    };
    const Case cases[] = {
        {4.2f, "You have detention! \n5 seconds remain!"},
        {15.0f, "You have detention! \n15 seconds remain!"},
        {0.01f, "You have detention! \n1 seconds remain!"},
        {0.0f, ""},
        {-0.01f, ""},
    };
    // Seconds are rounded up, so 0.01 still reads 1 and the label does not show 0 while the door
    // is locked.
    for (const Case& c : cases) EXPECT_EQ(DetentionTextScript::Words(c.lockTime), c.words);
}

TEST(DetentionText, FollowsTheOfficeDoorOnTheHudLabel) {
    RulesRig rig;
    rig.door->LockDoor(4.2f);
    rig.Frame();
    EXPECT_EQ(rig.label->text, "You have detention! \n5 seconds remain!");
    // Slightly longer than the 4.2 s lock, so the label must have been cleared by the door running
    // out.
    rig.Seconds(4.3);
    EXPECT_EQ(rig.label->text, "");
}

}  // namespace
}  // namespace game::test
