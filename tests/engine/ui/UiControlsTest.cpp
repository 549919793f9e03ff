/*
 * Plays buttons, hover, selection, toggles and sliders through the whole interface system, mostly
 * with a scripted pointer and keys. A test writes the coming input into `scene.next`, usually
 * through `MoveTo`, `Press` and `Release`, and nothing reacts until `Frame` runs. Listeners and
 * `EventCounter` components record what the controls send, and the tests compare those records
 * with the controls' own state. Positions are canvas units from the centre with y up, which
 * `UiTestScene::Screen` turns into pixels, so 0, 0 is pixel 640, 360.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::test {
namespace {

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        GameObject& o = scene.ImageElement("OK", {0.0f, 0.0f}, {200.0f, 60.0f});
        button = &o.AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    UiTestScene scene;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ClickInsideFiresItsListenersOnce) {
    // One unit inside the corner: a 200 by 60 button at the centre reaches 100 sideways and 30 up.
    scene.Click(UiTestScene::Screen({99.0f, 29.0f}));
    EXPECT_EQ(clicks, 1);
    // Idle frames after the release must not repeat the click.
    scene.Frame(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressAndReleaseInOneFrameIsOneClick) {
    scene.MoveTo(UiTestScene::Screen({0.0f, 0.0f}));
    // Both edges land in the same input, with `primaryHeld` already false again, so a button that
    // watched only the held state would miss this click.
    scene.Press();
    scene.Release();
    scene.Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClicksThatMustNotCount) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    // All cases share one button and one counter, so each must undo what it changes or it would
    // spoil the cases after it.
    const Vec2 inside = UiTestScene::Screen({0.0f, 0.0f});
    const Vec2 outside = UiTestScene::Screen({101.0f, 0.0f});
    const Case cases[] = {
        {"outside", [&] { scene.Click(outside); }},
        {"pressed inside, released outside",
         [&] {
             scene.MoveTo(inside);
             // The press gets a frame of its own while the pointer is still inside; without it the
             // button would see only the final position.
             scene.Press();
             scene.Frame();
             scene.MoveTo(outside);
             scene.Release();
             scene.Frame();
         }},
        {"pressed outside, released inside",
         [&] {
             scene.MoveTo(outside);
             scene.Press();
             scene.Frame();
             scene.MoveTo(inside);
             scene.Release();
             scene.Frame();
         }},
        {"not interactable",
         [&] {
             button->interactable = false;
             scene.Click(inside);
             button->interactable = true;
         }},
        {"object inactive",
         [&] {
             button->gameObject().SetActive(false);
             scene.Click(inside);
             button->gameObject().SetActive(true);
         }},
        {"covered by a later element",
         [&] {
             // Made after the button under the same parent, so it lies on top and takes the
             // pointer. It is hidden afterwards, or the closing click would hit it too.
             GameObject& cover = scene.ImageElement("Cover", {0.0f, 0.0f}, {50.0f, 50.0f});
             scene.Click(inside);
             cover.SetActive(false);
         }},
        {"pointer locked", [&] {
             // Unlike the press flags, `pointerPresent` is not cleared after a frame, so it has to
             // be set back by hand.
             scene.next.pointerPresent = false;
             scene.Click(inside);
             scene.next.pointerPresent = true;
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_EQ(clicks, 0);
    }
    // Shows the button still works after all the cases, so the zeros above do not come from a
    // button that had gone dead.
    scene.Click(inside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickOnAChildReachesTheButton) {
    // The label covers 20 to each side and 10 up and down, so the click at 5, 5 lands on the label
    // and has to be passed up to its parent.
    scene.ImageElement("Label", {0.0f, 0.0f}, {40.0f, 20.0f}, &button->gameObject());
    scene.Click(UiTestScene::Screen({5.0f, 5.0f}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ListenerOnADestroyedComponentIsSkipped) {
    GameObject& other = scene.ctx.world.CreateObject("Listener");
    auto& counter = other.AddComponent<EventCounter>();
    button->onClick.AddListener(counter, &EventCounter::OnSelect);
    // `counter` must not be used from here on, since its object is destroyed. The click has to
    // pass over that listener and still reach the one added by the fixture.
    scene.ctx.world.Destroy(other);
    scene.Frame();
    scene.Click(UiTestScene::Screen({0.0f, 0.0f}));
    EXPECT_EQ(clicks, 1);
}

TEST(HoverTest, PointerEnterAndLeaveFireOnceEach) {
    UiTestScene scene;
    GameObject& entry = scene.ImageElement("Entry", {0.0f, 0.0f}, {100.0f, 40.0f});
    // Spans y from -12 to -8, wholly within the entry's -20 to 20, so moving onto it never leaves
    // the entry's area.
    GameObject& child = scene.ImageElement("Underline", {0.0f, -10.0f}, {80.0f, 4.0f}, &entry);
    auto& counter = entry.AddComponent<EventCounter>();
    // Starts off the entry, so the first enter comes from a move and not from where the pointer
    // happened to be.
    scene.MoveTo(UiTestScene::Screen({300.0f, 0.0f}));
    scene.Frame();
    scene.MoveTo(UiTestScene::Screen({-40.0f, 10.0f}));
    scene.Frame(3);
    scene.MoveTo(UiTestScene::Screen({0.0f, -10.0f}));  // onto the child: still inside the entry
    scene.Frame(2);
    EXPECT_EQ(counter.enters, 1);
    EXPECT_EQ(counter.exits, 0);
    EXPECT_TRUE(scene.ui.pointerOverInterface());
    scene.MoveTo(UiTestScene::Screen({300.0f, 0.0f}));
    scene.Frame(3);
    EXPECT_EQ(counter.enters, 1);
    EXPECT_EQ(counter.exits, 1);
    EXPECT_FALSE(scene.ui.pointerOverInterface());

    // Hidden while hovered: no leave event, and a fresh enter once shown again.
    scene.MoveTo(UiTestScene::Screen({0.0f, 0.0f}));
    scene.Frame();
    entry.SetActive(false);
    scene.Frame(2);
    entry.SetActive(true);
    scene.Frame(2);
    // One enter for each of the two moves in and one for being shown again; the single exit is
    // still the one from the first visit.
    EXPECT_EQ(counter.enters, 3);
    EXPECT_EQ(counter.exits, 1);
    (void)child;
}

TEST(SelectionTest, SelectingSendsDeselectThenSelectOnce) {
    UiTestScene scene;
    GameObject& a = scene.ImageElement("A", {-100.0f, 0.0f}, {50.0f, 50.0f});
    GameObject& b = scene.ImageElement("B", {100.0f, 0.0f}, {50.0f, 50.0f});
    auto& buttonA = a.AddComponent<Button>();
    b.AddComponent<Button>();
    auto& ca = a.AddComponent<EventCounter>();
    auto& cb = b.AddComponent<EventCounter>();

    buttonA.Select();
    // Selecting what is already selected sends nothing, so `selects` stays at 1.
    buttonA.Select();
    EXPECT_EQ(scene.ui.eventSystem().selected(), &a);
    EXPECT_EQ(ca.selects, 1);
    scene.Click(UiTestScene::Screen({100.0f, 0.0f}));
    EXPECT_EQ(scene.ui.eventSystem().selected(), &b);
    EXPECT_EQ(ca.deselects, 1);
    EXPECT_EQ(cb.selects, 1);
    scene.Click(UiTestScene::Screen({0.0f, 300.0f}));  // empty space lets go
    EXPECT_EQ(scene.ui.eventSystem().selected(), nullptr);
    EXPECT_EQ(cb.deselects, 1);

    // A button that is not interactable refuses selection even when code asks for it, so the
    // selection stays empty.
    buttonA.interactable = false;
    buttonA.Select();
    EXPECT_EQ(scene.ui.eventSystem().selected(), nullptr);
}

class ToggleGroupTest : public ::testing::Test {
protected:
    ToggleGroupTest() {
        group = &scene.Element("Sizes", {0.0f, 0.0f}, {600.0f, 100.0f}).AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject& o = scene.ImageElement("Size" + std::to_string(i),
                                               {-200.0f + 200.0f * i, 0.0f}, {100.0f, 50.0f});
            Toggle& t = o.AddComponent<Toggle>();
            t.SetGroup(group);
            // Logs each change as one number: `i` for on and -1 - i for off. Toggle 0 going off
            // gives -1 and toggle 2 gives -3, so off never collides with on, even for index 0.
            t.onValueChanged.AddListener(
                [this, i](bool on) { changes.push_back(on ? i : -1 - i); });
            toggles.push_back(&t);
        }
        scene.Frame();
        // Drops whatever setting up the group reported, so a test sees only the changes it causes.
        changes.clear();
    }
    int OnCount() const {
        int n = 0;
        for (Toggle* t : toggles) n += t->isOn() ? 1 : 0;
        return n;
    }
    Vec2 At(int i) const { return UiTestScene::Screen({-200.0f + 200.0f * i, 0.0f}); }

    UiTestScene scene;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<int> changes;
};

TEST_F(ToggleGroupTest, KeepsExactlyOneOn) {
    EXPECT_EQ(OnCount(), 1);
    scene.Click(At(1));
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_EQ(OnCount(), 1);
    scene.Click(At(1));  // clicking the one that is on leaves it on
    EXPECT_TRUE(toggles[1]->isOn());
    toggles[1]->SetIsOn(false);  // nor can the game switch the only one off
    EXPECT_TRUE(toggles[1]->isOn());
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(OnCount(), 1);
    EXPECT_TRUE(toggles[2]->isOn());
}

TEST_F(ToggleGroupTest, TheOneTurnedOffHearsItToo) {
    // Does not assume which toggle the group switched on at the start; the target is the next one
    // round, so it is always one that is off.
    const int wasOn = toggles[0]->isOn() ? 0 : toggles[1]->isOn() ? 1 : 2;
    const int target = (wasOn + 1) % 3;
    scene.Click(At(target));
    // The order counts: the old toggle reports off before the new one reports on. Going from 0 to
    // 1 gives -1, 1.
    EXPECT_EQ(changes, (std::vector<int>{-1 - wasOn, target}));
}

TEST_F(ToggleGroupTest, AllowingSwitchOffLetsAllBeOff) {
    group->allowSwitchOff = true;
    for (int i = 0; i < 3; ++i) {
        // Clicks whichever toggle is on. That must not switch another one on, so later rounds find
        // nothing left to click.
        if (toggles[static_cast<std::size_t>(i)]->isOn()) scene.Click(At(i));
    }
    EXPECT_EQ(OnCount(), 0);
}

TEST(ToggleTest, ClickFlipsALoneToggleAndItsMarkFollows) {
    UiTestScene scene;
    GameObject& o = scene.ImageElement("Rumble", {0.0f, 0.0f}, {40.0f, 40.0f});
    GameObject& mark = scene.ImageElement("Check", {0.0f, 0.0f}, {20.0f, 20.0f}, &o);
    auto& toggle = o.AddComponent<Toggle>();
    toggle.graphic = mark.GetComponent<Image>();
    // Fixes the starting state, whatever a new toggle defaults to.
    toggle.SetIsOnWithoutNotify(false);
    scene.Frame();
    EXPECT_EQ(mark.GetComponent<Image>()->drawColor().a, 0.0f);
    scene.Click(UiTestScene::Screen({0.0f, 0.0f}));
    EXPECT_TRUE(toggle.isOn());
    scene.Frame();  // the mark follows at the next layout pass
    EXPECT_EQ(mark.GetComponent<Image>()->drawColor().a, 1.0f);
    scene.Click(UiTestScene::Screen({0.0f, 0.0f}));
    EXPECT_FALSE(toggle.isOn());
}

class SliderTest : public ::testing::Test {
protected:
    SliderTest() {
        GameObject& o = scene.ImageElement("Sensitivity", {0.0f, 0.0f}, {400.0f, 20.0f});
        GameObject& area = scene.Element("Handle Slide Area", {0.0f, 0.0f}, {0.0f, 0.0f}, &o);
        area.GetComponent<RectTransform>()->StretchToParent();
        GameObject& handle = scene.ImageElement("Handle", {0.0f, 0.0f}, {20.0f, 0.0f}, &area);
        slider = &o.AddComponent<Slider>();
        slider->handleRect = handle.GetComponent<RectTransform>();
        // The range of 400 matches the width of 400, so one canvas unit of travel is one unit of
        // value: x -200 gives 100, 0 gives 300 and 200 gives 500.
        slider->minValue = 100.0f;
        slider->maxValue = 500.0f;
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
        scene.Frame();
    }
    UiTestScene scene;
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, ValueIsClampedAndRoundedForWholeNumbers) {
    struct Case {
        bool whole;
        float in;
        float out;
    };
    // The order matters for the last case: the value before it is 251, so getting 100 shows that a
    // NaN becomes the minimum and does not just leave the old value.
    for (Case c :
         {Case{false, 99.0f, 100.0f}, Case{false, 250.25f, 250.25f}, Case{false, 9e9f, 500.0f},
          Case{true, 250.6f, 251.0f}, Case{false, std::nanf(""), 100.0f}}) {
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.in);
        EXPECT_EQ(slider->value(), c.out) << c.in;
    }
}

TEST_F(SliderTest, DraggingFollowsThePointerAndMovesTheHandle) {
    scene.MoveTo(UiTestScene::Screen({-100.0f, 0.0f}));  // a quarter along
    scene.Press();
    scene.Frame();
    // A quarter of the range: 100 + 0.25 * 400 = 200.
    EXPECT_FLOAT_EQ(slider->value(), 200.0f);
    scene.MoveTo(UiTestScene::Screen({300.0f, 5.0f}));  // past the end while held
    scene.Frame();
    // The pointer is 100 units beyond the slider's right edge, but the drag began on the slider,
    // so it still follows and stops at the maximum.
    EXPECT_FLOAT_EQ(slider->value(), 500.0f);
    scene.Release();
    scene.Frame();
    scene.MoveTo(UiTestScene::Screen({-200.0f, 0.0f}));
    scene.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 500.0f);  // released: no more dragging
    // One call per change: the set-up frame, the release and the later move add nothing.
    EXPECT_EQ(heard, (std::vector<float>{200.0f, 500.0f}));
    const auto handle = scene.ui.ScreenRect(slider->handleRect->gameObject());
    ASSERT_TRUE(handle.has_value());
    // At the maximum the handle's centre sits on the right end of the slider, 200 units from the
    // screen centre.
    EXPECT_FLOAT_EQ(handle->center().x, 640.0f + 200.0f);
}

TEST_F(SliderTest, ArrowKeysStepWhileSelected) {
    slider->SetValue(300.0f);
    scene.next.right = true;
    scene.Frame();
    EXPECT_FLOAT_EQ(slider->value(), 300.0f);  // not selected yet
    slider->Select();
    // Key flags last one frame, so the earlier press is used up and has to be made again.
    scene.next.right = true;
    scene.Frame();
    // One key press moves a tenth of the range: 400 / 10 = 40.
    EXPECT_FLOAT_EQ(slider->value(), 340.0f);
    slider->wholeNumbers = true;
    scene.next.left = true;
    scene.Frame();
    // With whole numbers the step is 1, not a tenth of the range.
    EXPECT_FLOAT_EQ(slider->value(), 339.0f);
}

}  // namespace
}  // namespace engine::test
