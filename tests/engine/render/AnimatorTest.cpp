/*
 * Drives an animator by hand through a small state machine and checks the state, the sprite shown
 * and the fields its curves write. The fixture builds a character with a child panel, and the
 * tests set parameters and then call Advance, since a requested change of state shows up there and
 * not at the setter. The last test instead runs whole frames through the frame loop, to compare
 * scaled with real time.
 */
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/NullServices.h"

namespace engine::test {
namespace {

/// An interface-like piece whose fields curves drive.
class Fader : public Component {
public:
    float alpha = 0.0f;
    Vec4 color{1.0f};
    std::string_view TypeName() const override { return "Fader"; }
    // The names given here are the ones the "Open" curves use: "alpha" is a field of its own,
    // while "color.a" picks one channel out of the vector field "color".
    void Inspect(Inspector& in) override {
        in.Field("alpha", alpha);
        in.Field("color", color);
    }
};

// Each sprite is a separate object, so the tests can tell frames apart by comparing pointers. The
// names serve as labels.
std::vector<std::shared_ptr<Sprite>> Frames(int count) {
    std::vector<std::shared_ptr<Sprite>> frames;
    for (int i = 0; i < count; ++i) {
        frames.push_back(std::make_shared<Sprite>());
        frames.back()->name = "frame" + std::to_string(i);
    }
    return frames;
}

/// Idle (4 frames, 10 fps, looping) <-> Angry (2 frames, 4 fps, once) by the trigger "angry"
/// and back at its end; Talk while the bool "talking" holds; Open (a curve) by "Open", then Opened.
std::shared_ptr<AnimatorController> Controller(const std::vector<std::shared_ptr<Sprite>>& idle,
                                               const std::vector<std::shared_ptr<Sprite>>& angry) {
    // The idle list must hold at least four sprites, because "Talk" shows idle[3].
    auto c = std::make_shared<AnimatorController>();
    c->states = {
        AnimatorState{.name = "Idle", .frames = idle, .frameRate = 10.0f},
        AnimatorState{.name = "Angry", .frames = angry, .frameRate = 4.0f, .loop = false},
        AnimatorState{.name = "Talk", .frames = {idle[3]}},
        AnimatorState{.name = "Open",
                      .loop = false,
                      .curves = {{"Panel", "Fader", "alpha", {{0, 0}, {0.5f, 1}}},
                                 {"Panel", "Fader", "color.a", {{0, 1}, {0.5f, 0}}}}},
        AnimatorState{.name = "Opened"},
    };
    // The transitions to "Angry" and "Open" name no source state; the tests take both from "Idle".
    // Those with hasExitTime carry no trigger or bool and fire when their source state has run to
    // its end.
    c->transitions = {
        {.to = "Angry", .trigger = "angry"},
        {.from = "Angry", .to = "Idle", .hasExitTime = true},
        {.from = "Idle", .to = "Talk", .bools = {{"talking", true}}},
        {.from = "Talk", .to = "Idle", .bools = {{"talking", false}}},
        {.to = "Open", .trigger = "Open"},
        {.from = "Open", .to = "Opened", .hasExitTime = true},
    };
    // Parameters have to be declared here: setting an undeclared name is logged as a warning and
    // changes nothing.
    c->triggers = {"angry", "Open"};
    c->bools = {{"talking", false}};
    return c;
}

class AnimatorTest : public ::testing::Test {
protected:
    // The sprite lists are filled before the body runs, as the controller built there shares their
    // sprites with the tests' expected values.
    AnimatorTest() : idle(Frames(4)), angry(Frames(2)) {
        GameObject& o = context.world.CreateObject("Character");
        sprite = &o.AddComponent<SpriteRenderer>();
        animator = &o.AddComponent<Animator>();
        animator->controller = Controller(idle, angry);
        GameObject& panel = context.world.CreateObject("Panel");
        // The curves address "Panel" by name, so the object that holds the Fader is made a child
        // of the animator's object.
        panel.transform().SetParent(&o.transform());
        fader = &panel.AddComponent<Fader>();
        o.SetActive(false);
        o.SetActive(true);  // enters the entry state with the controller in place
    }

