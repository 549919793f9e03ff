/*
 * Checks how the crafters shows itself, grows angry, chases and catches, using the cast of
 * CastRig. A test sets the notebook count or the angry flag, places the crafters or turns the
 * player, lets frames pass and then reads the script's state. Placing and turning each take a
 * frame themselves, which matters wherever a test measures time. Zone and catch contacts are
 * direct calls to the trigger handlers, so their effects can be read before another frame changes
 * them.
 */
#include <gtest/gtest.h>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CraftersScript.h"
#include "game/characters/CraftersTriggerScript.h"
#include "tests/game/CastRig.h"

namespace game::test {
namespace {

/// The crafters as its cast builder makes it, 70 ahead of the player (who looks at it down an
/// open floor), waiting at its own position: far enough to show itself.
class CraftersFixture : public ::testing::Test {
protected:
    CraftersFixture() : rig([](CastContext& cast) { CastCrafters(cast); }) {
        body = rig.Find(characterNames::crafters);
        crafters = body->GetComponent<CraftersScript>();
        gc = rig.scene.gc;
        PutAt(kAhead);
    }

    void PutAt(engine::Vec3 at) {
        body->transform().SetPosition(at);
        // The agent's goal is moved along with the body; with an older goal left in place it would
        // walk off from the spot under test.
        crafters->agent->SetDestination(at);
        rig.scene.Frame();
    }
    // Hiding switches off only the sprite's object, while a catch switches off the whole body, so
    // the two are checked separately.
    bool Shown() const { return crafters->sprite->activeSelf(); }
    void LookAway() { rig.Turn(180.0f); }
    void LookAtIt() { rig.Turn(0.0f); }

