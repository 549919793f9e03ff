/*
 * Supplies the shared parts from which menu scenes are put together: the rig, screens, buttons,
 * switches, sliders and text. MakeMenuRig comes first, because the other builders take the canvas,
 * controller, dither and dummy button from it. A screen then goes through MakeScreen, gets its
 * contents, and is closed off by FinishScreen, which adds the image that the screen's animator
 * fades. LinkScreens joins two screens so that a click activates the target and starts that fade.
 */
#include "content/scenes/MenuKit.h"

#include <memory>
#include <utility>

#include "content/Tuning.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/BackButtonScript.h"
#include "game/menus/BasicButtonScript.h"
#include "game/menus/DitherTransition.h"
#include "game/menus/InputTypeManager.h"
#include "game/menus/MenuController.h"
#include "game/menus/MouseoverScript.h"
#include "game/menus/TextUnderliner.h"
#include "game/menus/UIController.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

using engine::kCentre;
// Menu rows 85 units apart, such as -215 and -300, leave 25 units free between entries of this
// height.
constexpr Vec2 kEntrySize{320.0f, 60.0f};
// Chalk on the board-green buttons, the board behind the screens.
constexpr engine::Vec4 kChalk{0.95f, 0.95f, 0.88f, 1.0f};
constexpr engine::Vec4 kBoard{0.07f, 0.16f, 0.12f, 1.0f};
constexpr engine::Vec4 kBand{0.05f, 0.07f, 0.06f, 0.8f};
// The alpha here is only a starting point: FinishScreen sets it to 0 and the animator's curves
// drive it from then on.
constexpr engine::Vec4 kDither{0.02f, 0.03f, 0.03f, 1.0f};

// One tiny button serves the whole menu: the UIController and each screen's MenuController point
// to it. It is not navigable, so moving between entries does not land on it.
GameObject& MakeDummy(engine::Context& ctx, GameObject& canvas) {
    GameObject& dummy =
        engine::MakeElement(ctx, canvas, "Dummy", {kCentre, {0.0f, 0.0f}, {1.0f, 1.0f}});
    auto& button = dummy.AddComponent<engine::Button>();
    button.navigable = false;
    return dummy;
}

/// "Idle" lasts as long as the dither, so opening from it waits the whole dither; "Open"
/// clears the dither and "Close" lays it back.
std::shared_ptr<engine::AnimatorController> DitherLook() {
    const float t = tuning::menus::transitionSeconds;
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "ScreenDither";
    const auto fade = [](float from, float to, float seconds) {
        // The curve finds its target by name, the child Dither with an Image, so the name must
        // stay the same as the one FinishScreen gives.
        return engine::AnimatorCurve{"Dither", "Image", "color.a", {{0.0f, from}, {seconds, to}}};
    };
    c->states = {
        {.name = "Idle", .loop = false, .curves = {fade(0.0f, 0.0f, t)}, .length = t},
        {.name = "Open", .loop = false, .curves = {fade(1.0f, 0.0f, t)}},
        {.name = "Close", .loop = false, .curves = {fade(0.0f, 1.0f, t)}},
    };
    // State and trigger names are equal here but are separate entries, so a new state needs its
    // transition and its trigger as well.
    c->transitions = {{.to = "Open", .trigger = "Open"}, {.to = "Close", .trigger = "Close"}};
    c->triggers = {"Open", "Close"};
    return c;
}

}  // namespace

void AddBlankCamera(engine::Context& ctx) {
    GameObject& camera = ctx.world.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    auto& view = camera.AddComponent<engine::Camera>();
    view.clearFlags = engine::CameraClearFlags::SolidColor;
    // No layer is drawn, so the camera only clears the picture to one colour behind the canvas.
    view.cullingMask = 0;
}

// Returns the label and not the band, so callers can change the font size or hand the text to a
// script. The label has the same size as the band.
engine::Text& ScoreBand(engine::Context& ctx, GameObject& parent, const std::string& name,
                        const engine::UiPlace& place, const std::string& words) {
    engine::Image& band = engine::MakeImage(ctx, parent, name, place, nullptr);
    band.color = kBand;
    // The band is only a backdrop and must not catch clicks.
    band.raycastTarget = false;
    return engine::MakeLabel(ctx, band.gameObject(), name + "Text", {.size = place.size}, words,
                             {.fontSize = 26, .colour = kChalk});
}