    // Declared first because the services below are built on it; members are destroyed in reverse,
    // so the context also outlives them.
    Context context;
    NullServices contextServices{context};
    std::vector<std::shared_ptr<Sprite>> idle, angry;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
    Fader* fader = nullptr;
};

TEST_F(AnimatorTest, FramesFollowTimeAndLoop) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(sprite->sprite, idle[0]);
    const struct {
        float step;
        int frame;
    } steps[] = {{0.05f, 0}, {0.1f, 1}, {0.2f, 3}, {0.1f, 0}, {0.1f, 1}};
    // The steps add up. At 10 fps a frame lasts 0.1 s, so the times 0.05, 0.15 and 0.35 show
    // frames 0, 1 and 3; 0.45 wraps past the 0.4 s length to 0.05 and shows frame 0 again, and
    // 0.15 shows frame 1. The sums stay off the frame boundaries, where rounding could pick either
    // neighbour.
    for (const auto& s : steps) {
        animator->Advance(s.step);
        EXPECT_EQ(sprite->sprite, idle[static_cast<std::size_t>(s.frame)]) << "after " << s.step;
    }
    // Four frames at 10 fps last 0.4 s; the reported length is divided by the speed, so doubling
    // that gives 0.2 s.
    EXPECT_FLOAT_EQ(animator->currentStateLength(), 0.4f);
    animator->speed = 2.0f;
    EXPECT_FLOAT_EQ(animator->currentStateLength(), 0.2f);
}

TEST_F(AnimatorTest, TriggerTakesEffectAtTheNextAdvanceAndIsUsedUp) {
    animator->SetTrigger("angry");
    EXPECT_EQ(animator->currentStateName(), "Idle") << "the state changes when the animator runs";
    EXPECT_FLOAT_EQ(animator->currentStateLength(), 0.4f);
    animator->Advance(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Angry");
    EXPECT_EQ(sprite->sprite, angry[0]);
    // At 4 fps a frame lasts 0.25 s, so about 0.3 s into "Angry" the second of its two frames
    // shows. The next 0.3 s passes the 0.5 s length.
    animator->Advance(0.3f);
    EXPECT_EQ(sprite->sprite, angry[1]);
    animator->Advance(0.3f);  // the once-through state ends: back by exit time, not re-triggered
    EXPECT_EQ(animator->currentStateName(), "Idle");
    // One more step shows the trigger was consumed: had it stayed set, "Angry" would start again
    // here.
    animator->Advance(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->SetTrigger("angry");
    animator->ResetTrigger("angry");
    animator->Advance(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, BoolsHoldAStateWhileSet) {
    animator->SetBool("talking", true);
    EXPECT_TRUE(animator->GetBool("talking"));
    animator->Advance(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Talk");
    // Five seconds is far beyond the length of the single frame, so it is the bool that holds the
    // state, not its playing time.
    animator->Advance(5.0f);
    EXPECT_EQ(animator->currentStateName(), "Talk");
    animator->SetBool("talking", false);
    animator->Advance(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, CurvesDriveFieldsAndChannelsThenExitTimeMovesOn) {
    animator->SetTrigger("Open");
    // A step of zero still takes the transition but leaves the new state at time 0, which keeps
    // the curve times below exact.
    animator->Advance(0.0f);
    EXPECT_EQ(animator->currentStateName(), "Open");
    EXPECT_FLOAT_EQ(animator->currentStateLength(), 0.5f);
    // Halfway through the 0.5 s curves: alpha has risen from 0 to 0.5 while color.a has fallen
    // from 1 to 0.5. Red must keep its 1, as the curve drives a single channel.
    animator->Advance(0.25f);
    EXPECT_FLOAT_EQ(fader->alpha, 0.5f);
    EXPECT_FLOAT_EQ(fader->color.a, 0.5f);
    EXPECT_FLOAT_EQ(fader->color.r, 1.0f);
    // 0.25 + 0.3 = 0.55 s passes the end at 0.5 s, so the last key is applied before "Opened"
    // takes over, a state with no curves to move the fields again.
    animator->Advance(0.3f);
    EXPECT_EQ(animator->currentStateName(), "Opened");
    EXPECT_FLOAT_EQ(fader->alpha, 1.0f) << "left where the curve ended";
    EXPECT_EQ(context.log.warningCount(), 0);
}

TEST_F(AnimatorTest, InactiveObjectIgnoresParametersAndReactivationStartsOver) {
    animator->SetBool("talking", true);
    animator->Advance(0.01f);
    ASSERT_EQ(animator->currentStateName(), "Talk");
    animator->gameObject().SetActive(false);
    animator->SetTrigger("angry");
    animator->SetBool("talking", true);
    // Going inactive has reset the bool set earlier, and the call just made on the inactive object
    // did not set it again.
    EXPECT_FALSE(animator->GetBool("talking"));
    animator->gameObject().SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("talking"));
    animator->Advance(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Idle") << "the trigger set while inactive was dropped";
}

TEST_F(AnimatorTest, UnknownNamesAreReportedOnceAndChangeNothing) {
    animator->SetTrigger("jump");
    animator->SetTrigger("jump");
    animator->SetBool("running", true);
    animator->Play("Nowhere");
    // Three warnings from four calls: the repeated "jump" counts once, then "running" and
    // "Nowhere" add one each.
    EXPECT_EQ(context.log.warningCount(), 3);
    EXPECT_FALSE(animator->GetBool("running"));
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST(AnimatorFrames, RunsInLateUpdateOnScaledOrRealTime) {
    Context context;
    NullServices contextServices{context};
    const auto frames = Frames(4);
    auto controller = Controller(frames, Frames(2));
    context.scenes.Register("T", [&](Context& ctx) {
        for (auto mode : {AnimatorUpdateMode::Normal, AnimatorUpdateMode::UnscaledTime}) {
            GameObject& o =
                ctx.world.CreateObject(mode == AnimatorUpdateMode::Normal ? "Scaled" : "Real");
            o.AddComponent<SpriteRenderer>();
            auto& a = o.AddComponent<Animator>();
            a.controller = controller;
            a.updateMode = mode;
        }
    });
    context.scenes.LoadNow("T");
    // With time stopped, three frames of 0.1 s give the scaled animator no time at all, while the
    // unscaled one gains 0.3 s and at 10 fps reaches frame 3.
    context.time.timeScale = 0.0f;
    for (int i = 0; i < 3; ++i) RunFrame(context, 0.1);
    EXPECT_EQ(context.world.Find("Scaled")->GetComponent<SpriteRenderer>()->sprite, frames[0]);
    EXPECT_EQ(context.world.Find("Real")->GetComponent<SpriteRenderer>()->sprite, frames[3]);
}

}  // namespace
}  // namespace engine::test
