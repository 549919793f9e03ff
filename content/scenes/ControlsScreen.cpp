/*
 * Fills the controls screen: a column of rows for the remappable bindings, a column of switches
 * and sliders, a status line, and entries for reset and back. The controls are handed to a
 * ControlsMenu component on the screen, which gets the row presses and the reset. Everything is
 * created before FinishScreen is called with the first binding row.
 */
#include "content/scenes/ControlsScreen.h"

#include <string>

#include "content/scenes/MenuKit.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputTuning.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/menus/ControlSettings.h"
#include "game/menus/ControlsMenu.h"
#include "game/menus/MenuController.h"

namespace game {

namespace {

using engine::GameObject;
using engine::Vec2;

using engine::kCentre;

// The bindings fill the left half, one row each; the switches and sliders the right.
constexpr float kRowsX = -300.0f;
// Row 0 is at 235 and row 2 at 235 - 88 = 147. The pitch of 44 leaves a gap of 4 between rows 40
// high, so the two sizes must change together.
constexpr float kBindingsTopY = 235.0f;
constexpr float kBindingsPitch = 44.0f;
constexpr Vec2 kRowSize{600.0f, 40.0f};
// The switches in this column are 55 apart, from 235 to 125, and the sliders 60 apart, from 60 to
// -120.
constexpr float kOptionsX = 330.0f;

/// A menu entry the width of a binding's row, its words in a smaller hand.
engine::Text& BindingRow(MenuRig& rig, GameObject& screen, ControlsMenu& menu, int row) {
    // The entry starts with empty words; its label goes to the menu's rows, through which the text
    // can be filled in.
    const Vec2 at{kRowsX, kBindingsTopY - kBindingsPitch * static_cast<float>(row)};
    engine::Button& button = MenuEntry(rig, screen, "Row" + std::to_string(row), "", at);
    button.gameObject().GetComponent<engine::RectTransform>()->sizeDelta = kRowSize;
    // Takes the button's first child to be its words, so it depends on MenuEntry creating the
    // label before any other child. The label is resized too, or it would keep the size of a
    // normal entry.
    GameObject& words = button.gameObject().transform().children().front()->gameObject();
    words.GetComponent<engine::RectTransform>()->sizeDelta = kRowSize;
    auto& label = *words.GetComponent<engine::Text>();
    label.fontSize = 21;
    // Keeps a Ref and tests it at each press, so a press after the menu is gone does nothing. The
    // row number is copied, which gives each button its own.
    button.onClick.AddListener([ref = engine::Ref<ControlsMenu>(menu), row] {
        if (ref) ref->Choose(row);
    });
    return label;
}

engine::Slider& OptionSlider(MenuRig& rig, GameObject& screen, const std::string& name,
                             const std::string& words, float y, float low, float high) {
    engine::Slider& slider = MenuSlider(rig, screen, name, words, {kOptionsX, y}, low, high);
    // The ranges include one of 0 to 1, where whole steps would leave only the two ends.
    slider.wholeNumbers = false;
    return slider;
}

}  // namespace

void BuildControlsScreen(MenuRig& rig, MenuScreen& controls, MenuScreen& options) {
    GameObject& screen = *controls.object;
    MenuText(rig, screen, "Heading", {kCentre, {0.0f, 300.0f}, {600.0f, 60.0f}}, "Controls", 44);
    auto& menu = screen.AddComponent<ControlsMenu>();
    menu.menu = controls.menu;
    GameObject* first = nullptr;
    // A row's number is its index in kRemappable and also its place in menu.rows. Choose receives
    // the same number, so the three must stay in one order.
    for (int row = 0; row < static_cast<int>(ControlSettings::kRemappable.size()); ++row) {
        engine::Text& label = BindingRow(rig, screen, menu, row);
        menu.rows.emplace_back(label);
        // The label's parent is its button, which is what FinishScreen needs. Only row 0 sets
        // this; with no remappable bindings it would stay null.
        if (first == nullptr) first = &label.gameObject().transform().parent()->gameObject();
    }
    menu.runToggle = &MenuSwitch(rig, screen, "RunToggle", "Toggle run", {kOptionsX, 235.0f});
    menu.lookBehindToggle =
        &MenuSwitch(rig, screen, "LookBehindToggle", "Toggle look behind", {kOptionsX, 180.0f});
    menu.invertTurning =
        &MenuSwitch(rig, screen, "InvertTurning", "Invert turning", {kOptionsX, 125.0f});
    menu.stickSensitivity =
        &OptionSlider(rig, screen, "StickSensitivity", "Stick speed", 60.0f,
                      ControlSettings::kLeastSensitivity, ControlSettings::kMostSensitivity);
    menu.touchSensitivity =
        &OptionSlider(rig, screen, "TouchSensitivity", "Touch speed", 0.0f,
                      ControlSettings::kLeastSensitivity, ControlSettings::kMostSensitivity);
    menu.deadZone = &OptionSlider(rig, screen, "DeadZone", "Stick dead zone", -60.0f,
                                  engine::kLeastStickDeadZone, engine::kMostStickDeadZone);
    menu.rumbleStrength =
        &OptionSlider(rig, screen, "RumbleStrength", "Rumble strength", -120.0f, 0.0f, 1.0f);
    // Starts empty, and the menu keeps a reference through which it can be written.
    menu.status =
        &MenuText(rig, screen, "Status", {kCentre, {0.0f, -215.0f}, {1200.0f, 40.0f}}, "", 24);
    engine::Button& reset =
        MenuEntry(rig, screen, "ResetButton", "Reset to defaults", {-200.0f, -290.0f});
    // Bound to the menu component on this same screen.
    reset.onClick.AddListener(menu, &ControlsMenu::ResetToDefaults);
    LinkScreens(rig, MenuEntry(rig, screen, "BackButton", "Back", {200.0f, -290.0f}), controls,
                options);
    FinishScreen(rig, controls, first);
}

}  // namespace game
