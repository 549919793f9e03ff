/*
 * Drives menu screens built on the fixture's canvas: going back with Cancel, opening and closing
 * with an animation, and moving the selection by keys, pad and mouse. Objects are wired up first,
 * a frame starts them, and then input or direct calls are followed by checks on what is active,
 * selected or clickable. Time passes only through the frames that a test runs, so the timed
 * results follow from frame counts.
 */
#include <memory>

#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiKit.h"
#include "game/menus/DitherTransition.h"
#include "game/menus/MenuController.h"
#include "game/menus/UIController.h"
#include "tests/game/menus/MenusFixture.h"

namespace game::test {
namespace {

using MenuScreens = MenusFixture;

TEST_F(MenuScreens, CancelGoesBackOnlyWhereThereIsABack) {
    for (const bool withBack : {false, true}) {
        SCOPED_TRACE(withBack ? "with a back screen" : "first screen");
        engine::GameObject& previous = ctx.world.CreateObject("Previous");
        previous.SetActive(false);
        engine::GameObject& screen = ctx.world.CreateObject("Screen");
        auto& menu = screen.AddComponent<MenuController>();
        // With no back screen the pointer keeps its default and Cancel must leave the screen
        // showing; with one, the two screens swap.
        if (withBack) menu.back = &previous;
        Frame();
        device.Press("Cancel");
        Frame();
        EXPECT_EQ(previous.activeSelf(), withBack);
        EXPECT_EQ(screen.activeSelf(), !withBack);
        // The first round leaves its screen active, so its menu would also hear the second round's
        // Cancel if it were not destroyed first.
        ctx.world.Destroy(previous);
        ctx.world.Destroy(screen);
        Frame();
    }
}

// A screen whose animator waits 0.5 s in its first state: its button takes no clicks for that
// long of real time, however the game's clock stands.
TEST_F(MenuScreens, ButtonsWakeAfterTheStateLengthEvenWithTimeStopped) {
    auto look = std::make_shared<engine::AnimatorController>();
    look->states = {{.name = "Idle", .loop = false, .length = 0.5f},
                    {.name = "Open", .loop = false, .length = 0.5f},
                    {.name = "Close", .loop = false, .length = 0.5f}};
    // Each trigger has the name of the state it leads to, and no source state is given for either
    // transition.
    look->transitions = {{.to = "Open", .trigger = "Open"}, {.to = "Close", .trigger = "Close"}};
    look->triggers = {"Open", "Close"};
    engine::GameObject& screen = engine::MakeFilling(ctx, canvas, "Screen");
    auto& anim = screen.AddComponent<engine::Animator>();
    anim.controller = look;
    anim.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    engine::Button& button =
        engine::MakeButton(ctx, screen, "Go", {}, "Go", {.face = nullptr, .label = {}});
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    auto& dither = canvas.AddComponent<DitherTransition>();
    Frame();
    // Stops the game's clock from here to the end of the test, so both waits have to count
    // unscaled time, as the animator does.
    ctx.time.timeScale = 0.0f;
    dither.Open(anim);
    // No frame has run since Open, so this press shows that the button is blocked by the call
    // itself and not by a later update.
    button.Press();
    Frame(27, 1.0 / 60.0);  // 0.45 s
    button.Press();
    EXPECT_EQ(clicks, 0);
    // Now 31 frames have run, 31/60 = 0.517 s, just past the 0.5 s state, so the next press is the
    // first to count.
    Frame(4);
    button.Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(anim.currentStateName(), "Open");

    // Closing keeps the same half second: after 27 frames the screen is still there, after 31 it
    // is gone. The button ends up interactable although its screen is hidden.
    dither.Close(anim);
    Frame(27);
    EXPECT_TRUE(screen.activeSelf());
    Frame(4);
    EXPECT_FALSE(screen.activeSelf());
    EXPECT_TRUE(button.interactable);
}

/// A screen of two buttons, one above the other, and the dummy, under a selection manager.
class MenuNavigation : public MenusFixture {
public:
    // The buttons sit 200 units apart on one vertical line, so a step down from the upper one
    // leads to the lower. The dummy is not navigable, which keeps such steps from landing on it.
    // The controller gets its dummy and first button before the frame that starts it.
    MenuNavigation() {
        dummy = &engine::MakeElement(ctx, canvas, "Dummy", {});
        dummy->AddComponent<engine::Button>().navigable = false;
        upper =
            &engine::MakeButton(ctx, canvas, "Upper", {.position = {0.0f, 100.0f}}, "Upper", {});
        lower =
            &engine::MakeButton(ctx, canvas, "Lower", {.position = {0.0f, -100.0f}}, "Lower", {});
        lower->onClick.AddListener([this] { ++lowerClicks; });
        uc = &canvas.AddComponent<UIController>();
        uc->dummyButtonPC = dummy;
        uc->firstButton = &upper->gameObject();
        Frame();
    }
    engine::GameObject* selected() { return ui.eventSystem().selected(); }

    engine::GameObject* dummy = nullptr;
    engine::Button* upper = nullptr;
    engine::Button* lower = nullptr;
    UIController* uc = nullptr;
    int lowerClicks = 0;
};

TEST_F(MenuNavigation, KeysAndPadStartAtTheFirstButtonAndTheMouseReturnsToTheDummy) {
    const struct {
        const char* name;
        const char* step;
        const char* submit;
    } ways[] = {{"keyboard", "down", "return"}, {"gamepad", "Menu Down", "Submit"}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // The first move puts the pointer at a known place; the second, two units on, is then a
        // real change in the frame under test.
        device.MovePointer({10.0f, 10.0f});
        Frame(2);
        device.MovePointer({12.0f, 10.0f});
        Frame();
        EXPECT_EQ(selected(), dummy);
        EXPECT_FALSE(uc->usingJoystick());
        // The first step only brings the selection from the dummy to the first button. It takes a
        // second press of the same step to reach the lower one.
        device.Press(way.step);
        Frame(2);
        EXPECT_EQ(selected(), &upper->gameObject());
        EXPECT_TRUE(uc->usingJoystick());
        device.Press(way.step);
        Frame(2);
        EXPECT_EQ(selected(), &lower->gameObject());
        device.Press(way.submit);
        Frame(2);
        EXPECT_EQ(lowerClicks, 1);
        // Cleared so that the gamepad round can expect exactly one click as well.
        lowerClicks = 0;
    }
    // The loop ends in joystick mode, so this checks the way back to the mouse after the gamepad
    // too.
    device.MovePointer({200.0f, 200.0f});
    Frame();
    EXPECT_EQ(selected(), dummy);
    EXPECT_FALSE(uc->usingJoystick());
}

}  // namespace
}  // namespace game::test
