/*
 * Checks the on-screen stick, buttons and turning area through the facade, with touches sent by
 * the scripted device. A finger taken by a control stays with it until it lifts and does not act
 * as the pointer; a free finger does. Device coordinates run down from the top left, while touch
 * and mouse positions are read upward from the bottom, so y is turned round in the expected
 * values. Commands show their effect after Frame().
 */
#include "engine/render/OverlayBatch.h"
#include "tests/engine/input/InputFixture.h"

namespace engine::test {
namespace {

// Default layout on the 1280x720 reference.
constexpr Vec2 kStickCentre{200.0f, 520.0f};
constexpr float kStickRadius = 110.0f;
// The layout's Fire1 button: 1280 - 170 and 720 - 190. These constants have to change together
// with TestTouchLayout().
constexpr Vec2 kUseButton{1110.0f, 530.0f};
constexpr Vec2 kPauseButton{1210.0f, 70.0f};

// Turns the controls on before each test; the tests about free touches turn them off again.
class TouchControlsTest : public InputFixture {
protected:
    TouchControlsTest() { input.touchControls().SetEnabled(true); }
};

TEST_F(TouchControlsTest, TheStickFeedsForwardAndStrafeUntilItsFingerLifts) {
    // Half the radius gives half the deflection: 55 pixels to the right read 0.5.
    device.TouchDown(0, kStickCentre + Vec2{kStickRadius * 0.5f, 0.0f});
    Frame();
    EXPECT_NEAR(input.GetAxis("Strafe"), 0.5f, 1e-5f);
    EXPECT_NEAR(input.GetAxis("Forward"), 0.0f, 1e-5f);

    // Dragged far beyond the rim, over the turning area: still the stick's finger, clamped.
    device.TouchMove(0, {900.0f, kStickCentre.y});
    Frame();
    EXPECT_NEAR(input.GetAxis("Strafe"), 1.0f, 1e-5f);
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);

    // Smaller y is up, so this is forward by twice the radius, clamped to 1.
    device.TouchMove(0, kStickCentre - Vec2{0.0f, 2.0f * kStickRadius});
    Frame();
    EXPECT_NEAR(input.GetAxis("Forward"), 1.0f, 1e-5f) << "up the screen is forward";