MenuRig MakeMenuRig(engine::Context& ctx) {
    ctx.world.CreateObject("InputTypeManager").AddComponent<InputTypeManager>();
    GameObject& canvas = engine::MakeCanvas(ctx, "Canvas");
    canvas.GetComponent<engine::Canvas>()->showsWholeReference = true;
    // Made before the controller, which stores its address for both kinds of input.
    GameObject& dummy = MakeDummy(ctx, canvas);
    auto& uc = canvas.AddComponent<UIController>();
    uc.unlockOnStart = true;
    uc.dummyButtonPC = &dummy;
    uc.dummyButtonElse = &dummy;
    auto& dither = canvas.AddComponent<DitherTransition>();
    return MenuRig{ctx, SceneAssets(ctx), canvas, uc, dither, dummy};
}

MenuScreen MakeScreen(MenuRig& rig, const std::string& name, const MenuScreen* back, bool panel) {
    GameObject& object = engine::MakeFilling(rig.ctx, rig.canvas, name);
    // The panel is made before any content, so it is the screen's first child.
    if (panel) {
        // Takes the clicks meant for the screen under it.
        engine::MakeFilling(rig.ctx, object, "Panel").AddComponent<engine::Image>().color = kBoard;
    }
    auto& anim = object.AddComponent<engine::Animator>();
    anim.controller = DitherLook();
    // Unscaled time keeps the fade running when the game's time is stopped; with scaled time a
    // menu opened during a pause would stay covered.
    anim.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    auto& menu = object.AddComponent<MenuController>();
    menu.uc = &rig.uc;
    menu.dummyButtonPC = &rig.dummy;
    menu.dummyButtonElse = &rig.dummy;
    // Only the object pointer is taken from the back screen, which must therefore be made already.
    // Without a back screen the field keeps its default.
    if (back != nullptr) menu.back = back->object;
    return {&object, &anim, &menu};
}

// Call this after the contents are in place, so the dither is the last child made and lies over
// them. The name Dither is what the curves in DitherLook look for.
void FinishScreen(MenuRig& rig, MenuScreen& screen, GameObject* firstButton) {
    engine::Image& dither = engine::MakeFullImage(rig.ctx, *screen.object, "Dither", nullptr);
    dither.color = kDither;
    // Clear from the start, so a screen that has not been opened through a link is not covered.
    dither.color.a = 0.0f;
    screen.menu->firstButton = firstButton;
}

engine::Button& MenuEntry(MenuRig& rig, GameObject& parent, const std::string& name,
                          const std::string& words, Vec2 at) {
    const engine::ButtonLook look{.face = rig.assets.Sprite("ui_button_normal"),
                                  .label = {.fontSize = 28, .colour = kChalk}};
    engine::Button& button =
        engine::MakeButton(rig.ctx, parent, name, {kCentre, at, kEntrySize}, words, look);
    GameObject& entry = button.gameObject();
    auto& underliner = entry.AddComponent<TextUnderliner>();
    // Relies on the label being the button's first child. A child put in front of it would give
    // the underliner the wrong object.
    underliner.text =
        entry.transform().children().front()->gameObject().GetComponent<engine::Text>();
    auto& hover = entry.AddComponent<MouseoverScript>();
    hover.mouseOver.AddListener(underliner, &TextUnderliner::Underline);
    hover.mouseLeave.AddListener(underliner, &TextUnderliner::Ununderline);
    return button;
}

// Call it once for each button: every call adds two more scripts and another listener. Only
// pointers and Refs are copied out of the two MenuScreen values, so those may go out of scope
// after the build.
void LinkScreens(MenuRig& rig, engine::Button& button, MenuScreen& from, MenuScreen& to,
                 std::function<void()> onOpen) {
    auto& opens = button.gameObject().AddComponent<BasicButtonScript>();
    opens.screen = to.object;
    auto& closes = button.gameObject().AddComponent<BackButtonScript>();
    closes.screen = from.object;
    // Before the buttons' own actions (they listen from their start): the screen shows first,
    // so its animator takes the trigger.
    button.onClick.AddListener([dither = engine::Ref<DitherTransition>(rig.dither),
                                anim = engine::Ref<engine::Animator>(to.anim),
                                onOpen = std::move(onOpen)] {
        // If the dither or the target's animator is gone, the click does nothing here.
        if (!dither || !anim) return;
        anim->gameObject().SetActive(true);
        // The target is active by now but its fade has not begun, so onOpen can prepare what the
        // player will see. An empty function is skipped.
        if (onOpen) onOpen();
        dither->Open(*anim);
    });
}

