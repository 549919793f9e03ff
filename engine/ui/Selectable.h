#pragma once

#include "engine/core/InterfaceInput.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MoveDirection.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiEventHandler.h"

namespace engine {

/// The base of the controls: it can be selected, pressed and hovered, and tints its target
/// graphic for each state. A non-interactable control takes no clicks and cannot be selected.
class Selectable : public UiComponent, public UiEventHandler {
public:
    bool interactable = true;
    /// Tinted by the state; the Graphic on the same object when empty.
    Ref<Graphic> targetGraphic;
    Vec4 normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Vec4 highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Vec4 pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Vec4 selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Vec4 disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    /// Keyboard and gamepad navigation may land here; off for a placeholder that only holds
    /// the selection.
    bool navigable = true;

    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
    /// Makes this the selected element of the selection system.
    void Select();
    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }
    bool selected() const { return selected_; }

    /// This frame's keys, while this element is selected (interface stage).
    virtual void OnKeys(const InterfaceInput& /*input*/) {}
    /// A navigation step while selected; true when the control used it itself (a slider's
    /// value), so the selection stays.
    virtual bool OnMove(MoveDirection /*direction*/) { return false; }
    /// Return or the gamepad's accept while selected: what a click would do.
    virtual void OnSubmit() {}
    /// While true the arrows, Tab and Return are the control's own (a field being edited).
    virtual bool TakesNavigationKeys() const { return false; }

    void OnDisable() override;
    void UpdateVisuals() override;
    void OnPointerEnter() override { hovered_ = true; }
    void OnPointerExit() override { hovered_ = false; }
    bool WantsPointerPress() const override { return true; }
    void OnPointerDown(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void OnSelect() override { selected_ = true; }
    void OnDeselect() override { selected_ = false; }

protected:
    void InspectSelectable(Inspector& in);

private:
    bool hovered_ = false;
    bool pressed_ = false;
    bool selected_ = false;
};

}  // namespace engine
