/*
 * Drives the ending by calling the two triggers directly and checks what the controller, the
 * player and the scene manager show afterwards. The exit trigger starts a timed sequence that
 * moves on as frames pass, and the bus trigger finishes it by going to the winning scene. Both
 * work through one shared controller: its notebook count gates the exit, and the bus does nothing
 * until the ending has begun.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/physics/CharacterController.h"
#include "game/world/BusScript.h"
#include "game/world/ExitTriggerScript.h"
#include "tests/game/CastRig.h"
#include "tests/game/control/ControllerFixture.h"

namespace game::test {
namespace {

constexpr engine::Vec3 kEndingSpot{5.0f, 4.0f, -21.9f};

/// The school's controller and player with the main exit's trigger and the bus, seven
/// notebooks collected, and a winning scene to go to.
class EndingTest : public ControllerFixture {
public:
    // The pickups come after the first frame, which puts the quarter in slot 0. CollectItem then
    // fills slots 1 and 2, so each test starts with [5, 3, 7].
    EndingTest() {
        ctx.scenes.Register(std::string(BusScript::kWinningScene), [](engine::Context&) {});
        exit = &ctx.world.CreateObject("ExitTrigger").AddComponent<ExitTriggerScript>();
        exit->gc = gc;
        bus = &ctx.world.CreateObject("Bus").AddComponent<BusScript>();
        bus->gc = gc;
        gc->aud_Ending = Clip("ending", 4.0f);
        Frame();
        gc->notebooks = 7;
        gc->CollectItem(3);
        gc->CollectItem(7);
    }

    engine::Collider& PlayerBody() {
        return *player->gameObject().GetComponent<engine::CharacterController>();
    }
    // Time passes in frames of 1/60 s, so 6.35 s is 381 frames. Rounding keeps a product that
    // lands just under a whole number from losing a frame.
    void Seconds(double seconds) { Frame(static_cast<int>(std::lround(seconds * 60.0))); }
    engine::Vec3 Body() const { return player->transform().position(); }

    ExitTriggerScript* exit = nullptr;
    BusScript* bus = nullptr;
};

TEST_F(EndingTest, TheExitWithSixNotebooksStartsNothing) {
    gc->notebooks = 6;
    exit->OnTriggerEnter(PlayerBody());
    Seconds(2.0);
    EXPECT_FALSE(gc->endingActivated);
    EXPECT_TRUE(player->enabled());
    EXPECT_EQ(gc->item[0], 5);
}

TEST_F(EndingTest, TakesEveryItemAndPinsThePlayerForItsFirstSecond) {
    exit->OnTriggerEnter(PlayerBody());
    EXPECT_TRUE(gc->endingActivated);
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(gc->item[static_cast<std::size_t>(slot)], 0);
        EXPECT_EQ(Slot(slot), "item0");
        gc->itemSelected = slot;
        gc->UpdateItemName();
        EXPECT_EQ(gc->itemText->text, "Nothing");
    }
    EXPECT_FALSE(player->enabled());
    EXPECT_EQ(player->walkSpeed, 0.0f);
    EXPECT_FALSE(player->hud->enabled());
    EXPECT_EQ(ctx.scenes.renderSettings().ambientLight, (engine::Vec4{0.0f, 0.0f, 0.0f, 1.0f}));
    Frame();
    EXPECT_EQ(Body(), kEndingSpot);
    device.SetAxis("Forward", 1.0f);
    player->transform().SetPosition({30.0f, 4.0f, 30.0f});
    // With the frame above, 55 frames have run at the next check, still inside the first second.
    // The 12 after it make 67, just past the second.
    Seconds(0.9);
    EXPECT_EQ(Body(), kEndingSpot) << "held there whatever moves it";
    Seconds(0.2);
    player->transform().SetPosition({30.0f, 4.0f, 30.0f});
    Frame();
    EXPECT_EQ(Body(), (engine::Vec3{30.0f, 4.0f, 30.0f})) << "let go after the first second";
}

TEST_F(EndingTest, AFourSecondClipMakesItLastSeventeenPointSevenSeconds) {
    exit->OnTriggerEnter(PlayerBody());
    // Step 3's short walk, 6 s in, is the only one before the last.
    Seconds(6.35);
    EXPECT_TRUE(gc->movePlayerByHimself);
    Seconds(0.5);
    EXPECT_FALSE(gc->movePlayerByHimself);
    EXPECT_TRUE(gc->obrikEnding == nullptr || gc->obrikEnding->activeSelf());
    // The last checks stand on either side of 17.7 s: these 645 frames reach 17.6 s, and 9 more
    // reach 17.75 s.
    Seconds(17.6 - 6.85);
    EXPECT_FALSE(gc->movePlayerByHimself);
    Seconds(0.15);
    EXPECT_TRUE(gc->movePlayerByHimself) << "walking to the bus for good";
    EXPECT_TRUE(gc->rotatingCameraBackInEnding);
    const float z = Body().z;
    Seconds(1.0);
    // The walk covers 3 units a second towards negative z, or 0.05 a frame, so the tolerance is
    // worth two frames.
    EXPECT_NEAR(Body().z, z - 3.0f, 0.1f);
}

TEST_F(EndingTest, ASecondEntryStartsTheEndingAgainFromItsFirstStep) {
    exit->OnTriggerEnter(PlayerBody());
    Seconds(2.0);
    EXPECT_FALSE(gc->playerTeleportedEnding);
    EXPECT_TRUE(gc->rotatingCameraInEnding);
    exit->OnTriggerEnter(PlayerBody());
    EXPECT_TRUE(gc->playerTeleportedEnding);
    Frame();
    EXPECT_EQ(Body(), kEndingSpot);
}

TEST_F(EndingTest, TheBusWinsOnlyOnceTheEndingHasBegun) {
    bus->OnTriggerEnter(PlayerBody());
    Frame();
    EXPECT_EQ(ctx.scenes.activeSceneName(), "") << "before the ending it is only a bus";
    exit->OnTriggerEnter(PlayerBody());
    // No frame is needed between the two triggers, because the exit sets endingActivated within
    // its own call.
    bus->OnTriggerEnter(PlayerBody());
    Frame();
    EXPECT_EQ(ctx.scenes.activeSceneName(), BusScript::kWinningScene);
}

TEST_F(EndingTest, DespawningTheCraftersHidesThem) {
    engine::GameObject& crafters = ctx.world.CreateObject("Verivuvi");
    gc->crafters = &crafters;
    gc->DespawnCrafters();
    EXPECT_FALSE(crafters.activeSelf());
}

}  // namespace
}  // namespace game::test
