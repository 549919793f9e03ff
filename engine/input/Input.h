#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/InterfaceInput.h"
#include "engine/core/Math.h"
#include "engine/input/BindingOverrides.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputTuning.h"
#include "engine/input/Key.h"
#include "engine/input/Keyboard.h"
#include "engine/input/LevelLatch.h"
#include "engine/input/Mouse.h"
#include "engine/input/PressLatch.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchControls.h"
#include "engine/input/TouchScreen.h"

union SDL_Event;

namespace engine {

class Context;
class Gamepads;

/// The input facade every part of the game reads: named axes and buttons merged from
/// keyboard, mouse, gamepads and the on-screen touch controls, keys, the pointer, touches and
/// the text typed this frame. Everything that arrives between two frames is latched at the
/// frame's poll (PollInput), so all queries within a frame agree and "went down" is true for
/// exactly one frame. Units and default bindings: docs/input.md.
class Input : public EngineSystem {
public:
    /// Without bindings every name reads 0 / false; without a layout there are no on-screen
    /// controls. The game's own come from its GameDefinition.
    explicit Input(Context& context, InputBindings bindings = {}, TouchLayout touchLayout = {});
    ~Input() override;
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void PollInput() override;
    /// A new scene starts with every toggled button off.
    void SceneLoaded() override;
    /// Applies the pointer lock and visibility the game asked for during the frame.
    void EndFrame() override { ApplyCursorState(); }

    /// Every SDL event the app pumps; the ones that are not input are ignored.
    void HandleEvent(const SDL_Event& event);

