/*
 * Checks how Zurud Uduve steers, which of its pictures the camera sees, and how it pushes bodies
 * it touches. The driving tests run the script with a real agent and compare its heading and
 * position over many frames. The view test needs no rig, as the picture is worked out from the
 * camera, the body and its turn alone. The pushing tests report contacts by hand, then set a
 * body's velocity and look at what a frame makes of it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/characters/FirstPrizeScript.h"
#include "game/characters/FirstPrizeSpriteScript.h"
#include "game/characters/HuggingScript.h"
#include "tests/game/characters/CharacterRig.h"

namespace game::test {
namespace {

/// Zurud Uduve at the origin facing +z, roaming towards `wanderAt` with the player hidden.
struct ZurudRig : CharacterRig {
    explicit ZurudRig(engine::Vec3 wanderAt, float yaw = 0.0f,
                      engine::Vec3 playerAt = {0.0f, 4.0f, 40.0f})
        : CharacterRig(playerAt, wanderAt) {
        engine::GameObject& body = Character("1ro Vizur", {0.0f, 0.0f, 0.0f}, 0.0f);
        body.transform().SetEulerAngles({0.0f, yaw, 0.0f});
        agent = body.GetComponent<engine::NavMeshAgent>();
        // The script turns the body at its own turnSpeed; an agent that also turned it would spoil
        // the angles measured here.
        agent->updateRotation = false;
        zurud = &body.AddComponent<FirstPrizeScript>();
        zurud->turnSpeed = 90.0f;
        zurud->normSpeed = 10.0f;
        zurud->runSpeed = 20.0f;
        zurud->player = player;
        zurud->wanderer = picker;
        zurud->wanderTarget = marker;
        // Hidden before the start, so that it begins by roaming; a test of the chase shows the
        // player again.
        ShowPlayer(false);
        Begin();
    }
    float Yaw() const { return zurud->transform().eulerAngles().y; }
    engine::Vec3 Position() const { return zurud->transform().position(); }

    engine::NavMeshAgent* agent = nullptr;
    FirstPrizeScript* zurud = nullptr;
};

TEST(ZurudUduveDriving, TurnsInPlaceForASecondThenDrives) {
    // The path's corner stands 90 degrees to its right; it turns at 90 degrees a second.
    ZurudRig rig({30.0f, 0.0f, 0.0f});
    double firstMove = -1.0;
    for (int frame = 1; frame <= 120; ++frame) {
        rig.Frame();
        // Within 5 degrees of the path it may drive; at 5 or more it must stand still and go on
        // turning.
        const bool offPath = std::abs(rig.zurud->angleDiff) >= 5.0f;
        if (offPath) {
            EXPECT_EQ(rig.agent->speed, 0.0f) << "frame " << frame;
        }
        if (firstMove < 0.0 && rig.Position().x > 0.05f) firstMove = frame * CharacterRig::kFrame;
    }
    // 90 degrees at 90 a second take 1 s, but driving may begin 5 degrees early, after about 0.94
    // s, which the tolerance covers.
    EXPECT_NEAR(firstMove, 1.0, 0.1) << "stood while turning, then drove";
    EXPECT_NEAR(rig.Yaw(), 90.0f, 1.0f);
    // About a second of driving at 10 a second is left; half of that distance is asked for, to
    // allow for gathering speed.
    EXPECT_GT(rig.Position().x, 5.0f);
    EXPECT_NEAR(rig.Position().z, 0.0f, 0.1f) << "drove straight along its heading";
}

TEST(ZurudUduveDriving, TurnsThePositiveWayAtExactlyHalfAroundAndTheShortWayOtherwise) {
    struct Case {
        const char* what;
        engine::Vec3 wanderAt;
        float yaw, expectDiff, expectTurn;
    };
    const Case cases[] = {
        {"straight behind: 180 turns positive", {0.0f, 0.0f, -30.0f}, 0.0f, 180.0f, 1.0f},
        {"-179 turns negative", {0.0f, 0.0f, 30.0f}, 179.0f, -179.0f, -1.0f},
    };
    for (const Case& c : cases) {
        ZurudRig rig(c.wanderAt, c.yaw);
        rig.Frame(3);  // the path is planned
        const float before = rig.Yaw();
        // A frame turns it by 1.5 degrees, so the tolerance of 2 allows for one turn already made.
        EXPECT_NEAR(rig.zurud->angleDiff, c.expectDiff, 2.0f) << c.what;
        rig.Frame();
        // Brings the difference into the half turn on either side of 0, so that passing from 359
        // to 0 does not look like a full turn back. From 179 to 177.5 it gives -1.5 + 180 = 178.5,
        // less 180, which is -1.5.
        const float turned = engine::WrapDegrees(rig.Yaw() - before + 180.0f) - 180.0f;
        EXPECT_NEAR(turned, c.expectTurn * 1.5f, 0.01f) << c.what << ": 90 degrees/s for a frame";
    }
}

TEST(ZurudUduveDriving, ScissorsDuringAChaseStopItFifteenSecondsThenTheChaseGoesOn) {
    // The roaming target lies behind at z -60 and the player ahead at z 60, so movement along +z
    // can come from the chase alone.
    ZurudRig rig({0.0f, 0.0f, -60.0f}, 0.0f, {0.0f, 4.0f, 60.0f});
    rig.ShowPlayer(true);
    rig.Seconds(0.5);
    ASSERT_TRUE(rig.zurud->playerSeen);
    rig.zurud->GoCrazy();
    // Read before another frame runs, so the half unit allowed below covers whatever it still
    // slides.
    const engine::Vec3 stoppedAt = rig.Position();
    rig.Seconds(14.9);
    EXPECT_LT(glm::distance(rig.Position(), stoppedAt), 0.5f) << "stands while it spins";
    EXPECT_TRUE(rig.zurud->playerSeen) << "still sees the player while spinning";
    // Together with the 14.9 s this makes 17.9 s, which leaves almost 3 s of chase after the spin.
    rig.Seconds(3.0);
    EXPECT_LE(rig.zurud->crazyTime, 0.0f);
    EXPECT_TRUE(rig.zurud->playerSeen);
    EXPECT_GT(rig.Position().z, stoppedAt.z + 5.0f) << "drives at the player again";
}

TEST(ZurudUduveViews, TheCameraBearingAndTheBodyTurnPickTheView) {
    struct Case {
        engine::Vec3 camera;
        float yaw;
        int view;
    };
    const engine::Vec3 body{0.0f, 0.0f, 0.0f};
    const Case cases[] = {
        {{10.0f, 5.0f, 0.0f}, 0.0f, 0},    // along +x
        {{10.0f, 5.0f, 0.0f}, 350.0f, 0},  // 15.6 rounds to 16, which is view 0 again
        {{0.0f, 5.0f, 10.0f}, 0.0f, 4},    // along +z: 90 degrees
        {{-10.0f, 5.0f, 0.0f}, 0.0f, 8},   // behind
        {{0.0f, 5.0f, -10.0f}, 0.0f, 12},  // -90 becomes 270
        {{10.0f, 5.0f, 0.0f}, 11.25f, 0},  // half a view: halves go to the even one
        {{10.0f, 5.0f, 0.0f}, 33.75f, 2},  // 1.5 goes to 2
    };
    for (const Case& c : cases) {
        // Sixteen views of 22.5 degrees. The camera's bearing and the body's yaw are added: a
        // bearing of 90 with no yaw gives 90 / 22.5 = view 4, and a bearing of 0 with a yaw of
        // 33.75 gives 1.5, rounded to 2.
        EXPECT_EQ(FirstPrizeSpriteScript::ViewFor(c.camera, body, c.yaw), c.view)
            << "camera (" << c.camera.x << ", " << c.camera.z << "), yaw " << c.yaw;
    }
}

/// A rigid body that Zurud Uduve can push, and a stand-in for the toy's contact.
struct HugRig : CharacterRig {
    HugRig() {
        engine::GameObject& crate = ctx.world.CreateObject("Crate");
        crate.transform().SetPosition({50.0f, 0.0f, 50.0f});
        rb = &crate.AddComponent<engine::Rigidbody>();
        hug = &crate.AddComponent<HuggingScript>();
        // It carries the character's own name and stands far from the crate, so the contacts are
        // those a test reports.
        toy = &Character("1ro Vizur", {-50.0f, 0.0f, -50.0f}, 0.0f)
                   .AddComponent<engine::BoxCollider>();
        Begin();
        Frame();
    }
    /// Sets the body's velocity, runs a frame, and reads what the frame left.
    engine::Vec3 AfterFrameFrom(engine::Vec3 velocity) {
        // Set anew for every reading: if the push is in force the frame replaces this velocity,
        // and if not it comes back unchanged.
        rb->velocity = velocity;
        Frame();
        return rb->velocity;
    }
    engine::Rigidbody* rb = nullptr;
    HuggingScript* hug = nullptr;
    engine::BoxCollider* toy = nullptr;
};

TEST(ZurudUduveHugging, ABodyKeepsThePushForASecondAfterTheLastContact) {
    const engine::Vec3 own{10.0f, 0.0f, 0.0f};
    const engine::Vec3 pushed{1.0f, 0.0f, 0.0f};  // a tenth of its own; the toy stands still
    const engine::Vec3 free{5.0f, 0.0f, 0.0f};
    HugRig rig;
    // The push is taken from the body's velocity at the contact, so this must be set first: a
    // tenth of 10 is the 1 expected below.
    rig.rb->velocity = own;
    rig.hug->OnTriggerStay(*rig.toy);
    EXPECT_EQ(rig.AfterFrameFrom(free), pushed);
    // With the frame already run this is still under a second since the contact; the next frame
    // and 0.2 s go past it.
    rig.Seconds(0.9);
    EXPECT_EQ(rig.AfterFrameFrom(free), pushed) << "0.9 s after the contact";
    rig.Seconds(0.2);
    EXPECT_EQ(rig.AfterFrameFrom(free), free) << "lapsed after a second";

    // The body now moves at 5, so a push still in force would show as 0.5 and not as 5.
    rig.hug->OnTriggerStay(*rig.toy);
    rig.hug->OnTriggerExit(*rig.playerBox);
    EXPECT_EQ(rig.AfterFrameFrom(free), free) << "anything leaving ends the push at once";
}

TEST(ZurudUduveHugging, OnlyTheToyPushes) {
    HugRig rig;
    // The player's box touches in the same way as the toy's would, so what is told apart here is
    // who makes the contact.
    rig.hug->OnTriggerStay(*rig.playerBox);
    EXPECT_FALSE(rig.hug->inZerur);
}

}  // namespace
}  // namespace game::test
