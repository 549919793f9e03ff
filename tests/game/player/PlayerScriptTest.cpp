/*
 * Exercises the player made by the school's cast builder: stamina, guilt, detention, and being
 * hugged, swept, tied up or caught. Tables cover the arithmetic of one frame or one call; the
 * longer tests set fields or call a trigger, run frames and read positions, speeds and flags.
 * Usually one frame starts the player before a test sets the state it is about. Touches are made
 * by calling OnTriggerEnter with a named object, since the fixture has no physics world to report
 * them.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "game/characters/PlaytimeScript.h"
#include "game/characters/ReduzuScript.h"
#include "game/control/GameControllerScript.h"
#include "game/rules/GameRules.h"
#include "tests/game/player/PlayerFixture.h"

namespace game::test {

using PlayerScriptTest = PlayerFixture;

struct StaminaCase {
    const char* what;
    float stamina;
    bool run;
    float forward;
    float expected;
};

void PrintTo(const StaminaCase& c, std::ostream* out) {
    *out << c.what;
}

// Takes the parameter interface alone, because TestWithParam would bring in a second
// ::testing::Test beside the fixture's.
class StaminaTest : public PlayerFixture, public ::testing::WithParamInterface<StaminaCase> {};

TEST_P(StaminaTest, OneFrame) {
    const StaminaCase& c = GetParam();
    Frame();
    // Written after the starting frame, so that exactly one frame lies between the case's value
    // and the check.
    player->stamina = c.stamina;
    if (c.run) {
        ASSERT_TRUE(device.Hold("Run"));
    }
    ASSERT_TRUE(device.SetAxis("Forward", c.forward));
    Frame();
    EXPECT_NEAR(player->stamina, c.expected, 1e-4f);
}

// Stamina drains and returns at the same rate, 10 a second, or about 0.167 in one frame.
constexpr float kStep = 10.0f * PlayerFixture::kDt;

// With 0.01 left, one frame of running would go below zero, so the stamina jumps to -5 instead of
// -0.157. The limit of 100 is tested before the gain and not after: 99.9 still gains a whole step
// and ends near 100.07, while 150 gains nothing.
INSTANTIATE_TEST_SUITE_P(
    Stamina, StaminaTest,
    ::testing::Values(
        StaminaCase{"running drains", 50.0f, true, 1.0f, 50.0f - kStep},
        StaminaCase{"running out costs the penalty", 0.01f, true, 1.0f, -5.0f},
        StaminaCase{"walking keeps it", 50.0f, false, 1.0f, 50.0f},
        StaminaCase{"standing regains", 50.0f, false, 0.0f, 50.0f + kStep},
        StaminaCase{"standing with run held regains", 50.0f, true, 0.0f, 50.0f + kStep},
        StaminaCase{"exhausted walks without draining", -5.0f, true, 1.0f, -5.0f},
        StaminaCase{"regaining may overshoot", 99.9f, false, 0.0f, 99.9f + kStep},
        StaminaCase{"above full stays while still", 150.0f, false, 0.0f, 150.0f},
        StaminaCase{"above full drains by running", 150.0f, true, 1.0f, 150.0f - kStep}));

TEST_F(PlayerScriptTest, RunningIsFullSpeedAndExhaustionWalks) {
    Frame();
    ASSERT_TRUE(device.Hold("Run"));
    ASSERT_TRUE(device.SetAxis("Forward", 0.5f));
    player->sensitivityActive = true;
    Frame();
    // Half a stick still gives the full 16 units a second, because deflection does not scale
    // running. The analog switch set above matters only for the walk below.
    EXPECT_NEAR(body->transform().position().z, 16.0f * kDt, 1e-4f);
    EXPECT_FLOAT_EQ(bar->value(), player->stamina);
    // Below zero the held run key no longer counts, so the player walks.
    player->stamina = -5.0f;
    const float before = body->transform().position().z;
    Frame();
    // Analog walking follows the stick: half deflection, half the walking speed.
    EXPECT_NEAR(body->transform().position().z - before, 5.0f * kDt, 1e-4f);
}

TEST_F(PlayerScriptTest, RunningWhileMovingIsARuleBreak) {
    Frame();
    ASSERT_TRUE(device.Hold("Run"));
    ASSERT_TRUE(device.SetAxis("Forward", 1.0f));
    Frame();
    EXPECT_FLOAT_EQ(player->guilt, 0.0f);  // the capsule had not moved yet
    Frame();
    EXPECT_EQ(player->guiltType, "running");
    // The break is set to 0.1 and counted down once within the same frame, which leaves about
    // 0.083.
    EXPECT_NEAR(player->guilt, 0.1f - kDt, 1e-5f);
}

struct GuiltCase {
    float guilt;
    std::string type;
    std::string newType;
    float amount;
    float expectedGuilt;
    std::string expectedType;
};

// The cases carry no name, so the label is put together from their values, for example "drink 1
// over running 0.1".
void PrintTo(const GuiltCase& c, std::ostream* out) {
    *out << c.newType << " " << c.amount << " over " << c.type << " " << c.guilt;
}

class ResetGuiltTest : public PlayerFixture, public ::testing::WithParamInterface<GuiltCase> {};

// No frame runs here, so the countdown of guilt cannot blur the comparison.
TEST_P(ResetGuiltTest, KeepsTheLongerBreak) {
    const GuiltCase& c = GetParam();
    player->guilt = c.guilt;
    player->guiltType = c.type;
    player->ResetGuilt(c.newType, c.amount);
    EXPECT_FLOAT_EQ(player->guilt, c.expectedGuilt);
    EXPECT_EQ(player->guiltType, c.expectedType);
}

INSTANTIATE_TEST_SUITE_P(Guilt, ResetGuiltTest,
                         ::testing::Values(GuiltCase{0.1f, "running", "drink", 1.0f, 1.0f, "drink"},
                                           GuiltCase{1.5f, "drink", "faculty", 1.0f, 1.5f, "drink"},
                                           GuiltCase{1.0f, "faculty", "drink", 1.0f, 1.0f, "drink"},
                                           GuiltCase{0.0f, "", "running", 0.1f, 0.1f, "running"}));

TEST_F(PlayerScriptTest, DetentionLocksTheOfficeLongerEachTimeUpToSeventy) {
    Frame();
    const float expected[] = {10.0f, 17.0f, 24.0f, 40.0f, 70.0f, 70.0f};
    for (float seconds : expected) {
        player->GoToDetention();
        EXPECT_TRUE(door->bDoorLocked);
        // Read straight after the call, before a frame can count the lock down. The magic
        // student's cool-down is 15 seconds longer, so 25 for the first detention.
        EXPECT_FLOAT_EQ(door->lockTime, seconds);
        EXPECT_FLOAT_EQ(magic->magicCooldown, seconds + 15.0f);
        // Eight frames are 0.133 s, longer than the tenth of a second for which a detention holds
        // the player, so the next one begins with that hold over.
        Frame(8);
    }
    // Six calls leave the count at 4: it picks one of five lengths and stops at the last, which is
    // why 70 comes twice.
    EXPECT_EQ(player->detentions, 4);
}

TEST_F(PlayerScriptTest, DetentionHoldsThePlayerOnTheSpotForATenthOfASecond) {
    Frame();
    player->GoToDetention();
    Frame();
    EXPECT_EQ(body->transform().position(), rules::detentionSpot);
    // Moved away by hand while the hold still runs; the next frame has to bring the player back.
    body->transform().SetPosition({50.0f, 4.0f, 50.0f});
    Frame();
    EXPECT_EQ(body->transform().position(), rules::detentionSpot);
    // With the two frames before, this makes eight, or 0.133 s, so the hold is over and the same
    // move now lasts.
    Frame(6);
    EXPECT_FALSE(player->teleportingToDet);
    body->transform().SetPosition({50.0f, 4.0f, 50.0f});
    Frame();
    EXPECT_EQ(body->transform().position(), (engine::Vec3{50.0f, 4.0f, 50.0f}));
}

struct HugCase {
    engine::Vec3 forward;
    engine::Vec3 expected;
};

void PrintTo(const HugCase& c, std::ostream* out) {
    *out << "facing (" << c.forward.x << ", " << c.forward.z << ")";
}

class HugTargetTest : public ::testing::TestWithParam<HugCase> {};

TEST_P(HugTargetTest, ThreeUnitsAlongEachAxisTheHuggerFaces) {
    const HugCase& c = GetParam();
    // The height passed in replaces the hugger's own, so the result lies at 4 although the hugger
    // stands at 0.
    EXPECT_EQ(PlayerScript::HugTarget({10.0f, 0.0f, 20.0f}, c.forward, 4.0f), c.expected);
}

// Each component of the direction is rounded to -1, 0 or 1 and then multiplied by 3. So -0.9 and
// 0.1 give 3 units along -x and none along z, from (10, 20) to (7, 20). On a diagonal both round
// to 1, which puts the target 3 units off on each axis and about 4.24 away.
INSTANTIATE_TEST_SUITE_P(Rounding, HugTargetTest,
                         ::testing::Values(HugCase{{0.0f, 0.0f, 1.0f}, {10.0f, 4.0f, 23.0f}},
                                           // Halves go to the even neighbour, 0.
                                           HugCase{{0.5f, 0.0f, 0.866f}, {10.0f, 4.0f, 23.0f}},
                                           HugCase{{-0.5f, 0.0f, -0.866f}, {10.0f, 4.0f, 17.0f}},
                                           HugCase{{0.7071f, 0.0f, 0.7071f}, {13.0f, 4.0f, 23.0f}},
                                           HugCase{{-0.9f, 0.0f, 0.1f}, {7.0f, 4.0f, 20.0f}},
                                           HugCase{{0.51f, 0.0f, -0.86f}, {13.0f, 4.0f, 17.0f}}));

TEST_F(PlayerScriptTest, AHugSnapsThePlayerInFrontUnlessThePrincipalHasIt) {
    engine::GameObject& hugger = ctx.world.CreateObject("1ro Vizur");
    hugger.transform().SetPosition({10.0f, 0.0f, 20.0f});
    player->firstPrizeTransform = &hugger;
    Frame();
    player->hugging = true;
    player->sweepingFailsave = 1.0f;
    Frame();
    // The hugger faces +z, so the player lands 3 units ahead of it and keeps its own height of 4.
    EXPECT_EQ(body->transform().position(), (engine::Vec3{10.0f, 4.0f, 23.0f}));
    // Moved back first, so that another snap would show. The hug flag was not cleared by the test,
    // which leaves principalBugFixer at 0 to keep the player where it is.
    body->transform().SetPosition({0.0f, 4.0f, 0.0f});
    player->principalBugFixer = 0;
    Frame();
    EXPECT_EQ(body->transform().position(), (engine::Vec3{0.0f, 4.0f, 0.0f}));
}

TEST_F(PlayerScriptTest, BootsLetTheSweptPlayerSteerAlone) {
    Frame();
    player->ActivateBoots();
    player->sweeping = true;
    player->sweepingFailsave = 1.0f;
    ASSERT_TRUE(device.SetAxis("Forward", 1.0f));
    Frame();
    // Exactly one frame of walking at 10 units a second, so the sweep adds nothing while the boots
    // are on.
    EXPECT_NEAR(body->transform().position().z, 10.0f * kDt, 1e-4f);
    // Fifteen seconds of frames on top of the one above, by which time the boots have run out.
    Frame(15 * 60);
    EXPECT_FALSE(player->bootsActive);
}

TEST_F(PlayerScriptTest, TheHeightNeverChangesAndTimeScaleZeroFreezesEverything) {
    ASSERT_TRUE(device.SetAxis("Forward", 1.0f));
    ASSERT_TRUE(device.SetAxis("Mouse X", 0.1f));
    Frame();
    // Set after the starting frame, so that the mouse axis held since then has not yet turned the
    // player.
    player->mouseSensitivity = 200.0f;
    body->transform().SetPosition({0.0f, 7.0f, 0.0f});
    ctx.time.timeScale = 0.0f;
    Frame(3);
    // The height is put back from 7 to 4 even with time stopped, while the held stick moves
    // nothing and the held mouse turns nothing.
    EXPECT_EQ(body->transform().position(), (engine::Vec3{0.0f, 4.0f, 0.0f}));
    EXPECT_NEAR(body->transform().eulerAngles().y, 0.0f, 1e-4f);
    ctx.time.timeScale = 1.0f;
    Frame();
    // The turn is axis times sensitivity, 0.1 * 200 = 20 degrees for the frame, with no frame time
    // in it.
    EXPECT_NEAR(body->transform().eulerAngles().y, 20.0f, 1e-3f);
}

TEST_F(PlayerScriptTest, ReduzuTiesOnceInThirtySeconds) {
    engine::GameObject& ropeTie = ctx.world.CreateObject("RopeTie");
    ropeTie.SetActive(false);
    player->ropeTie = &ropeTie;
    engine::Collider& reduzu = Toucher("Reduzu");
    Frame();
    player->OnTriggerEnter(reduzu);
    EXPECT_TRUE(ropeTie.activeSelf());
    EXPECT_FLOAT_EQ(player->walkSpeed, 0.0f);
    EXPECT_FLOAT_EQ(player->tieCooldown, 30.0f);
    Frame();
    player->OnTriggerEnter(reduzu);
    // A second tie would have set the cool-down back to 30, so a smaller value shows that this
    // touch was ignored.
    EXPECT_LT(player->tieCooldown, 30.0f);
    // Fifteen seconds later the tie is over: its object is hidden and both speeds are back at
    // their usual values.
    Frame(15 * 60);
    EXPECT_FALSE(ropeTie.activeSelf());
    EXPECT_FLOAT_EQ(player->walkSpeed, 10.0f);
    EXPECT_FLOAT_EQ(player->runSpeed, 16.0f);
}

TEST_F(PlayerScriptTest, TheRopeGameHoldsThePlayerUntilPushedAUnitAway) {
    auto& playtime = ctx.world.CreateObject("Playtime").AddComponent<PlaytimeScript>();
    player->playtime = &playtime;
    engine::Collider& vureruvi = Toucher("Vureruvi");
    Frame();
    player->OnTriggerEnter(vureruvi);
    EXPECT_TRUE(player->jumpRope);
    ASSERT_TRUE(device.SetAxis("Forward", 1.0f));
    Frame(3);
    // The stick was held forward for three frames, yet the player has not left the spot where the
    // game began.
    EXPECT_EQ(body->transform().position(), (engine::Vec3{0.0f, 4.0f, 0.0f}));
    // Touching again while tied in does not restart the game where the player now stands.
    body->transform().SetPosition({0.0f, 4.0f, 0.5f});
    player->OnTriggerEnter(vureruvi);
    EXPECT_EQ(player->frozenPosition, (engine::Vec3{0.0f, 4.0f, 0.0f}));
    // One unit from the frozen position at z 0 ends the game. Had the second touch moved that
    // position to 0.5, this would be only half a unit and would not be enough.
    body->transform().SetPosition({0.0f, 4.0f, 1.0f});
    Frame();
    EXPECT_FALSE(player->jumpRope);
}

TEST_F(PlayerScriptTest, ThePrincipalCatchesUnlessDebugging) {
    auto& gc = ctx.world.CreateObject("Game Controller").AddComponent<GameControllerScript>();
    player->gc = &gc;
    auto& hud = ctx.world.CreateObject("HUD").AddComponent<engine::Canvas>();
    player->hud = &hud;
    player->blackSky = std::make_shared<engine::Material>();
    engine::Collider& principal = Toucher("Rizadorer ad uda Rizaz");
    Frame();
    gc.debugMode = true;
    // The same touch is tried twice with only the debug flag changed, so the flag alone decides
    // whether the player is caught.
    player->OnTriggerEnter(principal);
    EXPECT_FALSE(player->gameOver);
    gc.debugMode = false;
    player->OnTriggerEnter(principal);
    EXPECT_TRUE(player->gameOver);
    // The catch swaps the scene's sky for the player's own material, and it does so within the
    // call, before another frame runs.
    EXPECT_EQ(ctx.scenes.renderSettings().skybox, player->blackSky);
    Frame();
    EXPECT_FALSE(hud.enabled());
    // The HUD is switched on again by hand to show that hiding it is repeated in later frames, not
    // done just once.
    hud.SetEnabled(true);
    Frame();
    EXPECT_FALSE(hud.enabled());
}

TEST_F(PlayerScriptTest, TheHudIsGoneInTheVeryFrameOfTheCatch) {
    auto& hud = ctx.world.CreateObject("HUD").AddComponent<engine::Canvas>();
    auto& simple = ctx.world.CreateObject("SimpleControls").AddComponent<engine::Canvas>();
    auto& pro = ctx.world.CreateObject("ProControls").AddComponent<engine::Canvas>();
    engine::GameObject& rope = ctx.world.CreateObject("JumpRopeScreen");
    player->hud = &hud;
    player->mobile1 = &simple;
    player->mobile2 = &pro;
    player->jumpRopeScreen = &rope;
    Frame();
    // Caught during the frame's physics: what the frame renders must not show the HUD, so it
    // goes before the watcher's first wait for the end of the frame.
    player->OnTriggerEnter(Toucher("Rizadorer ad uda Rizaz"));
    // No frame runs between the touch and these checks, so the trigger call itself has to do the
    // hiding.
    EXPECT_FALSE(hud.enabled());
    EXPECT_FALSE(simple.enabled());
    EXPECT_FALSE(pro.enabled());
    EXPECT_FALSE(rope.activeSelf());
}

TEST_F(PlayerScriptTest, AnEmptyReferenceIsReportedOnceAndThePlayerGoesOn) {
    std::vector<std::string> warnings;
    // Switched on before the first frame, so that a report made while the player starts would be
    // caught as well.
    ctx.log.diagnostics = true;
    // Replaces the fixture's silent sink. The text is copied into a string because a string_view
    // does not own what it points to.
    ctx.log.SetSink([&warnings](engine::Log::Level level, std::string_view message) {
        if (level == engine::Log::Level::Warning) warnings.emplace_back(message);
    });
    ASSERT_TRUE(device.SetAxis("Forward", 1.0f));
    Frame(3);  // moving asks the controller, which the player lacks, to lock the pointer
    EXPECT_GT(body->transform().position().z, 0.0f);
    player->OnTriggerEnter(Toucher("Vureruvi"));
    // Without the rope game's character the touch must leave the player free instead of starting a
    // game.
    EXPECT_FALSE(player->jumpRope);
    // Comparing the whole list checks the order and the count together: the player moved for
    // several frames, yet the missing controller is named once.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Player: PlayerScript.gc is empty",
                                                  "Player: PlayerScript.playtime is empty"}));
}

}  // namespace game::test
