/*
 * Builds the display, sound and accessibility screens and hangs them off the options screen. Each
 * builder makes a headed screen, fills it with switch and slider rows counted from the top, and
 * closes it with a Back entry. A row is a menu control plus a setting component that holds the
 * control and the key of its setting. AddComfortOptions runs the builders in turn and links each
 * screen both ways with the options.
 */
#include "content/scenes/ComfortOptions.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/GameSettings.h"
#include "game/menus/SettingSlider.h"
#include "game/menus/SettingSwitch.h"

namespace game {

namespace {

using engine::GameObject;
using engine::kCentre;
using engine::Vec2;

// Heights are measured from the screen's centre, up being positive. Rows 0 to 4 and a note in the
// place of row 5 fit between the heading and Back.
constexpr float kHeadingY = 260.0f;
constexpr float kFirstRowY = 170.0f;
constexpr float kRowPitch = 68.0f;
constexpr float kBackY = -245.0f;
// The entries on the options screen finish its grid of screens, three columns of two rows
// (touch controls, controls, display; sound, accessibility, back): a pad's step down or
// across always meets the entry in line with it.
constexpr Vec2 kEntryPlaces[] = {{340.0f, -120.0f}, {-340.0f, -200.0f}, {0.0f, -200.0f}};

// Row 0 sits at 170 and each row is 68 lower, so row 4 is at 170 - 272 = -102.
float RowY(int row) {
    return kFirstRowY - kRowPitch * static_cast<float>(row);
}

// The setting's key also serves as the name given to the switch, so a key should appear once per
// screen.
engine::Toggle& SwitchRow(MenuRig& rig, GameObject& screen, int row, const char* key,
                          const std::string& words) {
    engine::Toggle& toggle = MenuSwitch(rig, screen, key, words, {0.0f, RowY(row)});
    auto& setting = toggle.gameObject().AddComponent<SettingSwitch>();
    setting.toggle = &toggle;
    setting.key = key;
    return toggle;
}

/// How a slider shows its setting.
struct SliderShape {
    // The range is in slider units, not stored ones: Percent turns a stored range of 0 to 1 into 0
    // to 100.
    float low;
    float high;
    // Slider units for one stored unit; 1 where the slider works in the setting's own units, 100
    // for percentages.
    float scale = 1.0f;
    std::string unit = {};
    /// Whole slider steps (degrees); otherwise a key or pad step is a tenth of the range.
    bool whole = true;
    // For settings with uneven choices: one value for each whole slider position, starting at
    // position 0. Empty for a plain range.
    std::vector<float> stops = {};
    std::string zeroWord = {};
};

// The caller's shape is taken by value, so its strings and stops can be moved into the setting
// component at the end.
engine::Slider& SliderRow(MenuRig& rig, GameObject& screen, int row, const char* key,
                          const std::string& words, SliderShape shape) {
    engine::Slider& slider =
        MenuSlider(rig, screen, key, words, {0.0f, RowY(row)}, shape.low, shape.high);
    slider.wholeNumbers = shape.whole;
    // The readout belongs to the row, not to the slider itself, so it is made on the slider's
    // parent. This relies on MenuSlider placing the slider under a row object.
    GameObject& rowObject = slider.gameObject().transform().parent()->gameObject();
    engine::Text& readout =
        MenuText(rig, rowObject, "Readout", {{1.0f, 0.5f}, {70.0f, 0.0f}, {130.0f, 48.0f}}, "", 26);
    readout.alignment = engine::TextAnchor::MiddleLeft;
    auto& setting = slider.gameObject().AddComponent<SettingSlider>();
    setting.slider = &slider;
    setting.readout = &readout;
    setting.key = key;
    setting.scale = shape.scale;
    setting.unit = std::move(shape.unit);
    setting.stops = std::move(shape.stops);
    setting.zeroWord = std::move(shape.zeroWord);
    return slider;
}

SliderShape Percent(float least, float most) {
    // Percent by percent would take a hundred presses to silence a sound.
    return {
        .low = least * 100.0f, .high = most * 100.0f, .scale = 100.0f, .unit = "%", .whole = false};
}

/// A screen of settings under its heading; Finish gives it its Back entry.
MenuScreen SettingsScreen(MenuRig& rig, MenuScreen& options, const std::string& name,
                          const std::string& heading) {
    MenuScreen screen = MakeScreen(rig, name, &options, true);
    MenuText(rig, *screen.object, "Heading", {kCentre, {0.0f, kHeadingY}, {700.0f, 70.0f}}, heading,
             48);
    return screen;
}

// Comes last in each builder, once the rows are there: `first` is the control of row 0, which
// FinishScreen is given as the screen's first entry.
void Finish(MenuRig& rig, MenuScreen& screen, MenuScreen& options, GameObject& first) {
    LinkScreens(rig, MenuEntry(rig, *screen.object, "BackButton", "Back", {0.0f, kBackY}), screen,
                options);
    FinishScreen(rig, screen, &first);
}

MenuScreen DisplayScreen(MenuRig& rig, MenuScreen& options) {
    MenuScreen screen = SettingsScreen(rig, options, "DisplayScreen", "Display");
    GameObject& s = *screen.object;
    engine::Slider& first = SliderRow(rig, s, 0, GameSettings::kFieldOfView, "Field of view",
                                      {.low = GameSettings::kLeastFieldOfView,
                                       .high = GameSettings::kMostFieldOfView,
                                       .unit = "\u00b0"});
    SwitchRow(rig, s, 1, GameSettings::kWindowMode, "Full screen");
    SwitchRow(rig, s, 2, GameSettings::kVSync, "Vertical sync");
    // The slider runs over positions, not frame rates: 0 to 5 are the indexes of the six stops, so
    // position 3 stands for 120 fps. Adding or removing a stop means changing `high` to the new
    // last index.
    SliderRow(rig, s, 3, GameSettings::kFrameRateCap, "Frame cap",
              {.low = 0.0f,
               .high = 5.0f,
               .unit = " fps",
               .stops = {0.0f, 30.0f, 60.0f, 120.0f, 144.0f, 240.0f},
               .zeroWord = "Off"});
    SliderRow(rig, s, 4, GameSettings::kInterfaceScale, "Interface size",
              Percent(engine::DisplaySettings::kLeastInterfaceScale,
                      engine::DisplaySettings::kMostInterfaceScale));
    // Takes the place of row 5, at -170 + 8 = -162. With a height of 36 it ends at -180, clear of
    // Back at -245.
    MenuText(rig, s, "Note", {kCentre, {0.0f, RowY(5) + 8.0f}, {900.0f, 36.0f}},
             "The interface size changes from the next game.", 22);
    Finish(rig, screen, options, first.gameObject());
    return screen;
}

MenuScreen SoundScreen(MenuRig& rig, MenuScreen& options) {
    MenuScreen screen = SettingsScreen(rig, options, "SoundScreen", "Sound");
    GameObject& s = *screen.object;
    engine::Slider& first =
        SliderRow(rig, s, 0, GameSettings::kMasterVolume, "All sound", Percent(0.0f, 1.0f));
    SliderRow(rig, s, 1, GameSettings::kMusicVolume, "Music", Percent(0.0f, 1.0f));
    SliderRow(rig, s, 2, GameSettings::kEffectsVolume, "Effects", Percent(0.0f, 1.0f));
    SliderRow(rig, s, 3, GameSettings::kVoiceVolume, "Voices", Percent(0.0f, 1.0f));
    Finish(rig, screen, options, first.gameObject());
    return screen;
}

MenuScreen AccessibilityScreen(MenuRig& rig, MenuScreen& options) {
    MenuScreen screen = SettingsScreen(rig, options, "AccessibilityScreen", "Accessibility");
    GameObject& s = *screen.object;
    // Row 0 is a switch here, so the toggle's object is the one passed to Finish.
    engine::Toggle& first = SwitchRow(rig, s, 0, GameSettings::kCaptions, "Captions");
    SliderRow(rig, s, 1, GameSettings::kCaptionScale, "Caption size",
              Percent(GameSettings::kLeastCaptionScale, GameSettings::kMostCaptionScale));
    SliderRow(rig, s, 2, GameSettings::kCaptionBackground, "Caption box", Percent(0.0f, 1.0f));
    SwitchRow(rig, s, 3, GameSettings::kReduceFlashing, "Reduce flashing");
    SwitchRow(rig, s, 4, GameSettings::kPauseOnFocusLoss, "Pause when away");
    MenuText(rig, s, "Note", {kCentre, {0.0f, RowY(5) + 8.0f}, {900.0f, 36.0f}},
             "Pause when away: when the window loses the focus or the app is left.", 22);
    Finish(rig, screen, options, first.gameObject());
    return screen;
}

}  // namespace

void AddComfortOptions(MenuRig& rig, MenuScreen& options) {
    const std::pair<const char*, MenuScreen (*)(MenuRig&, MenuScreen&)> screens[] = {
        {"Display", DisplayScreen}, {"Sound", SoundScreen}, {"Accessibility", AccessibilityScreen}};
    // Walks in step with the list of screens, so kEntryPlaces needs a place for each of them, in
    // the same order; a further screen without one would read past the array.
    const Vec2* place = kEntryPlaces;
    for (const auto& [words, build] : screens) {
        MenuScreen screen = build(rig, options);
        LinkScreens(rig,
                    MenuEntry(rig, *options.object, std::string(words) + "Button", words, *place),
                    options, screen);
        // Hidden only after its rows and links are made, so the options screen is not covered when
        // the menu opens.
        screen.object->SetActive(false);
        ++place;
    }
}

}  // namespace game