    device.TouchUp(0);
    Frame();
    EXPECT_EQ(input.GetAxis("Forward"), 0.0f);
    EXPECT_EQ(input.GetAxis("Strafe"), 0.0f);
}

TEST_F(TouchControlsTest, ButtonsHoldTheirNamedButtonAndAreNoPointerPress) {
    device.TouchDown(1, kUseButton);
    // A tap lifts by itself a frame later while finger 1 stays, so after the second frame Pause is
    // up and Fire1 still held.
    device.Tap(kPauseButton);
    Frame();
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    EXPECT_TRUE(input.GetButtonDown("Pause"));
    EXPECT_FALSE(input.GetMouseButton(0)) << "a control's finger simulates no pointer";
    EXPECT_FALSE(input.interfaceInput().primaryPressed);
    EXPECT_FALSE(input.anyKeyDown());
    EXPECT_EQ(input.touchCount(), 2) << "the facade still reports every finger";
    Frame();
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_TRUE(input.GetButtonUp("Pause"));
    device.TouchUp(1);
    Frame();
    EXPECT_TRUE(input.GetButtonUp("Fire1"));
}

TEST_F(TouchControlsTest, SecondFingerOnAHeldButtonFallsThroughToTheTurningArea) {
    device.TouchDown(0, kUseButton);
    // Finger 0 already holds the button, so this one turns instead. Its later move from 10 to 60
    // pixels beside the centre is 50 pixels, or 0.05 at 0.001 each.
    device.TouchDown(1, kUseButton + Vec2{10.0f, 0.0f});
    Frame();
    device.TouchMove(1, kUseButton + Vec2{60.0f, 0.0f});
    Frame();
    EXPECT_TRUE(input.GetButton("Fire1"));
    EXPECT_NEAR(input.GetAxis("Mouse X"), 0.05f, 1e-6f);
}

TEST_F(TouchControlsTest, AFingerLandingOnTheInterfaceIsLeftToIt) {
    // With simulation on, the tap could press mouse button 0, which Fire1 is bound to, and the
    // last check would no longer prove that the touch button works.
    input.SetSimulateMouseWithTouches(false);
    // The hit test gets y counted from the top, so this claims the upper half of the screen.
    input.touchControls().SetInterfaceHitTest([](Vec2 p) { return p.y < 360.0f; });
    device.Tap({1000.0f, 100.0f});  // over the turning area, but a menu button is there
    device.TouchDown(0, kUseButton);
    Frame();
    EXPECT_TRUE(input.interfaceInput().primaryPressed);
    EXPECT_TRUE(input.GetButtonDown("Fire1")) << "controls outside the interface still work";
}

TEST_F(TouchControlsTest, DisabledControlsLeaveTouchesFreeForThePointer) {
    input.touchControls().SetEnabled(false);
    device.TouchDown(0, kStickCentre);
    Frame();
    EXPECT_EQ(input.GetAxis("Forward"), 0.0f);
    EXPECT_TRUE(input.anyKeyDown()) << "a free touch counts as any key";
    EXPECT_TRUE(input.GetMouseButtonDown(0)) << "simulated pointer press by default";
    // Fire1 comes from the simulated mouse button 0 here, not from a touch button.
    EXPECT_TRUE(input.GetButtonDown("Fire1"));
    EXPECT_TRUE(NearPixel(input.mousePosition(), {kStickCentre.x, 720.0f - kStickCentre.y}));
    device.TouchUp(0);
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
}

TEST_F(TouchControlsTest, WithoutPointerSimulationAFreeTouchStillReachesTheInterface) {
    input.touchControls().SetEnabled(false);
    // Only the facade's mouse is cut off: interfaceInput() still gets the finger, with
    // pointerIsTouch to tell it apart.
    input.SetSimulateMouseWithTouches(false);
    device.TouchDown(0, {300.0f, 200.0f});
    Frame();
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetButton("Fire1"));
    const InterfaceInput& ui = input.interfaceInput();
    EXPECT_TRUE(ui.primaryPressed);
    EXPECT_TRUE(ui.pointerIsTouch);
    EXPECT_TRUE(NearPixel(ui.pointerPosition, {300.0f, 200.0f}));
    device.TouchUp(0);
    Frame();
    EXPECT_TRUE(input.interfaceInput().primaryReleased);
}

TEST_F(TouchControlsTest, TouchPhasesFollowTheFinger) {
    device.TouchDown(0, {640.0f, 360.0f});
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(NearPixel(input.GetTouch(0).position, {640.0f, 360.0f}));
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    // From (640, 360) to (650, 340) is 10 right and 20 up, while screenPosition keeps y counted
    // from the top.
    device.TouchMove(0, {650.0f, 340.0f});
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_TRUE(NearPixel(input.GetTouch(0).deltaPosition, {10.0f, 20.0f})) << "up is +y";
    EXPECT_TRUE(NearPixel(input.GetTouch(0).screenPosition, {650.0f, 340.0f}));
    device.TouchUp(0);
    Frame();
    // A lifted finger stays listed for one more frame, so that its end can be seen.
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);

    // Down and up both come from this one command, yet they are spread over two frames, so Began
    // is not lost.
    device.Tap({10.0f, 10.0f});
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // The default's phase looks like a new touch, so a caller has to compare the index with
    // touchCount() first.
    EXPECT_EQ(input.GetTouch(5).phase, TouchPhase::Began) << "out of range reads a default";
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(TouchControlsTest, DrawWritesQuadsOnScreenAndTheKnobFollowsTheStick) {
    Frame();
    OverlayBatch rest;
    input.touchControls().Draw(rest);
    ASSERT_FALSE(rest.draws.empty());
    // One quad is four vertices, and six indices for its two triangles.
    EXPECT_EQ(rest.vertices.size() % 4, 0u);
    EXPECT_EQ(rest.indices.size(), rest.vertices.size() / 4 * 6);
    // The draws together must cover the index list exactly; a smaller sum would leave quads
    // undrawn.
    std::uint32_t drawn = 0;
    for (const auto& draw : rest.draws) drawn += draw.indexCount;
    EXPECT_EQ(drawn, rest.indices.size());
    for (std::uint32_t index : rest.indices) ASSERT_LT(index, rest.vertices.size());
    for (const auto& v : rest.vertices) {
        EXPECT_GE(v.position.x, 0.0f);
        EXPECT_LE(v.position.x, 1280.0f);
        EXPECT_GE(v.position.y, 0.0f);
        EXPECT_LE(v.position.y, 720.0f);
    }

    device.TouchDown(0, kStickCentre + Vec2{0.0f, kStickRadius});
    Frame();
    OverlayBatch pulled;
    input.touchControls().Draw(pulled);
    // Equal counts let the vertices be compared one by one below.
    ASSERT_EQ(pulled.vertices.size(), rest.vertices.size());
    int moved = 0;
    for (std::size_t i = 0; i < rest.vertices.size(); ++i)
        moved += pulled.vertices[i].position != rest.vertices[i].position ? 1 : 0;
    EXPECT_EQ(moved, 4) << "only the knob's quad moves";

    // Draw() writes nothing from here on, even before a frame; the stick, with its finger still
    // down, lets go at the next frame.
    input.touchControls().SetEnabled(false);
    OverlayBatch hidden;
    input.touchControls().Draw(hidden);
    EXPECT_TRUE(hidden.vertices.empty());
    Frame();
    EXPECT_EQ(input.GetAxis("Forward"), 0.0f) << "disabling lets go of the stick";
}