    static constexpr engine::Vec3 kAhead{0.0f, 0.0f, 70.0f};
    CastRig rig;
    engine::GameObject* body = nullptr;
    CraftersScript* crafters = nullptr;
    GameControllerScript* gc = nullptr;
};

TEST_F(CraftersFixture, SixNotebooksNeverAngerIt) {
    gc->notebooks = 6;
    // Five seconds in plain view is five times what turns it at seven notebooks.
    rig.scene.Seconds(5.0);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(crafters->gettingAngry);
    EXPECT_EQ(crafters->anger, 0.0f);
    EXPECT_FALSE(crafters->angry);
}

TEST_F(CraftersFixture, AngerFallsWhileNotWatchedAndTurnsAfterAFullSecond) {
    gc->notebooks = 7;
    rig.scene.Seconds(0.6);
    EXPECT_NEAR(crafters->anger, 0.6f, 0.04f);
    LookAway();
    rig.scene.Seconds(0.3);
    EXPECT_NEAR(crafters->anger, 0.3f, 0.04f);
    EXPECT_FALSE(crafters->gettingAngry) << "out of the camera's view";
    // The frame that turns the player back still sees it out of view: 0.7 s more from here.
    LookAtIt();
    // Anger stood near 0.3, so 0.65 s of watching brings it to about 0.95, just under the full
    // second, and the next 0.1 s to about 1.05.
    rig.scene.Seconds(0.65);
    EXPECT_FALSE(crafters->angry);
    rig.scene.Seconds(0.1);
    EXPECT_TRUE(crafters->angry);
    EXPECT_EQ(crafters->spriteImage->sprite, crafters->angrySprite);
    EXPECT_EQ(crafters->agent->destination(), engine::Vec3(0.0f, 4.0f, 0.0f)) << "the chase";
}

TEST_F(CraftersFixture, TheChaseSpeedsUpBySixtyASecond) {
    // Set by hand to skip the build-up, so the notebook count plays no part here.
    crafters->angry = true;
    const float start = crafters->agent->speed;
    rig.scene.Seconds(2.0);
    // 60 a second for 2 s is 120; the tolerance allows for about 0.018 s of gain.
    EXPECT_NEAR(crafters->agent->speed - start, 120.0f, 1.1f);
    EXPECT_TRUE(Shown()) << "an angry crafters is never hidden again";
}

TEST_F(CraftersFixture, HiddenWithinSixtyUnlessItJustFled) {
    gc->notebooks = 7;
    PutAt({0.0f, 0.0f, 50.0f});
    rig.scene.Seconds(2.0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(crafters->angry) << "a hidden crafters cannot be angered";
    EXPECT_EQ(crafters->anger, 0.0f);
    // A flee order shows it for three seconds wherever it is.
    LookAway();
    // The player has to look away first: with seven notebooks, a crafters shown in view would turn
    // angry after a second and then never be hidden again. The order names the place where it
    // already stands, so it stays within the sixty and only the three seconds keep it visible.
    crafters->GiveLocation({0.0f, 0.0f, 50.0f}, true);
    rig.scene.Seconds(2.95);
    EXPECT_TRUE(Shown());
    rig.scene.Seconds(0.1);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(crafters->angry);
}

TEST_F(CraftersFixture, ZonesSteerItUntilItIsAngry) {
    engine::World& world = rig.scene.ctx.world;
    engine::GameObject& meet = world.CreateObject("Meet");
    meet.transform().SetPosition({30.0f, 0.0f, 0.0f});
    engine::GameObject& flee = world.CreateObject("Flee");
    flee.transform().SetPosition({-30.0f, 0.0f, 0.0f});
    auto& zone = world.CreateObject("Zone").AddComponent<CraftersTriggerScript>();
    zone.goTarget = &meet;
    zone.fleeTarget = &flee;
    zone.crafters = crafters;
    engine::CharacterController& player = *rig.playerScript->cc;

    zone.OnTriggerEnter(player);
    EXPECT_EQ(crafters->agent->destination(), meet.transform().position());
    // At most zero rather than exactly zero, as only an order to flee has to start the timer.
    EXPECT_LE(crafters->forceShowTime, 0.0f);
    zone.OnTriggerExit(player);
    EXPECT_EQ(crafters->agent->destination(), flee.transform().position());
    EXPECT_EQ(crafters->forceShowTime, 3.0f);

    // From here both zone calls must be ignored. The destination is still the flee point set
    // above, and the show time, cleared by hand, would be 3 again if the exit had got through.
    crafters->angry = true;
    crafters->forceShowTime = 0.0f;
    zone.OnTriggerEnter(player);
    zone.OnTriggerExit(player);
    EXPECT_EQ(crafters->agent->destination(), flee.transform().position());
    EXPECT_EQ(crafters->forceShowTime, 0.0f);
}

TEST_F(CraftersFixture, CatchCarriesThePlayerToFaceTheTeacherAndIsGone) {
    engine::CharacterController& player = *rig.playerScript->cc;
    crafters->OnTriggerEnter(player);
    EXPECT_TRUE(body->activeSelf()) << "a shy crafters' touch does nothing";

    crafters->angry = true;
    // Moves and turns the player away from its starting pose, so that the place and facing checked
    // below must come from the catch.
    rig.MoveTo({30.0f, 4.0f, -10.0f});
    rig.Turn(90.0f);
    crafters->OnTriggerEnter(player);
    // Player and teacher end up on the same x, 45 units apart along z, so facing the teacher means
    // facing +z.
    EXPECT_EQ(rig.player->transform().position(), engine::Vec3(5.0f, 4.0f, 80.0f));
    const engine::Vec3 teacher = crafters->obrik->transform().position();
    EXPECT_EQ(teacher, engine::Vec3(5.0f, 0.0f, 125.0f));
    EXPECT_TRUE(player.enabled());
    EXPECT_FALSE(body->activeSelf());
    // The player script keeps a rotation of its own beside the transform's. A catch that turned
    // only the transform could look right at once and be undone by a later frame.
    rig.scene.Frame(3);
    const engine::Transform& at = rig.player->transform();
    EXPECT_EQ(at.position(), engine::Vec3(5.0f, 4.0f, 80.0f));
    EXPECT_NEAR(at.forward().x, 0.0f, 1e-4f) << "still facing the teacher frames later";
    EXPECT_NEAR(at.forward().z, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace game::test
