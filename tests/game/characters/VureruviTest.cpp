/*
 * Checks Vureruvi's jump rope game and the chase that leads to it. The rig builds the player, HUD
 * and Vureruvi, then freezes the camera's hop so that a test decides the height each swing is
 * judged on. A game test calls StartGame() first and then Judge() once per swing, and reads the
 * jump count, the text on the screen and the clips that are sounding. The sight tests instead move
 * Vureruvi about and let physics steps run. The rest after a game, held in playCool, links the two
 * halves: until it is over there is neither a chase nor a new game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/characters/JumpRopeScript.h"
#include "game/characters/PlaytimeScript.h"
#include "game/player/CameraScript.h"
#include "tests/game/CastRig.h"

namespace game::test {
namespace {

using Sounds = std::vector<std::string>;

/// The school's player with its HUD and Vureruvi as their builders make them, Vureruvi far
/// off at first, with clips a test can tell apart. The camera's hop holds whatever height a
/// test gives it, so each swing is judged on that height.
struct VureruviRig : CastRig {
    VureruviRig()
        : CastRig([](CastContext& cast) {
              CastHud(cast);
              CastVureruvi(cast);
          }) {
        vureruvi = Find(characterNames::ropeSkipper);
        vureruvi->transform().SetPosition(kFarAway);
        playtime = vureruvi->GetComponent<PlaytimeScript>();
        for (std::size_t i = 0; i < playtime->aud_Numbers.size(); ++i) {
            // The name carries the slot's index, so a test can tell which slot was spoken: the
            // first jump plays "n0".
            playtime->aud_Numbers[i] = Clip("n" + std::to_string(i), 5.0f);
        }
        playtime->aud_Congrats = Clip("congrats", 5.0f);
        playtime->aud_Oops = Clip("oops", 5.0f);
        playtime->aud_Sad = Clip("sad", 5.0f);
        playtime->aud_ReadyGo = Clip("ready", 5.0f);
        playtime->aud_LetsPlay = Clip("letsplay", 5.0f);
        playtime->aud_Random = {Clip("idle0", 5.0f), Clip("idle1", 5.0f)};
        rope = Find("JumpRopeScreen")->GetComponent<JumpRopeScript>();
        camera = Find("Main Camera")->GetComponent<CameraScript>();
        camera->gravity = 0.0f;
        scene.Frame();
        // Its first idle line, said at start.
        vureruvi->GetComponent<engine::AudioSource>()->Stop();
    }

    void StartGame() {
        // The touch is reported directly, so a game can start while Vureruvi is still far off.
        playerScript->OnTriggerEnter(*vureruvi->GetComponent<engine::Collider>());
        scene.Frame();
    }
    /// Holds the hop at `height` until the next swing has been judged.
    void Judge(float height) {
        // With gravity at 0, a velocity left over from an earlier hop would keep changing the
        // height, so it is cleared too.
        camera->velocity = 0.0f;
        camera->jumpHeight = height;
        // Waits first for the swing to begin and then for it to end. Both waits are needed, as the
        // call may come while the game is still getting ready. Each gives up after 600 frames, so
        // a stalled game fails a check and does not hang the test.
        for (int i = 0; i < 600 && !rope->jumpStarted; ++i) scene.Frame();
        for (int i = 0; i < 600 && rope->jumpStarted; ++i) scene.Frame();
    }
    Sounds Said() const { return vureruvi->GetComponent<engine::AudioSource>()->soundingClips(); }
    std::string Count() const { return rope->jumpCount->text; }
    /// Vureruvi sees the player in the next physics steps.
    bool Sees() {
        scene.Frame(2);
        return playtime->playerSeen;
    }

    // Over 400 units from the origin, far past the sight limit of 80, so no chase begins until a
    // test moves it.
    static constexpr engine::Vec3 kFarAway{-300.0f, 0.0f, -300.0f};
    engine::GameObject* vureruvi = nullptr;
    PlaytimeScript* playtime = nullptr;
    JumpRopeScript* rope = nullptr;
    CameraScript* camera = nullptr;
};

TEST(RopeGame, JudgesEachSwingOnTheHopAboveTheClearance) {
    struct Case {
        const char* what;
        // One height per swing, in order.
        std::vector<float> hops;
        int jumps;
    };
    const std::vector<Case> cases{
        {"a miss at four starts again from 0", {1.0f, 1.0f, 1.0f, 1.0f, 0.0f}, 0},
        {"exactly the clearance is a miss", {1.0f, 0.2f}, 0},
        {"just above it is a jump", {0.2001f, 0.2001f}, 2},
        {"the count goes on after a miss", {1.0f, 0.0f, 1.0f, 1.0f}, 2},
    };
    for (const Case& c : cases) {
        VureruviRig rig;
        rig.StartGame();
        // For the hops 1, 0, 1, 1 the count goes 1, 0, 1, 2: a miss clears it and the game carries
        // on.
        for (float hop : c.hops) rig.Judge(hop);
        EXPECT_EQ(rig.rope->jumps, c.jumps) << c.what;
        EXPECT_EQ(rig.Count(), std::to_string(c.jumps) + "/5") << c.what;
        // No case reaches five jumps in a row, so the game must still be running.
        EXPECT_TRUE(rig.playerScript->jumpRope) << c.what;
    }
}

TEST(RopeGame, CountsFromTheFirstSlotAndCongratulatesAfterTheFifth) {
    VureruviRig rig;
    rig.StartGame();
    EXPECT_EQ(rig.Said(), Sounds{"ready"});
    rig.Judge(0.0f);
    EXPECT_EQ(rig.Said(), (Sounds{"ready", "oops"})) << "a miss does not cut Vureruvi off";
    // A number replaces whatever was sounding, so the ready call and the miss are gone after the
    // first jump. The four rounds expect "n0" to "n3".
    for (int jump = 0; jump < 4; ++jump) {
        rig.Judge(1.0f);
        EXPECT_EQ(rig.Said(), Sounds{"n" + std::to_string(jump)});
    }
    rig.Judge(1.0f);
    EXPECT_EQ(rig.Said(), Sounds{"congrats"}) << "the fifth says its number, then is cut off";
    EXPECT_FALSE(rig.playerScript->jumpRope);
    EXPECT_FALSE(rig.Find("JumpRopeScreen")->activeSelf());
    // The text keeps the final count although the screen has been hidden.
    EXPECT_EQ(rig.Count(), "5/5");
}

TEST(RopeGame, ASecondGameStartsFromNothingAfterASecondOfReady) {
    VureruviRig rig;
    rig.StartGame();
    rig.Judge(1.0f);
    rig.Judge(1.0f);
    rig.playerScript->DeactivateJumpRope();
    // Clears the rest that follows a game; otherwise the second touch would be ignored.
    rig.playtime->playCool = 0.0f;
    rig.StartGame();
    EXPECT_EQ(rig.rope->jumps, 0);
    EXPECT_EQ(rig.Count(), "0/5");
    // StartGame() has already run one frame, so this check falls just short of a second and the
    // one after 0.1 s more falls just past it.
    rig.scene.Seconds(0.95);
    EXPECT_FALSE(rig.rope->jumpStarted) << "still getting ready";
    rig.scene.Seconds(0.1);
    EXPECT_TRUE(rig.rope->jumpStarted);
}

TEST(RopeGame, PushedAUnitAwayEndsSilently) {
    VureruviRig rig;
    rig.StartGame();
    rig.Judge(1.0f);
    rig.MoveTo({0.0f, 4.0f, 1.0f});
    rig.scene.Frame();
    EXPECT_FALSE(rig.playerScript->jumpRope);
    // The number of the judged jump may still be sounding, so the clips are checked one by one
    // against the two that must not be there.
    for (const std::string& clip : rig.Said()) {
        EXPECT_NE(clip, "congrats");
        EXPECT_NE(clip, "sad");
    }
}

TEST(Vureruvi, SeesOnlyAnUnhiddenPlayerWithinReachOutsideItsRest) {
    struct Case {
        const char* what;
        engine::Vec3 at;
        bool wall;
        float playCool;
        bool sees;
    };
    const std::vector<Case> cases{
        {"in plain view at 60", {0.0f, 4.0f, 60.0f}, false, 0.0f, true},
        {"at exactly 80", {0.0f, 4.0f, 80.0f}, false, 0.0f, true},
        {"beyond 80", {0.0f, 4.0f, 81.0f}, false, 0.0f, false},
        {"behind a wall", {0.0f, 4.0f, 60.0f}, true, 0.0f, false},
        {"resting after a game", {0.0f, 4.0f, 60.0f}, false, 3.0f, false},
    };
    for (const Case& c : cases) {
        VureruviRig rig;
        if (c.wall) {
            engine::GameObject& wall = rig.scene.ctx.world.CreateObject("Wall");
            // Halfway to the player, and from the ground up to 10, so it cuts the line of sight
            // from z 60.
            wall.transform().SetPosition({0.0f, 5.0f, 30.0f});
            wall.AddComponent<engine::BoxCollider>().size = {40.0f, 10.0f, 1.0f};
        }
        rig.vureruvi->transform().SetPosition(c.at);
        // A rest of 3 s is still far from over after the two frames that Sees() runs.
        rig.playtime->playCool = c.playCool;
        EXPECT_EQ(rig.Sees(), c.sees) << c.what;
    }
}

TEST(Vureruvi, CallsOutOncePerSightingAndRunsAtThePlayer) {
    VureruviRig rig;
    rig.vureruvi->transform().SetPosition({0.0f, 0.0f, 40.0f});
    ASSERT_TRUE(rig.Sees());
    EXPECT_EQ(rig.playtime->agent->speed, 20.0f);
    // The player stays in view for these frames, so a call made per frame would be counted several
    // times.
    rig.scene.Frame(10);
    int calls = 0;
    for (const std::string& clip : rig.Said()) calls += clip == "letsplay" ? 1 : 0;
    EXPECT_EQ(calls, 1);
}

TEST(Vureruvi, LeavesThePlayerAloneForFifteenSecondsAfterAGame) {
    VureruviRig rig;
    rig.StartGame();
    // Time spent playing must not count towards the rest. If it did, the 15 s would end 12 s after
    // the game and the check at 14.5 s would fail.
    rig.scene.Seconds(3.0);
    rig.playerScript->DeactivateJumpRope();
    // At 30 units and in the open it would see the player, so the rest alone prevents the chase.
    rig.vureruvi->transform().SetPosition({0.0f, 0.0f, 30.0f});
    rig.scene.Seconds(14.5);
    EXPECT_FALSE(rig.playtime->playerSeen) << "no chase while resting";
    rig.StartGame();
    EXPECT_FALSE(rig.playerScript->jumpRope) << "no game while resting";
    // Brings the time since the game ended to more than 15.5 s, past the rest.
    rig.scene.Seconds(1.0);
    rig.StartGame();
    EXPECT_TRUE(rig.playerScript->jumpRope);
}

TEST(Vureruvi, TheCutRopeSaddensItUntilItsRestIsOver) {
    VureruviRig rig;
    rig.StartGame();
    rig.scene.Frame(3);
    rig.playerScript->DeactivateJumpRope();
    rig.playtime->Disappoint();
    EXPECT_EQ(rig.Said(), Sounds{"sad"});
    // 14 s lies inside the rest of 15 s, and the further 1.5 s carries it past the end.
    rig.scene.Seconds(14.0);
    EXPECT_TRUE(rig.playtime->animator->GetBool("disappointed"));
    rig.scene.Seconds(1.5);
    EXPECT_FALSE(rig.playtime->animator->GetBool("disappointed"));
}

TEST(Vureruvi, StandsBackTenUnitsOnceWhenAGameStarts) {
    VureruviRig rig;
    rig.vureruvi->transform().SetPosition({0.0f, 0.0f, 3.0f});
    rig.StartGame();
    // More frames than the step back needs, so a second step would leave it 20 units away and fail
    // the check.
    rig.scene.Frame(5);
    // The direction is read from the body and not assumed, since the step back follows its own
    // heading.
    const engine::Vec3 forward = rig.vureruvi->transform().forward();
    EXPECT_NEAR(glm::distance(rig.vureruvi->transform().position(),
                              engine::Vec3{0.0f, 0.0f, 3.0f} - 10.0f * forward),
                0.0f, 1e-3f);
    EXPECT_EQ(rig.playtime->agent->speed, 0.0f);
    // The rest is held at 15 during a game, so five frames later it may be short by one frame's
    // time at most.
    EXPECT_NEAR(rig.playtime->playCool, 15.0f, 1.0f / 60.0f) << "held, less this frame's time";
}

}  // namespace
}  // namespace game::test