    /// Unknown names read 0 / false and are reported once.
    float GetAxis(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    bool HasAxis(std::string_view name) const;
    bool HasButton(std::string_view name) const;

    /// The bindings the game handed over, and the ones in use after the overrides.
    const InputBindings& defaultBindings() const { return defaults_; }
    const InputBindings& bindings() const { return bindings_; }
    /// The game's bindings with `overrides` applied over them (an empty table restores them);
    /// returns a line for each entry left out, whose default stays.
    std::vector<std::string> SetBindingOverrides(const std::vector<BindingOverride>& overrides);
    /// A toggled button stays held from one press of its sources to the next; false for a
    /// name no button has.
    bool SetToggled(std::string_view name, bool toggled);
    const InputTuning& tuning() const { return tuning_; }
    void SetTuning(const InputTuning& tuning);
    /// The first key, pointer button, pad button or trigger that went down this frame, for a
    /// screen that waits for the player to choose one.
    std::optional<InputSource> SourceWentDown() const;

    bool GetKey(Key key) const { return keyboard_.state(key).held; }
    bool GetKeyDown(Key key) const { return keyboard_.state(key).down; }
    bool GetKeyUp(Key key) const { return keyboard_.state(key).up; }
    /// By name: "return", "enter" (keypad), "space", "a", "1", "left shift" (see Key.h).
    bool GetKey(std::string_view name) const;
    bool GetKeyDown(std::string_view name) const;
    bool GetKeyUp(std::string_view name) const;
    /// The key the layout prints `key`'s letter on went down (a typed answer, such as Y or N).
    bool GetTypedKeyDown(Key key) const { return typedKeys_.state(key).down; }

    /// A key, pointer button, gamepad button or free touch (one that no on-screen control
    /// took) is held / went down this frame.
    bool anyKey() const { return anyKey_; }
    bool anyKeyDown() const { return anyKeyDown_; }

    int touchCount() const { return static_cast<int>(touchScreen_.touches().size()); }
    /// A default Touch for an index out of range (reported once).
    Touch GetTouch(int index) const;

    /// [px], origin bottom-left; the screen centre while the pointer is locked.
    Vec2 mousePosition() const;
    /// 0 left, 1 right, 2 middle.
    bool GetMouseButton(int button) const { return mouse_.button(button).held; }
    bool GetMouseButtonDown(int button) const { return mouse_.button(button).down; }
    bool GetMouseButtonUp(int button) const { return mouse_.button(button).up; }
    /// Text typed this frame (UTF-8, no control characters).
    const std::string& inputString() const { return frameText_; }

    const Keyboard& keyboard() const { return keyboard_; }
    const InterfaceInput& interfaceInput() const { return interface_; }
    TouchControls& touchControls() { return touchControls_; }
    const TouchControls& touchControls() const { return touchControls_; }
    int gamepadCount() const;

    /// A free touch also acts as the left pointer button at its position (on by default, as
    /// in the reference engine; the game turns it off).
    bool simulateMouseWithTouches() const { return simulateMouseWithTouches_; }
    void SetSimulateMouseWithTouches(bool simulate);

    /// Requests; they reach the window at the end of the frame (ApplyCursorState).
    void SetCursorLocked(bool locked) { cursorLocked_ = locked; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
    bool cursorLocked() const { return cursorLocked_; }
    bool cursorVisible() const { return cursorVisible_; }
    /// Relative mouse mode and cursor visibility as requested; does nothing until SDL's video
    /// runs (headless runs never open it).
    void ApplyCursorState();

    /// Vibrates the gamepads, strengths 0..1, times the tuning's rumble strength.
    void Rumble(float low, float high, float seconds);

    // Device events between frames, from HandleEvent and from the scripted device.
    /// A key at a position and the key its layout prints there.
    void FeedKey(Key position, Key printed, bool down);
    /// A key of a US layout, where position and print agree.
    void FeedKey(Key key, bool down) { FeedKey(key, key, down); }
    void FeedText(std::string_view utf8);
    /// `position` [px, origin top-left]; `motion` [px] counts towards PointerX axis sources.
    void FeedPointerMove(Vec2 position, Vec2 motion);
    void FeedPointerButton(int button, bool down);
    void FeedWheel(float notches);
    /// `normalised`: 0..1 across the screen, origin top-left.
    void FeedFingerDown(std::int64_t fingerId, Vec2 normalised);
    void FeedFingerMove(std::int64_t fingerId, Vec2 normalised);
    void FeedFingerUp(std::int64_t fingerId);
    /// Holds or lets go of a named button directly; false for a name no button has.
    bool FeedScriptedButton(std::string_view name, bool down);
    /// Sets a named axis until changed (0 lets go); false for an unknown name.
    bool FeedScriptedAxis(std::string_view name, float value);
    /// Lets go of every key, button and finger (the window lost the focus).
    void ReleaseAll();
    /// The window gained or lost the keyboard focus, or the app went to the background or came
    /// back; a loss also lets go of everything held.
    void FeedFocus(bool focused);

    /// Whether the window has the focus and the app is in the foreground, as of this frame.
    bool hasFocus() const { return focused_; }
    /// The focus went away since the last frame (even if it has come back since), for exactly
    /// one frame: what a game pauses on.
    bool focusLost() const { return focusLost_; }

    /// The pointer as of the latest event [px, origin top-left].
    Vec2 pointerBetweenFrames() const { return mouse_.currentPosition(); }
    /// [px]
    Vec2 screenSize() const;

private:
    void HandleMouseEvent(const SDL_Event& event);
    void HandleFingerEvent(const SDL_Event& event);
    const Touch* TrackPrimaryFinger();
    void LatchButtons();
    void LatchAxes();
    bool SourceHeld(const InputSource& source) const;
    float DirectionValue(const AxisBinding& axis) const;
    float SourceValue(const AxisSource& source) const;
    void LatchAnyKey();
    void LatchInterface(const Touch* primary);
    std::optional<std::size_t> ButtonIndex(std::string_view name) const;
    std::optional<std::size_t> AxisIndex(std::string_view name) const;
    std::optional<Key> NamedKey(std::string_view name) const;
    const PressState& ButtonState(std::string_view name) const;
    void WarnOnce(const std::string& what) const;
    Vec2 PointerTopLeft() const;

    Context& context_;
    InputBindings defaults_;
    InputBindings bindings_;
    InputTuning tuning_;
    std::vector<bool> toggled_;
    std::vector<bool> toggledOn_;
    std::vector<bool> rawHeld_;
    Keyboard keyboard_;
    Keyboard typedKeys_;
    Mouse mouse_;
    std::unique_ptr<Gamepads> gamepads_;
    TouchScreen touchScreen_;
    TouchControls touchControls_;

    std::vector<PressLatch> scriptedButtons_;
    std::vector<float> scriptedAxes_;
    std::vector<LevelLatch> buttons_;
    std::vector<float> axes_;
    PressState noButton_;

    std::string pendingText_;
    std::string frameText_;
    bool anyKey_ = false;
    bool anyKeyDown_ = false;
    InterfaceInput interface_;

    bool pendingFocused_ = true;
    bool pendingFocusLost_ = false;
    bool focused_ = true;
    bool focusLost_ = false;

    bool simulateMouseWithTouches_ = true;
    std::optional<std::int64_t> primaryFinger_;

    bool cursorLocked_ = false;
    bool cursorVisible_ = true;
    std::optional<bool> appliedLocked_;
    std::optional<bool> appliedVisible_;

    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
