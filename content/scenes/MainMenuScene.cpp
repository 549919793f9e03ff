/*
 * Builds the main menu as a set of screens under one canvas, with one screen showing at a time.
 * BuildMainMenuScene first makes the empty screens, then fills each one, and last hides all but
 * the main screen. Buttons move between screens through LinkScreens, which needs both ends to
 * exist, so no screen can be filled before the ones it links to are made. The options screen also
 * reads a component that the touch screen's builder adds, which fixes the order of those two.
 */
#include <array>
#include <string>

#include "content/Tuning.h"
#include "content/scenes/ComfortOptions.h"
#include "content/scenes/ControlsScreen.h"
#include "content/scenes/MenuKit.h"
#include "content/scenes/MenuScenes.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/menus/DefaultSettingsScript.h"
#include "game/menus/ExitButtonScript.h"
#include "game/menus/OptionsManager.h"
#include "game/menus/PlatformSpecificMenu.h"
#include "game/menus/SecretScript.h"
#include "game/menus/StartButton.h"
#include "game/menus/UiSettings.h"
#include "game/teacher/EndlessTextScript.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

using engine::kCentre;

/// Every screen of the main menu, so screens can link to each other.
struct MenuScreens {
    MenuScreen main;
    MenuScreen options;
    MenuScreen touch;
    MenuScreen controls;
    MenuScreen credits;
};

// The mode is stored on the button's own StartButton, so the entries share one handler and differ
// only in currentMode.
engine::Button& ModeEntry(MenuRig& rig, GameObject& parent, const std::string& name,
                          const std::string& words, Vec2 at, StartButton::Mode mode) {
    engine::Button& button = MenuEntry(rig, parent, name, words, at);
    auto& start = button.gameObject().AddComponent<StartButton>();
    start.currentMode = mode;
    button.onClick.AddListener(start, &StartButton::StartGame);
    return button;
}

/// The best endless score, under the Endless button: the label's text gains its line at start.
void AddHighScore(MenuRig& rig, GameObject& parent, Vec2 endlessButton) {
    // With the Endless button at y -215 the band is centred at -281. It is 48 high, so its top
    // edge is at -257, 12 below the button's lower edge at -245.
    engine::Text& label =
        ScoreBand(rig.ctx, parent, "EndlessHighScore",
                  {kCentre, endlessButton + Vec2{0.0f, -66.0f}, {360.0f, 48.0f}}, "Endless mode");
    label.fontSize = 19;
    label.gameObject().AddComponent<EndlessTextScript>().text = &label;
}

// The title's picture fills the top; the entries stand in two rows below it.
void BuildMainScreen(MenuRig& rig, MenuScreens& s) {
    GameObject& screen = *s.main.object;
    engine::MakeFullImage(rig.ctx, screen, "Title", rig.assets.Sprite("ui_title"));
    GameObject& entries = engine::MakeFilling(rig.ctx, screen, "Entries");
    auto& platform = rig.canvas.AddComponent<PlatformSpecificMenu>();
    platform.pC = &entries;
    // The rows sit clear of the title picture's tagline, which reaches down to about -170.
    const Vec2 endless{0.0f, -215.0f};
    // Kept because FinishScreen takes this button as the screen's first one.
    engine::Button& story = ModeEntry(rig, entries, "StoryButton", "Story", {-350.0f, -215.0f},
                                      StartButton::Mode::Story);
    ModeEntry(rig, entries, "EndlessButton", "Endless", endless, StartButton::Mode::Endless);
    AddHighScore(rig, entries, endless);
    engine::Button& quit = MenuEntry(rig, entries, "QuitButton", "Quit", {350.0f, -215.0f});
    quit.onClick.AddListener(quit.gameObject().AddComponent<ExitButtonScript>(),
                             &ExitButtonScript::ExitGame);
    LinkScreens(rig, MenuEntry(rig, entries, "OptionsButton", "Options", {-350.0f, -300.0f}),
                s.main, s.options);
    LinkScreens(rig, MenuEntry(rig, entries, "CreditsButton", "Credits", {350.0f, -300.0f}), s.main,
                s.credits);
    FinishScreen(rig, s.main, &story.gameObject());
}

