/*
 * Decides each frame whether a menu is steered by the pointer or by keys and pad, and holds the
 * answer in joystickEnabled. UpdateControllerType compares the pointer with its last position and
 * asks NavigatedThisFrame about keys and pad; navigation wins when both happen in one frame. In
 * pointer mode it selects the dummy again each time while uiControlEnabled is set. SwitchMenu runs
 * the same check when the component is enabled or a screen changes, then moves the selection to
 * firstButton if navigation is on.
 */
#include "game/menus/UIController.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/MenuInputs.h"
#include "game/player/CursorControllerScript.h"

namespace game {

namespace {

// A stick counts as one step each time it crosses this deflection.
constexpr float kStickStep = 0.5f;

// Holding the stick does not repeat: 0.3 to 0.6 is a step, 0.6 to 0.9 is not. Only the size of the
// deflection counts, so a jump from -0.8 to 0.8 between two frames is no step either.
bool Crossed(float before, float now) {
    return std::abs(now) >= kStickStep && std::abs(before) < kStickStep;
}

}  // namespace

void UIController::Inspect(engine::Inspector& in) {
    in.Field("cc", cc);
    in.Field("joystickEnabled", joystickEnabled);
    in.Field("controlMouse", controlMouse);
    in.Field("unlockOnStart", unlockOnStart);
    in.Field("uiControlEnabled", uiControlEnabled);
    in.Field("firstButton", firstButton);
    in.Field("dummyButtonPC", dummyButtonPC);
    in.Field("dummyButtonElse", dummyButtonElse);
    in.Field("buttonTag", buttonTag);
    in.Computed("usingJoystick", [this] { return engine::FieldValue{usingJoystick()}; });
    in.Operation("SwitchMenu", this, &UIController::SwitchMenu);
    in.Operation("SelectDummy", this, &UIController::SelectDummy);
    in.Operation("EnableControl", this, &UIController::EnableControl);
    in.Operation("DisableControl", this, &UIController::DisableControl);
}

void UIController::Start() {
    if (unlockOnStart && !joystickEnabled && cc) cc->UnlockCursor();
}

void UIController::OnEnable() {
    SwitchMenu();
}

void UIController::Update() {
    UpdateControllerType();
}

void UIController::SwitchMenu() {
    context().ui->eventSystem().SetFirstSelected(firstButton.get());
    // Clears the old screen's selection first; the last line below replaces the dummy when
    // navigation is on.
    SelectDummy();
    UpdateControllerType();
    // Someone steering by keys or pad lands on the new screen's first button, not nowhere.
    if (joystickEnabled && firstButton) context().ui->eventSystem().SetSelected(firstButton.get());
}

void UIController::SelectDummy() {
    context().ui->eventSystem().SetSelected(dummyButtonPC.get());
}

// The interface stage has already moved the selection for this frame's keys; the pad's
// directions are read here through the game's menu bindings.
void UIController::UpdateControllerType() {
    const engine::InterfaceInput& pointer = context().input->interfaceInput();
    // A last position of -1, -1 means none is known, so a pointer that has just appeared does not
    // count as moved.
    const bool pointerMoved = pointer.pointerPresent && pointer.pointerPosition != lastPointer_ &&
                              lastPointer_ != engine::Vec2{-1.0f};
    lastPointer_ = pointer.pointerPresent ? pointer.pointerPosition : engine::Vec2{-1.0f};
    if (NavigatedThisFrame()) {
        joystickEnabled = true;
    } else if (joystickEnabled && (pointerMoved || pointer.primaryPressed)) {
        LeaveNavigation();
    }
    if (uiControlEnabled && !joystickEnabled) SelectDummy();
}

void UIController::LeaveNavigation() {
    joystickEnabled = false;
    // The cursor is freed only for menus that set controlMouse and have a cursor controller.
    if (controlMouse && cc) cc->UnlockCursor();
}

bool UIController::NavigatedThisFrame() {
    const engine::InterfaceInput& keys = context().input->interfaceInput();
    const bool byKeys = keys.up || keys.down || keys.left || keys.right || keys.tab;
    // Called on its own line because it also moves the selection and records the stick. Inside the
    // || it would be skipped whenever a key was pressed, and the next frame would compare against
    // an old deflection.
    const bool byPad = PadNavigated();
    return byKeys || byPad;
}

bool UIController::PadNavigated() {
    engine::Input& input = *context().input;
    engine::UiSystem& ui = *context().ui;
    const float x = input.GetAxis(menus::padX);
    const float y = input.GetAxis(menus::padY);
    bool moved = false;
    const auto step = [&](bool pressed, engine::MoveDirection direction) {
        if (!pressed) return;
        ui.Navigate(direction);
        moved = true;
    };
    // Button and stick share one call for each direction, so using both in the same frame moves
    // the selection once.
    step(input.GetButtonDown(menus::padUp) || (Crossed(lastPadY_, y) && y > 0.0f),
         engine::MoveDirection::Up);
    step(input.GetButtonDown(menus::padDown) || (Crossed(lastPadY_, y) && y < 0.0f),
         engine::MoveDirection::Down);
    step(input.GetButtonDown(menus::padLeft) || (Crossed(lastPadX_, x) && x < 0.0f),
         engine::MoveDirection::Left);
    step(input.GetButtonDown(menus::padRight) || (Crossed(lastPadX_, x) && x > 0.0f),
         engine::MoveDirection::Right);
    // Recorded only after the four steps, which need the previous frame's deflection to see a
    // crossing.
    lastPadX_ = x;
    lastPadY_ = y;
    if (input.GetButtonDown(menus::padSubmit)) {
        // The first press only enters navigation, as a direction does.
        if (joystickEnabled) {
            ui.SubmitSelected();
        } else {
            ui.Navigate(engine::MoveDirection::Down);
        }
        moved = true;
    }
    return moved;
}

}  // namespace game
