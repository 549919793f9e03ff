/*
 * Checks where the interface puts elements on the screen and what it draws for them. The layout
 * tests place elements on a 1280 by 720 reference canvas, vary the screen, safe area or interface
 * scale, and compare `ScreenRect`, `CanvasRect` and `HitTest` with positions worked out by hand.
 * The drawing tests call `BuildOverlay` and inspect the batch, and the text tests reduce it with
 * `Measure` to quad counts and bounds, so they need no exact glyph shapes. Offsets given to
 * elements run y up, while screen rectangles start at their top left with y down, hence the sign
 * changes in the expected numbers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiTestScene.h"
#include "engine/services/NullServices.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

/// Bounds of every quad drawn with a texture (glyphs) or without (plain rectangles).
struct Drawn {
    int texturedQuads = 0;
    int plainQuads = 0;
    UiRect bounds;
};

// Walks the indices of each draw to find the smallest box around all vertices used. An empty batch
// leaves the starting limits in place, giving a width of -2e9, so the bounds mean something only
// when something was drawn.
Drawn Measure(const OverlayBatch& batch) {
    Drawn d;
    Vec2 lo(1e9f), hi(-1e9f);
    for (const auto& draw : batch.draws) {
        // A quad is two triangles, six indices, so a draw of 24 indices counts as four glyphs.
        const int quads = static_cast<int>(draw.indexCount / 6);
        (draw.texture ? d.texturedQuads : d.plainQuads) += quads;
        for (std::uint32_t i = draw.firstIndex; i < draw.firstIndex + draw.indexCount; ++i) {
            const Vec2 p = batch.vertices[batch.indices[i]].position;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    d.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return d;
}

TEST(UiLayoutTest, ReferencePositionsKeepTheirMeaningOnAnyScreen) {
    struct Case {
        int width, height;
        Vec2 centre;
        float side;
    };
    // The item marker: anchored at the top-right corner, 106 left and 57.5 down.
    for (Case c :
         {Case{1280, 720, {1174.0f, 57.5f}, 50.0f}, Case{2560, 1440, {2348.0f, 115.0f}, 100.0f},
          Case{1920, 1080, {1761.0f, 86.25f}, 75.0f}}) {
        // A new scene for each case, so no size or layout carries over from the one before.
        UiTestScene scene;
        scene.ctx.screenWidth = c.width;
        scene.ctx.screenHeight = c.height;
        GameObject& marker = scene.ImageElement("Marker", {0.0f, 0.0f}, {50.0f, 50.0f});
        marker.GetComponent<RectTransform>()->AnchorAt({1.0f, 1.0f}, {-106.0f, -57.5f},
                                                       {50.0f, 50.0f});
        // At 2560 by 1440 the scale is 2, so the centre is 2560 - 2 * 106 = 2348 across and 2 *
        // 57.5 = 115 down, and the side is 100.
        const auto rect = scene.ui.ScreenRect(marker);
        ASSERT_TRUE(rect.has_value());
        EXPECT_FLOAT_EQ(rect->center().x, c.centre.x) << c.width;
        EXPECT_FLOAT_EQ(rect->center().y, c.centre.y) << c.width;
        EXPECT_FLOAT_EQ(rect->width, c.side) << c.width;
        // In canvas units the answer is the same on all three screens: 1280 - 106 - 25 = 1149 and
        // 57.5 - 25 = 32.5.
        EXPECT_EQ(scene.ui.CanvasRect(marker), (UiRect{1149.0f, 32.5f, 50.0f, 50.0f})) << c.width;
    }
}

TEST(UiLayoutTest, CornerElementsStayInsideTheSafeAreaAtEveryInterfaceScale) {
    struct Case {
        const char* what;
        Vec2 screen;
        SafeArea safe;
        float interfaceScale;
        /// The area the layout must keep to: opposite strips are as wide as the wider, so it
        /// stays centred on the screen; a bogus safe area is dropped.
        UiRect kept;
    };
    // For the phone, 132 comes off both sides and 63 off top and bottom: 2400 - 264 = 2136 and
    // 1080 - 126 = 954. In the last case mirroring 400 would take 800 of 1280, so the whole screen
    // is kept.
    const Case cases[] = {
        {"desktop", {1280, 720}, {}, 1.0f, {0, 0, 1280, 720}},
        {"notch on the left", {1280, 720}, {100, 0, 0, 0}, 1.0f, {100, 0, 1080, 720}},
        {"phone in landscape", {2400, 1080}, {132, 0, 132, 63}, 1.0f, {132, 63, 2136, 954}},
        {"status bar, larger interface", {1280, 720}, {0, 40, 0, 0}, 1.5f, {0, 40, 1280, 640}},
        {"smaller interface", {1920, 1080}, {}, 0.75f, {0, 0, 1920, 1080}},
        {"over half the screen", {1280, 720}, {400, 0, 0, 0}, 1.0f, {0, 0, 1280, 720}},
    };
    for (const Case& c : cases) {
        UiTestScene scene;
        scene.ctx.screenWidth = static_cast<int>(c.screen.x);
        scene.ctx.screenHeight = static_cast<int>(c.screen.y);
        scene.ui.SetSafeArea(c.safe);
        scene.ui.SetInterfaceScale(c.interfaceScale);
        // The item marker, top right, and a caption line, bottom left.
        GameObject& marker = scene.ImageElement("Marker", {0.0f, 0.0f}, {50.0f, 50.0f});
        marker.GetComponent<RectTransform>()->AnchorAt({1.0f, 1.0f}, {-106.0f, -57.5f},
                                                       {50.0f, 50.0f});
        GameObject& caption = scene.ImageElement("Caption", {0.0f, 0.0f}, {400.0f, 40.0f});
        caption.GetComponent<RectTransform>()->AnchorAt({0.0f, 0.0f}, {220.0f, 30.0f},
                                                        {400.0f, 40.0f});
        // And the reticle, which must stay over the screen-centre ray.
        GameObject& reticle = scene.ImageElement("Reticle", {0.0f, 0.0f}, {16.0f, 16.0f});
        const UiRect m = *scene.ui.ScreenRect(marker);
        const UiRect t = *scene.ui.ScreenRect(caption);
        // Holds only because the kept area is centred: with the notch, 100 + 1080 / 2 is still
        // 640.
        EXPECT_EQ(scene.ui.ScreenRect(reticle)->center(), c.screen * 0.5f) << c.what;
        // The canvas scales from its reference to the kept area, a blend of its two ratios.
        const float scale =
            c.interfaceScale * std::sqrt(c.kept.width / 1280.0f * c.kept.height / 720.0f);
        // With the status bar the ratios are 1 and 640 / 720, whose blend is about 0.943; times
        // 1.5 that is about 1.414, so the marker is about 70.7 pixels wide.
        EXPECT_NEAR(m.width, 50.0f * scale, 1e-3f) << c.what;
        EXPECT_NEAR(c.kept.right() - m.center().x, 106.0f * scale, 1e-3f) << c.what;
        EXPECT_NEAR(m.center().y - c.kept.y, 57.5f * scale, 1e-3f) << c.what;
        // The caption's centre is 220 across and 30 up and its size is 400 by 40, so its left edge
        // is 220 - 200 = 20 from the side and its lower edge 30 - 20 = 10 from the bottom.
        EXPECT_NEAR(t.x - c.kept.x, 20.0f * scale, 1e-3f) << c.what;
        EXPECT_NEAR(c.kept.bottom() - t.bottom(), 10.0f * scale, 1e-3f) << c.what;
        // The pointer finds it where it is drawn, and the script's canvas units are unmoved.
        EXPECT_EQ(scene.ui.HitTest(m.center()), &marker) << c.what;
        const UiRect inCanvas = *scene.ui.CanvasRect(marker);
        EXPECT_NEAR(inCanvas.width, 50.0f, 1e-3f) << c.what;
    }
}

TEST(UiLayoutTest, AMenuShrinksWithTheInterfaceScaleButNeverGrowsOffTheScreen) {
    struct Case {
        int width, height;
        float interfaceScale;
        float scale;
    };
    // The last number is what survives of the interface scale: 0.75 passes through, but 1.5 is
    // held at 1, as a canvas that shows its whole reference would otherwise outgrow the screen.
    for (const Case c : {Case{1280, 720, 1.5f, 1.0f}, Case{1280, 720, 0.75f, 0.75f},
                         Case{2560, 1080, 1.5f, 1.0f}}) {
        UiTestScene scene;
        scene.ctx.screenWidth = c.width;
        scene.ctx.screenHeight = c.height;
        scene.canvas->showsWholeReference = true;
        scene.ui.SetInterfaceScale(c.interfaceScale);
        GameObject& entry = scene.ImageElement("Entry", {0.0f, 0.0f}, {100.0f, 100.0f});
        // Asks the canvas for its own scale, so the test checks only what the interface scale adds
        // to it.
        const float base =
            scene.canvas->ScaleFor({static_cast<float>(c.width), static_cast<float>(c.height)});
        EXPECT_NEAR(scene.ui.ScreenRect(entry)->width, 100.0f * base * c.scale, 1e-3f)
            << c.width << "x" << c.height << " at " << c.interfaceScale;
    }
}

TEST(UiLayoutTest, AnchorsPivotAndSizeDeltaPlaceChildren) {
    UiTestScene scene;
    GameObject& panel = scene.ImageElement("Panel", {0.0f, 0.0f}, {200.0f, 100.0f});
    GameObject& inset = scene.ImageElement("Inset", {0.0f, 0.0f}, {0.0f, 0.0f}, &panel);
    auto* rt = inset.GetComponent<RectTransform>();
    rt->StretchToParent();
    // For a stretched element this is added to the parent's size: 200 - 20 by 100 - 20 gives 180
    // by 80, an even margin of 10.
    rt->sizeDelta = {-20.0f, -20.0f};
    GameObject& corner = scene.ImageElement("Corner", {0.0f, 0.0f}, {10.0f, 10.0f}, &panel);
    auto* crt = corner.GetComponent<RectTransform>();
    crt->AnchorAt({0.0f, 0.0f}, {5.0f, 5.0f}, {10.0f, 10.0f});
    // With the pivot at the lower left, the offset of 5, 5 places that corner and not the centre.
    crt->pivot = {0.0f, 0.0f};
    EXPECT_EQ(scene.ui.ScreenRect(inset), (UiRect{550.0f, 320.0f, 180.0f, 80.0f}));
    // The panel's lower left corner is at 540, 410 on screen. Five across and five up is 545, 405,
    // and a height of 10 puts the top at 395.
    EXPECT_EQ(scene.ui.ScreenRect(corner), (UiRect{545.0f, 395.0f, 10.0f, 10.0f}));
}

TEST(UiLayoutTest, MovingOrScalingTheTransformMovesTheElement) {
    UiTestScene scene;
    GameObject& feed = scene.ImageElement("Feed", {100.0f, 0.0f}, {40.0f, 40.0f});
    auto* rt = feed.GetComponent<RectTransform>();
    EXPECT_EQ(scene.ui.ScreenRect(feed)->center(), Vec2(740.0f, 360.0f));
    EXPECT_EQ(rt->localPosition(), Vec3(100.0f, 0.0f, 0.0f));

    rt->SetLocalPosition({-1000.0f, -1000.0f, 0.0f});  // out of view
    // 640 - 1000 = -360 and, as y turns over, 360 + 1000 = 1360. Positions off the screen are not
    // clamped.
    EXPECT_EQ(scene.ui.ScreenRect(feed)->center(), Vec2(-360.0f, 1360.0f));
    // Moving the transform writes through to the anchored position, so the two never disagree
    // here.
    EXPECT_EQ(rt->anchoredPosition, Vec2(-1000.0f, -1000.0f));

    rt->anchoredPosition = {0.0f, 0.0f};
    feed.transform().SetLocalScale({5.0f, 5.0f, 1.0f});
    // Scaling works about the centre: 40 * 5 = 200, and 640 - 100 = 540.
    EXPECT_EQ(scene.ui.ScreenRect(feed), (UiRect{540.0f, 260.0f, 200.0f, 200.0f}));
}

TEST(UiLayoutTest, HigherSortingOrderDrawsOnTopAndTakesThePointer) {
    UiTestScene scene;
    GameObject& back = scene.ImageElement("Back", {0.0f, 0.0f}, {100.0f, 100.0f});
    GameObject& overlayRoot = scene.ctx.world.CreateObject("Over");
    Canvas& over = overlayRoot.AddComponent<Canvas>();
    GameObject& front = scene.ImageElement("Front", {0.0f, 0.0f}, {100.0f, 100.0f}, &overlayRoot);
    const Vec2 centre{640.0f, 360.0f};
    // Neither canvas has been given an order yet; the one made later is on top.
    EXPECT_EQ(scene.ui.HitTest(centre), &front);
    over.sortingOrder = -1;
    EXPECT_EQ(scene.ui.HitTest(centre), &back);
    // The front canvas goes back on top, but its image now lets the pointer through, so the one
    // behind is hit.
    front.GetComponent<Image>()->raycastTarget = false;
    over.sortingOrder = 1;
    EXPECT_EQ(scene.ui.HitTest(centre), &back);
    over.SetEnabled(false);
    scene.canvas->SetEnabled(false);
    // Disabled canvases take no pointer, and the batch below shows they draw nothing either.
    EXPECT_EQ(scene.ui.HitTest(centre), nullptr);
    OverlayBatch batch;
    scene.ui.BuildOverlay(batch);
    EXPECT_TRUE(batch.draws.empty());
}

TEST(UiLayoutTest, ImagesDrawTheirTextureTintedInOrder) {
    UiTestScene scene;
    auto texture = std::make_shared<Texture>();
    texture->width = texture->height = 2;
    GameObject& a = scene.ImageElement("Plain", {0.0f, 0.0f}, {10.0f, 10.0f});
    a.GetComponent<Image>()->color = {1.0f, 0.0f, 0.0f, 1.0f};
    GameObject& b = scene.Element("Picture", {0.0f, 0.0f}, {20.0f, 20.0f});
    b.AddComponent<RawImage>().texture = texture;
    OverlayBatch batch;
    scene.ui.BuildOverlay(batch);
    // Two draws, as the two elements differ in texture; they come in the order the elements were
    // made.
    ASSERT_EQ(batch.draws.size(), 2u);
    EXPECT_EQ(batch.draws[0].texture, nullptr);
    EXPECT_EQ(batch.vertices[0].color, Vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(batch.draws[1].texture, texture);
}

class TextTest : public ::testing::Test {
protected:
    TextTest() {
        // Centred on the screen, the label spans 440 to 840 across and 260 to 460 down; the limits
        // in the tests below come from these edges.
        GameObject& o = scene.Element("Label", {0.0f, 0.0f}, {400.0f, 200.0f});
        text = &o.AddComponent<Text>();
        text->fontSize = 20;
    }
    // Builds a new batch each time, so a test can change the text or style and compare the
    // results.
    Drawn Draw() {
        OverlayBatch batch;
        scene.ui.BuildOverlay(batch);
        return Measure(batch);
    }
    UiTestScene scene;
    Text* text = nullptr;
};

TEST_F(TextTest, GlyphsAreDrawnFromTheBuildsFontIncludingDivisionSign) {
    text->text = "12÷4";
    const Drawn d = Draw();
    // One quad per character, not per byte: the division sign takes two bytes in UTF-8, so the
    // text is five bytes long.
    EXPECT_EQ(d.texturedQuads, 4);
    EXPECT_EQ(d.plainQuads, 0);
    EXPECT_GE(d.bounds.x, 440.0f);
    // The first line starts at the top of the label, at 260, and not in its middle.
    EXPECT_LT(d.bounds.y, 290.0f);
    EXPECT_EQ(scene.ctx.log.errorCount(), 0);
}

TEST_F(TextTest, StylesChangeTheDrawing) {
    text->text = "Schoolwork";
    const Drawn normal = Draw();
    text->fontStyle = FontStyle::Bold;
    const Drawn bold = Draw();
    EXPECT_GT(bold.bounds.width, normal.bounds.width);
    text->fontStyle = FontStyle::Underline;
    const Drawn underlined = Draw();
    // The underline is a plain rectangle without a texture, so it is counted apart from the
    // glyphs.
    EXPECT_EQ(underlined.plainQuads, 1);
    // No letter in this word reaches below the baseline, so the line under it makes the bounds
    // taller.
    EXPECT_GT(underlined.bounds.height, normal.bounds.height);
}

TEST_F(TextTest, LineBreaksWrappingAndAlignment) {
    text->text = "SOLVE MATH Q1: \n \n3+4=";
    const Drawn broken = Draw();
    text->text = "SOLVE MATH Q1: 3+4=";
    const Drawn oneLine = Draw();
    // The middle line holds only a space, yet must keep its full height for three lines to be this
    // tall.
    EXPECT_GT(broken.bounds.height, 2.5f * oneLine.bounds.height);

    // Two long words with one space between them, too wide together for the 400 of the label.
    text->text = std::string(30, 'w') + " " + std::string(30, 'w');
    text->horizontalOverflow = Text::HorizontalOverflow::Wrap;
    const Drawn wrapped = Draw();
    EXPECT_LE(wrapped.bounds.width, 400.0f);
    EXPECT_GT(wrapped.bounds.height, 1.5f * oneLine.bounds.height);

    text->text = "7";
    text->alignment = TextAnchor::MiddleCenter;
    const Drawn centred = Draw();
    // The bounds are those of the glyph and not of its line, so it is only roughly centred, with
    // more leeway in height.
    EXPECT_NEAR(centred.bounds.center().x, 640.0f, 3.0f);
    EXPECT_NEAR(centred.bounds.center().y, 360.0f, 6.0f);
    text->alignment = TextAnchor::LowerRight;
    const Drawn right = Draw();
    EXPECT_NEAR(right.bounds.right(), 840.0f, 3.0f);
}

TEST_F(TextTest, TruncatingDropsLinesBelowTheElement) {
    text->text = "1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n1\n2";
    // Twelve lines of one digit each; by default those past the lower edge are drawn too.
    EXPECT_EQ(Draw().texturedQuads, 12);
    text->verticalOverflow = Text::VerticalOverflow::Truncate;
    const Drawn cut = Draw();
    EXPECT_LT(cut.texturedQuads, 12);
    EXPECT_GT(cut.texturedQuads, 4);
    // Lines that remain must end within the label, whose lower edge is at 460.
    EXPECT_LE(cut.bounds.bottom(), 460.0f);
}

TEST(TextFontTest, MissingFontIsReportedOnceAndDrawsNothing) {
    // Sets up its own context, because `UiTestScene` makes its interface system without settings
    // and this test has to pass a font directory.
    Context ctx;
    NullServices ctxServices{ctx};
    int errors = 0;
    // The sink is in place before the interface system exists, so an error raised while that is
    // being built would count as well.
    ctx.log.SetSink(
        [&](Log::Level level, std::string_view) { errors += level == Log::Level::Error; });
    UiSettings settings;
    settings.fontDirectories = {"/nonexistent/fonts"};
    UiSystem ui(ctx, settings);
    ctx.ui = &ui;
    GameObject& root = ctx.world.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    GameObject& label = ctx.world.CreateObject("Label");
    label.transform().SetParent(&root.transform(), false);
    label.AddComponent<RectTransform>();
    label.AddComponent<Text>().text = "hello";
    OverlayBatch batch;
    ui.BuildOverlay(batch);
    // The second build meets the same missing font but must not log again, or the error would come
    // back each frame.
    ui.BuildOverlay(batch);
    EXPECT_TRUE(batch.draws.empty());
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace engine::test
