#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/InterfaceInput.h"
#include "engine/core/Ref.h"
#include "engine/core/SafeArea.h"
#include "engine/render/OverlayBatch.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/InputField.h"
#include "engine/ui/MoveDirection.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSettings.h"

namespace engine {

class Canvas;
class Context;
class GameObject;
class Selectable;

/// The retained interface: canvases of elements over the 3D view. In the interface stage it
/// takes the frame's pointer and keys (clicks, hover, focus, typing into the focused field);
/// at Render it draws every canvas into the overlay batch the renderer draws after the 3D view.
class UiSystem : public EngineSystem {
public:
    explicit UiSystem(Context& context, UiSettings settings = {});
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    /// Called once per interface stage for the frame's input; none set reads as no input.
    void SetInputSource(std::function<InterfaceInput()> source) { source_ = std::move(source); }
    /// Where Render draws (the renderer's overlay); null draws nothing.
    void SetOverlayTarget(OverlayBatch* batch) { overlay_ = batch; }

    void InterfaceStage() override;
    void Render() override;
    /// Lays out and appends every canvas's quads to `batch`.
    void BuildOverlay(OverlayBatch& batch);

    EventSystem& eventSystem() { return eventSystem_; }
    FontLibrary& fonts() { return fonts_; }
    /// The input of this frame's interface stage.
    const InterfaceInput& input() const { return input_; }

    /// Where an element is on screen now [px, top-left origin]; empty when it is not shown.
    std::optional<UiRect> ScreenRect(const GameObject& object);
    /// The same in its canvas's units (reference pixels, top-left origin).
    std::optional<UiRect> CanvasRect(const GameObject& object);
    /// The pointer was over an element that takes it in this frame's interface stage (so a
    /// click there is the interface's, not the game's).
    bool pointerOverInterface() const { return !hovered_.empty(); }
    /// The element the pointer would hit at `position` [px], after a fresh layout.
    GameObject* HitTest(Vec2 position);
    /// The field with the focus, if any.
    InputField* focusedField() const;
    /// The on-screen keyboard the app should show now; empty for none.
    std::optional<InputField::KeyboardType> onScreenKeyboard() const;
    /// Tab: focus moves to the next (or previous) field in drawing order.
    void FocusNextField(InputField& from, bool backwards);

    // Keyboard and gamepad navigation. The interface stage runs them for the arrows, Tab
    // (Shift+Tab) and Return; a game calls them for its gamepad. From nothing navigable
    // selected, any step lands on the event system's first selected control (or the first in
    // drawing order).
    /// The selected control takes the step itself (a slider), or the selection moves to the
    /// nearest control that way. True when something happened.
    bool Navigate(MoveDirection direction);
    /// The next control in drawing order.
    bool SelectNextInOrder(bool backwards);
    /// What a click would do to the selected control.
    void SubmitSelected();
    const UiLayout& layout() const { return layout_; }

    /// The platform's safe area [drawable px]: every canvas stays inside it.
    void SetSafeArea(const SafeArea& safe) { safeArea_ = safe; }
    const SafeArea& safeArea() const { return safeArea_; }
    /// The player's interface scale, on top of each canvas's reference scaling.
    void SetInterfaceScale(float scale) { interfaceScale_ = scale; }
    float interfaceScale() const { return interfaceScale_; }

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);

private:
    void Relayout();
    std::vector<GameObject*> Chain(GameObject* hit) const;
    GameObject* PressTargetIn(const std::vector<GameObject*>& chain) const;
    void UpdateHover(const std::vector<GameObject*>& chain);
    void PointerDown(const std::vector<GameObject*>& chain);
    void PointerUp(const std::vector<GameObject*>& chain);
    void SendKeys();
    Selectable* SelectedNavigable() const;
    bool SelectFirst();

    Context& context_;
    FontLibrary fonts_;
    EventSystem eventSystem_;
    UiLayout layout_;
    std::vector<Canvas*> canvases_;
    std::function<InterfaceInput()> source_;
    OverlayBatch* overlay_ = nullptr;
    InterfaceInput input_;
    std::vector<Ref<GameObject>> hovered_;
    Ref<GameObject> pressTarget_;
    Vec2 lastPointer_{-1.0f};
    SafeArea safeArea_;
    float interfaceScale_ = 1.0f;
};

}  // namespace engine