TEST_F(TouchControlsTest, TheControlsKeepInsideTheSafeAreaAndShrinkWithTheInterfaceScale) {
    struct Edges {
        float left, top, right, bottom;
    };
    struct Case {
        SafeArea safe;
        float interfaceScale;
        /// The stick's centre and radius as they must stand [px].
        Vec2 centre;
        float radius;
        Edges kept;
    };
    // Inside the strips (opposite ones made equal) the screen is 1080x660: the layout shrinks
    // to 1080/1280 of its size.
    constexpr float kFit = 1080.0f / 1280.0f;
    // In the second row 1080/1280 = 0.84375 is smaller than 660/720 and so decides the size. 200
    // shrinks to 168.75, which puts the stick's centre at (268.75, 521.25), and the radius becomes
    // about 92.8. At scale 0.8 the same 200 becomes 160, hence (160, 560).
    const Case cases[] = {
        {{}, 1.0f, {200.0f, 520.0f}, 110.0f, {0, 0, 1280, 720}},
        {{100, 0, 0, 30},
         1.0f,
         {100 + 200 * kFit, 690 - 200 * kFit},
         110 * kFit,
         {100, 30, 1180, 690}},
        {{}, 0.8f, {160.0f, 560.0f}, 88.0f, {0, 0, 1280, 720}},
        // Above 1 it would push them into each other: they keep their size.
        {{}, 1.25f, {200.0f, 520.0f}, 110.0f, {0, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        input.touchControls().SetScreenFrame(c.safe, c.interfaceScale);
        // A finger at half the expected radius reads 0.5; a wrong centre x or radius would shift
        // the value.
        device.TouchDown(0, c.centre + Vec2{c.radius * 0.5f, 0.0f});
        Frame();
        EXPECT_NEAR(input.GetAxis("Strafe"), 0.5f, 1e-4f) << c.interfaceScale << " " << c.safe.left;
        OverlayBatch drawn;
        input.touchControls().Draw(drawn);
        for (const auto& v : drawn.vertices) {
            EXPECT_GE(v.position.x, c.kept.left);
            EXPECT_LE(v.position.x, c.kept.right);
            EXPECT_GE(v.position.y, c.kept.top);
            EXPECT_LE(v.position.y, c.kept.bottom);
        }
        // Lifted so that finger 0 takes the stick anew in the next row, under that row's frame.
        device.TouchUp(0);
        Frame();
    }
}

}  // namespace
}  // namespace engine::test
