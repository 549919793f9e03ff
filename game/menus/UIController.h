#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class CursorControllerScript;

/// The menus' selection and pointer manager. While the pointer (or a finger) is in use it
/// keeps the invisible dummy element selected, so entries light up only under the pointer.
/// A direction or Tab enters keyboard and gamepad navigation at the screen's first button;
/// then the arrows, the pad's directions and stick move the selection, Return or the pad's A
/// activates it, and moving the pointer goes back to the dummy.
class UIController : public engine::Component {
public:
    std::string_view TypeName() const override { return "UIController"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    /// A menu screen was shown: select its dummy and look at the input in use.
    void SwitchMenu();
    void SelectDummy();
    void EnableControl() { uiControlEnabled = true; }
    void DisableControl() { uiControlEnabled = false; }

    /// Keyboard or gamepad navigation is on.
    bool usingJoystick() const { return joystickEnabled; }

    engine::Ref<CursorControllerScript> cc;
    bool joystickEnabled = false;
    bool controlMouse = false;
    bool unlockOnStart = false;
    bool uiControlEnabled = true;
    engine::Ref<engine::GameObject> firstButton;
    engine::Ref<engine::GameObject> dummyButtonPC;
    engine::Ref<engine::GameObject> dummyButtonElse;
    std::string buttonTag;

private:
    void UpdateControllerType();
    bool NavigatedThisFrame();
    bool PadNavigated();
    void LeaveNavigation();

    engine::Vec2 lastPointer_{-1.0f};
    float lastPadX_ = 0.0f;
    float lastPadY_ = 0.0f;
};

}  // namespace game