void BuildOptionsScreen(MenuRig& rig, MenuScreens& s) {
    GameObject& screen = *s.options.object;
    MenuText(rig, screen, "Heading", {kCentre, {0.0f, 260.0f}, {600.0f, 70.0f}}, "Options", 48);
    auto& options = screen.AddComponent<OptionsManager>();
    engine::Slider& sensitivity =
        MenuSlider(rig, screen, "Sensitivity", "Turning speed", {0.0f, 140.0f},
                   tuning::settings::mouseSensitivityMin, tuning::settings::mouseSensitivityMax);
    // Set after MenuSlider has given the slider its range, and without notifying, so building the
    // screen does not count as a change by the player.
    sensitivity.SetValueWithoutNotify(tuning::settings::mouseSensitivityDefault);
    options.slider = &sensitivity;
    options.rumble = &MenuSwitch(rig, screen, "Rumble", "Rumble", {0.0f, 60.0f});
    options.rumble->SetIsOnWithoutNotify(tuning::settings::rumbleDefault);
    options.analog = &MenuSwitch(rig, screen, "AnalogMove", "Analog walking", {0.0f, -20.0f});
    options.analog->SetIsOnWithoutNotify(tuning::settings::analogMoveDefault);
    // BuildTouchScreen must have run already: it adds this component, and the result is
    // dereferenced without a check.
    auto& ui = *s.touch.object->GetComponent<UiSettings>();
    // The callback runs on the click, once the touch screen is active and before its dither opens,
    // so the switches are restored before the screen is uncovered. The Ref is tested because the
    // lambda lives in the button and could outlast the settings.
    LinkScreens(rig, MenuEntry(rig, screen, "TouchButton", "Touch controls", {-340.0f, -120.0f}),
                s.options, s.touch, [settings = engine::Ref<UiSettings>(ui)] {
                    if (settings) settings->RestoreState();
                });
    LinkScreens(rig, MenuEntry(rig, screen, "ControlsButton", "Controls", {0.0f, -120.0f}),
                s.options, s.controls);
    LinkScreens(rig, MenuEntry(rig, screen, "BackButton", "Back", {340.0f, -200.0f}), s.options,
                s.main);
    FinishScreen(rig, s.options, &sensitivity.gameObject());

    // Put on the canvas and not on the options screen, because that screen is switched off at the
    // end of the build while the canvas is not.
    auto& defaults = rig.canvas.AddComponent<DefaultSettingsScript>();
    defaults.options = &screen;
    defaults.canvas = rig.canvas.GetComponent<engine::Canvas>();
}

/// A switch with its name under it, for a row of choices.
engine::Toggle& Choice(MenuRig& rig, GameObject& row, const std::string& name,
                       const std::string& words, float x) {
    // Inside the cell the switch covers y -6 to 42 and the label -48 to -12, which leaves 6 units
    // between them.
    GameObject& cell =
        engine::MakeElement(rig.ctx, row, name, {kCentre, {x, 0.0f}, {200.0f, 100.0f}});
    MenuText(rig, cell, "Label", {kCentre, {0.0f, -30.0f}, {200.0f, 36.0f}}, words, 24);
    return SwitchFace(rig, cell, name + "Switch", {kCentre, {0.0f, 18.0f}, {96.0f, 48.0f}});
}

/// One exclusive row of choices; each change stores the screen's choices.
template <std::size_t N>
std::array<engine::Toggle*, N> ChoiceRow(MenuRig& rig, GameObject& screen, UiSettings& settings,
                                         const std::string& name,
                                         const std::array<const char*, N>& words, float y) {
    // Distance between the centres of neighbouring choices. The cells are 200 wide, so 20 units
    // stay free between them.
    constexpr float kPitch = 220.0f;
    GameObject& row =
        engine::MakeElement(rig.ctx, screen, name, {kCentre, {0.0f, y}, {kPitch * N, 100.0f}});
    auto& group = row.AddComponent<engine::ToggleGroup>();
    std::array<engine::Toggle*, N> toggles{};
    for (std::size_t i = 0; i < N; ++i) {
        // Centres the row on x 0. Five choices stand at -440, -220, 0, 220 and 440, three at -220,
        // 0 and 220.
        const float x = (static_cast<float>(i) - static_cast<float>(N - 1) * 0.5f) * kPitch;
        engine::Toggle& t = Choice(rig, row, name + std::to_string(i), words[i], x);
        // The first choice starts on. This comes before the group and the listener are attached,
        // so the starting state stores nothing.
        t.SetIsOnWithoutNotify(i == 0);
        t.SetGroup(&group);
        // The new value is ignored: UpdateState is not told which switch changed, so the same
        // listener serves the whole row.
        t.onValueChanged.AddListener([ref = engine::Ref<UiSettings>(settings)](bool /*on*/) {
            if (ref) ref->UpdateState();
        });
        toggles[i] = &t;
    }
    // In the order of words, which callers rely on when they pick toggles by index.
    return toggles;
}