engine::Toggle& SwitchFace(MenuRig& rig, GameObject& parent, const std::string& name,
                           const engine::UiPlace& place) {
    engine::Image& face =
        engine::MakeImage(rig.ctx, parent, name, place, rig.assets.Sprite("ui_switch_off"));
    engine::Image& check =
        engine::MakeImage(rig.ctx, face.gameObject(), "Check", {.size = place.size},
                          rig.assets.Sprite("ui_switch_on"));
    // The mark lies over the face at the same size. Clicks have to pass it and reach the face,
    // which carries the toggle.
    check.raycastTarget = false;
    auto& toggle = face.gameObject().AddComponent<engine::Toggle>();
    toggle.targetGraphic = &face;
    // The mark shows while the toggle is on and covers the off picture, which itself stays in
    // place.
    toggle.graphic = &check;
    return toggle;
}

engine::Toggle& MenuSwitch(MenuRig& rig, GameObject& parent, const std::string& name,
                           const std::string& words, Vec2 at) {
    GameObject& row = engine::MakeElement(rig.ctx, parent, name, {kCentre, at, {520.0f, 48.0f}});
    // Measured from the row's left edge, the label covers 0 to 340 and the switch 412 to 508 of
    // the 520 units.
    MenuText(rig, row, "Label", {{0.0f, 0.5f}, {170.0f, 0.0f}, {340.0f, 48.0f}}, words, 26)
        .alignment = engine::TextAnchor::MiddleLeft;
    return SwitchFace(rig, row, "Switch", {{1.0f, 0.5f}, {-60.0f, 0.0f}, {96.0f, 48.0f}});
}

engine::Slider& MenuSlider(MenuRig& rig, GameObject& parent, const std::string& name,
                           const std::string& words, Vec2 at, float low, float high) {
    GameObject& row = engine::MakeElement(rig.ctx, parent, name, {kCentre, at, {520.0f, 48.0f}});
    // The label covers 0 to 220 and the track 230 to 510 of the row's 520 units, so a longer label
    // has only 10 units to spare.
    MenuText(rig, row, "Label", {{0.0f, 0.5f}, {110.0f, 0.0f}, {220.0f, 48.0f}}, words, 26)
        .alignment = engine::TextAnchor::MiddleLeft;
    engine::Image& track =
        engine::MakeImage(rig.ctx, row, "Track", {{1.0f, 0.5f}, {-150.0f, 0.0f}, {280.0f, 40.0f}},
                          rig.assets.Sprite("ui_slider_track"));
    GameObject& area = engine::MakeFilling(rig.ctx, track.gameObject(), "HandleArea");
    engine::Image& knob =
        engine::MakeImage(rig.ctx, area, "Handle", {kCentre, {0.0f, 0.0f}, {28.0f, 40.0f}},
                          rig.assets.Sprite("ui_slider_knob"));
    // Presses on the knob go to the track, where the Slider sits.
    knob.raycastTarget = false;
    auto& slider = track.gameObject().AddComponent<engine::Slider>();
    slider.targetGraphic = &track;
    slider.handleRect = knob.gameObject().GetComponent<engine::RectTransform>();
    slider.minValue = low;
    slider.maxValue = high;
    // The slider moves in steps of one, so low and high should be whole numbers and a setting with
    // a finer scale needs another control.
    slider.wholeNumbers = true;
    return slider;
}

// Returns the label so that a caller can adjust it, as the switch and slider rows do with the
// alignment.
engine::Text& MenuText(MenuRig& rig, GameObject& parent, const std::string& name,
                       const engine::UiPlace& place, const std::string& words, int fontSize) {
    return engine::MakeLabel(rig.ctx, parent, name, place, words,
                             {.fontSize = fontSize, .colour = kChalk});
}

}  // namespace game