void BuildTouchScreen(MenuRig& rig, MenuScreens& s) {
    GameObject& screen = *s.touch.object;
    MenuText(rig, screen, "Heading", {kCentre, {0.0f, 260.0f}, {700.0f, 70.0f}}, "Touch controls",
             48);
    // Added before the rows, since each switch's listener holds a Ref to it.
    auto& settings = screen.AddComponent<UiSettings>();
    MenuText(rig, screen, "SizeLabel", {kCentre, {0.0f, 150.0f}, {600.0f, 40.0f}}, "Size", 28);
    const auto sizes = ChoiceRow<5>(rig, screen, settings, "Size",
                                    {"Auto", "Extra large", "Large", "Medium", "Small"}, 80.0f);
    // These indices follow the order of the names given to ChoiceRow, so a size that is moved or
    // inserted there must be moved here too. Auto comes first and is therefore the one that starts
    // on.
    settings.sAuto = sizes[0];
    settings.sXLarge = sizes[1];
    settings.sLarge = sizes[2];
    settings.sMed = sizes[3];
    settings.sSmall = sizes[4];
    MenuText(rig, screen, "HeightLabel", {kCentre, {0.0f, -20.0f}, {600.0f, 40.0f}}, "Height", 28);
    const auto heights =
        ChoiceRow<3>(rig, screen, settings, "Height", {"Low", "Medium", "High"}, -90.0f);
    // Same rule as for the sizes: index 0 is Low, which starts on.
    settings.hLow = heights[0];
    settings.hMed = heights[1];
    settings.hHigh = heights[2];
    LinkScreens(rig, MenuEntry(rig, screen, "BackButton", "Back", {0.0f, -220.0f}), s.touch,
                s.options);
    FinishScreen(rig, s.touch, &sizes[0]->gameObject());
}

void BuildCreditsScreen(MenuRig& rig, MenuScreens& s) {
    GameObject& screen = *s.credits.object;
    MenuText(rig, screen, "Heading", {kCentre, {0.0f, 260.0f}, {600.0f, 70.0f}}, "Credits", 48);
    MenuText(rig, screen, "Lines", {kCentre, {0.0f, 60.0f}, {900.0f, 260.0f}},
             "Chalkdust\n\nA game of notebooks, sums and running.\n"
             "Pictures, sounds and voices are made by the game's own tools.\n"
             "Text in DejaVu Sans.",
             26);
    // The way to the secret room: a speck of chalk in the corner that only a pointer finds.
    engine::Image& speck = engine::MakeImage(
        rig.ctx, screen, "Chalk", {{1.0f, 0.0f}, {-30.0f, 30.0f}, {20.0f, 20.0f}}, nullptr);
    // Nearly transparent. Its centre is 30 units in from the right and bottom edges, so it covers
    // 20 to 40 units from each.
    speck.color = {0.95f, 0.95f, 0.88f, 0.15f};
    auto& way = speck.gameObject().AddComponent<engine::Button>();
    // Keeps the speck out of keyboard and gamepad navigation.
    way.navigable = false;
    way.onClick.AddListener(speck.gameObject().AddComponent<SecretScript>(),
                            &SecretScript::LoadScene);
    engine::Button& back = MenuEntry(rig, screen, "BackButton", "Back", {0.0f, -220.0f});
    LinkScreens(rig, back, s.credits, s.main);
    FinishScreen(rig, s.credits, &back.gameObject());
}

}  // namespace

void BuildMainMenuScene(engine::Context& ctx) {
    AddBlankCamera(ctx);
    MenuRig rig = MakeMenuRig(ctx);
    MenuScreens s;
    // MakeScreen reads the object of the back screen at once, so a screen must be made after the
    // one it returns to: main before options, options before touch and controls.
    s.main = MakeScreen(rig, "MainScreen", nullptr, false);
    s.options = MakeScreen(rig, "OptionsScreen", &s.main, true);
    s.touch = MakeScreen(rig, "TouchScreen", &s.options, true);
    s.credits = MakeScreen(rig, "CreditsScreen", &s.main, true);
    s.controls = MakeScreen(rig, "ControlsScreen", &s.options, true);
    BuildControlsScreen(rig, s.controls, s.options);
    BuildMainScreen(rig, s);
    // Before the options screen, which fetches the UiSettings added here.
    BuildTouchScreen(rig, s);
    BuildOptionsScreen(rig, s);
    BuildCreditsScreen(rig, s);
    AddComfortOptions(rig, s.options);
    // Done last, when every screen has its contents and links. The main screen stays active as the
    // one shown first, and a click on a linked button activates its target again.
    for (MenuScreen* hidden : {&s.options, &s.touch, &s.credits, &s.controls})
        hidden->object->SetActive(false);
}

}  // namespace game
