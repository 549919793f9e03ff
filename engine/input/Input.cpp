/*
 * Turns raw device input into one consistent state per frame. HandleEvent translates SDL events
 * into Feed calls, which scripts can also make directly; these only collect changes. PollInput
 * then latches the devices and derives from them the named buttons and axes, the any-key flags and
 * the interface input, which the Get functions read until the next poll. Feeding must therefore
 * come before PollInput, and inside it the devices must latch before anything derived from them.
 * Named controls share one index across the bindings and all per-control arrays.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Context.h"
#include "engine/input/Gamepads.h"
#include "engine/input/SdlKey.h"

namespace engine {
namespace {

// SDL numbers the middle button 2 and the right one 3; here right is 1 and middle is 2. Other
// buttons give -1, which is handed on to the mouse as it is.
int PointerButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

// Compares magnitudes but keeps the sign: 0.5 against -0.8 gives -0.8. On a tie the first argument
// stays.
float Larger(float a, float b) {
    return std::fabs(b) > std::fabs(a) ? b : a;
}

float Flipped(float value, bool invert) {
    return invert ? -value : value;
}

}  // namespace

// Members initialise in the order the class declares them, so defaults_ must be declared before
// bindings_, and bindings_ before the arrays sized from it. The sizes are fixed here; rebinding
// changes source lists only, so indexes stay valid.
Input::Input(Context& context, InputBindings bindings, TouchLayout touchLayout)
    : context_(context),
      defaults_(std::move(bindings)),
      bindings_(defaults_),
      toggled_(bindings_.buttons.size(), false),
      toggledOn_(bindings_.buttons.size(), false),
      rawHeld_(bindings_.buttons.size(), false),
      gamepads_(std::make_unique<Gamepads>(context.log)),
      touchControls_(std::move(touchLayout)),
      scriptedButtons_(bindings_.buttons.size()),
      scriptedAxes_(bindings_.axes.size(), 0.0f),
      buttons_(bindings_.buttons.size()),
      axes_(bindings_.axes.size(), 0.0f) {}

// Defined here because unique_ptr can delete a Gamepads only where the type is complete.
Input::~Input() = default;

int Input::gamepadCount() const {
    return gamepads_->count();
}

void Input::Rumble(float low, float high, float seconds) {
    const float strength = std::clamp(tuning_.rumbleStrength, 0.0f, 1.0f);
    // At strength zero nothing is sent at all, so a vibration already running is left to finish.
    if (strength <= 0.0f) return;
    gamepads_->Rumble(low * strength, high * strength, seconds);
}

void Input::SetTuning(const InputTuning& tuning) {
    tuning_ = tuning;
    gamepads_->SetDeadZone(tuning.stickDeadZone);
    // The dead zone is read back after Gamepads has limited it, so tuning_ holds the value in
    // force, not the one asked for.
    tuning_.stickDeadZone = gamepads_->deadZone();
}

std::vector<std::string> Input::SetBindingOverrides(const std::vector<BindingOverride>& overrides) {
    // Starts from the defaults, not the current bindings, so each call replaces the previous
    // overrides: rebinding Jump and then calling with only Fire puts Jump back. An empty list
    // restores all defaults.
    InputBindings bindings = defaults_;
    std::vector<std::string> problems = ApplyBindingOverrides(bindings, overrides);
    bindings_ = std::move(bindings);
    return problems;
}

bool Input::SetToggled(std::string_view name, bool toggled) {
    const auto index = ButtonIndex(name);
    if (!index) return false;
    toggled_[*index] = toggled;
    // Changing the mode starts the button switched off. rawHeld_ is left alone, so a button
    // physically held at this moment must be let go and pressed again before it toggles on.
    toggledOn_[*index] = false;
    return true;
}

void Input::SceneLoaded() {
    // Only the switched-on state is dropped; which buttons toggle is kept across scenes.
    std::fill(toggledOn_.begin(), toggledOn_.end(), false);
}

// Reports one source from the last PollInput. The order decides between simultaneous presses:
// keys, then mouse buttons, pad buttons and triggers. If G and the left mouse button go down in
// one frame, G is returned.
std::optional<InputSource> Input::SourceWentDown() const {
    for (std::size_t k = 1; k < kKeyCount; ++k)
        if (keyboard_.state(static_cast<Key>(k)).down)
            return InputSource::OfKey(static_cast<Key>(k));
    for (int b = 0; b < Mouse::kButtonCount; ++b)
        if (mouse_.button(b).down) return InputSource::OfMouse(b);
    for (std::size_t b = 0; b < kGamepadButtonCount; ++b)
        if (gamepads_->button(static_cast<GamepadButton>(b)).down)
            return InputSource::OfPad(static_cast<GamepadButton>(b));
    for (GamepadAxis trigger : {GamepadAxis::LeftTrigger, GamepadAxis::RightTrigger})
        if (gamepads_->triggerDown(trigger)) return InputSource::OfTrigger(trigger);
    return std::nullopt;
}

// Each side is at least 1, so a context without a size yet still gives a usable screen.
Vec2 Input::screenSize() const {
    return {static_cast<float>(std::max(context_.screenWidth, 1)),
            static_cast<float>(std::max(context_.screenHeight, 1))};
}

void Input::PollInput() {
    const Vec2 screen = screenSize();
    // Touch controls must update before the primary finger is chosen, because that choice skips
    // the fingers they own. `primary` points into the touch list, so the list must not change
    // before LatchInterface has used it.
    touchScreen_.Latch(screen);
    touchControls_.Update(touchScreen_.touches(), screen);
    // The simulated pointer press goes in before the mouse latches, so it lands this frame.
    const Touch* primary = TrackPrimaryFinger();
    keyboard_.Latch();
    typedKeys_.Latch();
    mouse_.Latch();
    gamepads_->Latch();
    for (PressLatch& b : scriptedButtons_) b.Latch();
    LatchButtons();
    LatchAxes();
    frameText_ = std::move(pendingText_);
    // A moved-from string has unspecified content, so it is cleared before the next text is
    // appended.
    pendingText_.clear();
    LatchAnyKey();
    LatchInterface(primary);
    focused_ = pendingFocused_;
    // The loss is reported for one frame only. If focus goes and returns between two polls,
    // focused_ is true and focusLost_ is still true, so the interruption is not missed.
    focusLost_ = std::exchange(pendingFocusLost_, false);
}

// Follows one finger as the pointer until it lifts or a touch control owns it. A replacement must
// be starting its touch: with fingers 1 and 2 down and 1 followed, lifting 1 does not promote 2.
const Touch* Input::TrackPrimaryFinger() {
    const auto& touches = touchScreen_.touches();
    const auto isFree = [this](const Touch& t) { return !touchControls_.Owns(t.fingerId); };
    const Touch* primary = nullptr;
    if (primaryFinger_) {
        const auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) {
            return t.fingerId == *primaryFinger_ && isFree(t);
        });
        if (it != touches.end()) primary = &*it;
    }
    if (!primary) {
        const auto it = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) {
            return t.phase == TouchPhase::Began && isFree(t);
        });
        if (it != touches.end()) primary = &*it;
    }
    primaryFinger_.reset();
    if (!primary) return nullptr;
    // A lifted finger is forgotten for the next frame but still returned now, so this frame can
    // report the release.
    if (primary->phase != TouchPhase::Ended) primaryFinger_ = primary->fingerId;
    if (simulateMouseWithTouches_) {
        // The finger sets the pointer's position but passes zero motion, so dragging it is not fed
        // as mouse movement.
        mouse_.Move(primary->screenPosition, Vec2{0.0f});
        if (primary->phase == TouchPhase::Began) mouse_.Press(0);
        if (primary->phase == TouchPhase::Ended) mouse_.Release(0);
    }
    return primary;
}

void Input::LatchButtons() {
    for (std::size_t i = 0; i < bindings_.buttons.size(); ++i) {
        const ButtonBinding& binding = bindings_.buttons[i];
        bool held = scriptedButtons_[i].state().held || touchControls_.ButtonHeld(binding.name);
        for (const InputSource& source : binding.sources) held = held || SourceHeld(source);
        // The press edge is taken from the combined physical state, so pressing a second source
        // while the first is held does not toggle again.
        const bool pressed = held && !rawHeld_[i];
        // Tracked for buttons that do not toggle as well, so SetToggled finds the right state if
        // it is called mid-hold.
        rawHeld_[i] = held;
        if (toggled_[i]) {
            // Press, release, press: the first press switches on, the release changes nothing, the
            // second press switches off. The latch below gets this switched state instead of the
            // physical one.
            if (pressed) toggledOn_[i] = !toggledOn_[i];
            held = toggledOn_[i];
        }
        buttons_[i].Latch(held);
    }
}

// `code` has a different meaning for each device, so it may be cast only after looking at the
// device.
bool Input::SourceHeld(const InputSource& source) const {
    switch (source.device) {
        case InputSource::Device::Key:
            return keyboard_.state(static_cast<Key>(source.code)).held;
        case InputSource::Device::Mouse:
            return mouse_.button(source.code).held;
        case InputSource::Device::PadButton:
            return gamepads_->button(static_cast<GamepadButton>(source.code)).held;
        case InputSource::Device::PadTrigger:
            return gamepads_->triggerHeld(static_cast<GamepadAxis>(source.code));
    }
    return false;
}

float Input::DirectionValue(const AxisBinding& axis) const {
    const auto anyHeld = [this](const std::vector<InputSource>& sources) {
        return std::any_of(sources.begin(), sources.end(),
                           [this](const InputSource& s) { return SourceHeld(s); });
    };
    // Opposite directions cancel: both held gives 1 - 1 = 0. Several sources on one side still
    // count as 1.
    return (anyHeld(axis.positive) ? 1.0f : 0.0f) - (anyHeld(axis.negative) ? 1.0f : 0.0f);
}

void Input::LatchAxes() {
    for (std::size_t i = 0; i < bindings_.axes.size(); ++i) {
        // The strongest contribution wins and nothing is added up: keys at 1 and a stick at -0.4
        // give 1. The result is not limited to -1..1, since pointer motion and wheel steps can be
        // larger.
        float value = Larger(scriptedAxes_[i], DirectionValue(bindings_.axes[i]));
        for (const AxisSource& source : bindings_.axes[i].sources)
            value = Larger(value, SourceValue(source));
        axes_[i] = value;
    }
}

float Input::SourceValue(const AxisSource& source) const {
    using Kind = AxisSource::Kind;
    switch (source.kind) {
        case Kind::LeftStickX:
            return gamepads_->leftStick().x * source.scale;
        case Kind::LeftStickForward:
            // The pad's stick reads positive downwards, so forward is its negative. The touch
            // stick's y below is used without a flip.
            return -gamepads_->leftStick().y * source.scale;
        case Kind::RightStickXPerSecond:
            // Deflection is a rate, so it is multiplied by the frame time to get this frame's
            // amount: deflection 0.5, scale 200 and stick scale 1 over 0.02 s give 2. Unscaled
            // time keeps looking around independent of the game's time scale. Pointer motion needs
            // no such factor, being an amount already.
            return Flipped(gamepads_->rightStickX(), tuning_.invertHorizontalLook) * source.scale *
                   tuning_.rightStickScale * context_.time.unscaledDeltaTime();
        case Kind::PointerX:
            return Flipped(mouse_.motion().x, tuning_.invertHorizontalLook) * source.scale;
        case Kind::Wheel:
            return mouse_.scroll() * source.scale;
        // Reads the press edge, so a held button moves the axis for one frame only; both pressed
        // together give 0.
        case Kind::GamepadButtonSteps: {
            const float up = gamepads_->button(source.positiveButton).down ? 1.0f : 0.0f;
            const float down = gamepads_->button(source.negativeButton).down ? 1.0f : 0.0f;
            return (up - down) * source.scale;
        }
        case Kind::TouchStickX:
            return touchControls_.stick().x * source.scale;
        case Kind::TouchStickForward:
            return touchControls_.stick().y * source.scale;
        case Kind::TouchTurn:
            return Flipped(touchControls_.turnReferencePixels(), tuning_.invertHorizontalLook) *
                   source.scale * tuning_.touchTurnScale;
    }
    return 0.0f;
}

// Scripted buttons count here, sticks and triggers do not.
void Input::LatchAnyKey() {
    bool held = keyboard_.anyKeyHeld() || mouse_.anyButtonHeld() || gamepads_->anyButtonHeld();
    bool down = keyboard_.anyKeyDown() || mouse_.anyButtonDown() || gamepads_->anyButtonDown();
    for (const PressLatch& b : scriptedButtons_) {
        held = held || b.state().held;
        down = down || b.state().down;
    }
    for (const Touch& t : touchScreen_.touches()) {
        // Fingers on the touch controls are left out, so steering does not count as pressing any
        // key. Any other listed finger counts as held, even in the frame it lifts.
        if (touchControls_.Owns(t.fingerId)) continue;
        held = true;
        down = down || t.phase == TouchPhase::Began;
    }
    anyKey_ = held;
    anyKeyDown_ = down;
}

void Input::LatchInterface(const Touch* primary) {
    InterfaceInput ui;
    // With simulation off, the finger is reported directly. With it on, TrackPrimaryFinger has
    // already put the finger into the mouse state, so the other branch serves both and only marks
    // the pointer as touch.
    if (primary && !simulateMouseWithTouches_) {
        ui.pointerPosition = primary->screenPosition;
        ui.pointerPresent = true;
        ui.pointerIsTouch = true;
        ui.primaryHeld = primary->phase != TouchPhase::Ended;
        ui.primaryPressed = primary->phase == TouchPhase::Began;
        ui.primaryReleased = primary->phase == TouchPhase::Ended;
    } else {
        const PressState& left = mouse_.button(0);
        ui.pointerPosition = PointerTopLeft();
        // A locked pointer turns the player; it points at nothing on the interface.
        ui.pointerPresent = !cursorLocked_;
        ui.pointerIsTouch = primary != nullptr;
        ui.primaryHeld = left.held;
        ui.primaryPressed = left.down;
        ui.primaryReleased = left.up;
    }
    ui.typedText = frameText_;
    ui.backspace = GetKeyDown(Key::Backspace);
    ui.deleteKey = GetKeyDown(Key::Delete);
    ui.submit = GetKeyDown(Key::Return) || GetKeyDown(Key::KeypadEnter);
    ui.tab = GetKeyDown(Key::Tab);
    ui.escape = GetKeyDown(Key::Escape);
    ui.left = GetKeyDown(Key::LeftArrow);
    ui.right = GetKeyDown(Key::RightArrow);
    ui.up = GetKeyDown(Key::UpArrow);
    ui.down = GetKeyDown(Key::DownArrow);
    ui.home = GetKeyDown(Key::Home);
    ui.end = GetKeyDown(Key::End);
    ui.shiftHeld = GetKey(Key::LeftShift) || GetKey(Key::RightShift);
    interface_ = std::move(ui);
}

Vec2 Input::PointerTopLeft() const {
    // A locked pointer has no meaningful position of its own, so the screen centre stands for it.
    if (cursorLocked_) return screenSize() * 0.5f;
    return mouse_.position();
}

Vec2 Input::mousePosition() const {
    const Vec2 p = PointerTopLeft();
    // Flips to an origin at the bottom left: on a screen 1080 high, 100 from the top becomes 980.
    return {p.x, screenSize().y - p.y};
}

// The first match wins if a name occurs twice. The result indexes bindings_.buttons and every
// per-button array alike.
std::optional<std::size_t> Input::ButtonIndex(std::string_view name) const {
    for (std::size_t i = 0; i < bindings_.buttons.size(); ++i)
        if (bindings_.buttons[i].name == name) return i;
    return std::nullopt;
}

std::optional<std::size_t> Input::AxisIndex(std::string_view name) const {
    for (std::size_t i = 0; i < bindings_.axes.size(); ++i)
        if (bindings_.axes[i].name == name) return i;
    return std::nullopt;
}

bool Input::HasAxis(std::string_view name) const {
    return AxisIndex(name).has_value();
}

bool Input::HasButton(std::string_view name) const {
    return ButtonIndex(name).has_value();
}

// Keyed by the whole message, so a wrong name asked for every frame is logged once, while a
// different name still gets its own line.
void Input::WarnOnce(const std::string& what) const {
    if (warned_.insert(what).second) context_.log.Warning("input: " + what);
}

float Input::GetAxis(std::string_view name) const {
    if (const auto index = AxisIndex(name)) return axes_[*index];
    WarnOnce("no axis named '" + std::string(name) + "'");
    return 0.0f;
}

// Returns a reference, so an unknown name yields the member noButton_ and not a temporary.
const PressState& Input::ButtonState(std::string_view name) const {
    if (const auto index = ButtonIndex(name)) return buttons_[*index].state();
    WarnOnce("no button named '" + std::string(name) + "'");
    return noButton_;
}

bool Input::GetButton(std::string_view name) const {
    return ButtonState(name).held;
}
bool Input::GetButtonDown(std::string_view name) const {
    return ButtonState(name).down;
}
bool Input::GetButtonUp(std::string_view name) const {
    return ButtonState(name).up;
}

std::optional<Key> Input::NamedKey(std::string_view name) const {
    const auto key = KeyFromName(name);
    if (!key) WarnOnce("no key named '" + std::string(name) + "'");
    return key;
}

bool Input::GetKey(std::string_view name) const {
    const auto key = NamedKey(name);
    // An unknown name has been warned about and reads as not pressed; testing `key` first keeps
    // the empty optional from being dereferenced.
    return key && GetKey(*key);
}

bool Input::GetKeyDown(std::string_view name) const {
    const auto key = NamedKey(name);
    return key && GetKeyDown(*key);
}

bool Input::GetKeyUp(std::string_view name) const {
    const auto key = NamedKey(name);
    return key && GetKeyUp(*key);
}

Touch Input::GetTouch(int index) const {
    const auto& touches = touchScreen_.touches();
    if (index >= 0 && index < static_cast<int>(touches.size()))
        return touches[static_cast<std::size_t>(index)];
    WarnOnce("touch index " + std::to_string(index) + " is out of range (touchCount is " +
             std::to_string(touches.size()) + ")");
    return Touch{};
}

void Input::SetSimulateMouseWithTouches(bool simulate) {
    // Once simulation is off, TrackPrimaryFinger no longer releases the mouse, so a press it made
    // has to be undone here or the left button would stay held.
    if (!simulate && simulateMouseWithTouches_ && primaryFinger_) mouse_.Release(0);
    simulateMouseWithTouches_ = simulate;
}

void Input::ApplyCursorState() {
    // Without video nothing is marked as applied, so the wanted state takes effect on the first
    // call after video starts.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (appliedLocked_ != cursorLocked_) {
        if (SDL_SetRelativeMouseMode(cursorLocked_ ? SDL_TRUE : SDL_FALSE) != 0)
            WarnOnce(std::string("the pointer cannot be locked: ") + SDL_GetError());
        // Recorded even if SDL refused, so a failed lock is not tried again on every call, only
        // after the wanted state changes.
        appliedLocked_ = cursorLocked_;
    }
    if (appliedVisible_ != cursorVisible_) {
        SDL_ShowCursor(cursorVisible_ ? SDL_ENABLE : SDL_DISABLE);
        appliedVisible_ = cursorVisible_;
    }
}

// Keeps two keyboards in step: one by where the key sits, one by what the layout prints on it. On
// a French layout the key in the US Q position prints A, so one press reaches Q in the first and A
// in the second.
void Input::FeedKey(Key position, Key printed, bool down) {
    if (down) {
        keyboard_.Press(position);
        typedKeys_.Press(printed);
    } else {
        keyboard_.Release(position);
        typedKeys_.Release(printed);
    }
}

void Input::FeedText(std::string_view utf8) {
    // Drops control characters such as tab, return and delete. The cast matters: bytes of
    // multi-byte UTF-8 characters are 0x80 and above and would be negative in a signed char,
    // failing the test.
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) pendingText_.push_back(c);
}

void Input::FeedPointerMove(Vec2 position, Vec2 motion) {
    mouse_.Move(position, motion);
}

void Input::FeedPointerButton(int button, bool down) {
    if (down)
        mouse_.Press(button);
    else
        mouse_.Release(button);
}

void Input::FeedWheel(float notches) {
    if (std::isfinite(notches)) mouse_.Scroll(notches);
}

// Finger positions come in as fractions of the window; PollInput supplies the screen size when it
// latches them.
void Input::FeedFingerDown(std::int64_t fingerId, Vec2 normalised) {
    touchScreen_.Down(fingerId, normalised);
}

void Input::FeedFingerMove(std::int64_t fingerId, Vec2 normalised) {
    touchScreen_.Move(fingerId, normalised);
}

void Input::FeedFingerUp(std::int64_t fingerId) {
    touchScreen_.Up(fingerId);
}

// Holds the button until a matching release or ReleaseAll. A false result means no such button,
// and nothing is logged.
bool Input::FeedScriptedButton(std::string_view name, bool down) {
    const auto index = ButtonIndex(name);
    if (!index) return false;
    if (down)
        scriptedButtons_[*index].Press();
    else
        scriptedButtons_[*index].Release();
    return true;
}

bool Input::FeedScriptedAxis(std::string_view name, float value) {
    const auto index = AxisIndex(name);
    if (!index || !std::isfinite(value)) return false;
    // The value stays in force over frames until another is fed, so a script must feed 0 to let
    // go.
    scriptedAxes_[*index] = value;
    return true;
}

// Gamepad state, scripted axes and switched-on toggles are not touched here.
void Input::ReleaseAll() {
    keyboard_.ReleaseAll();
    typedKeys_.ReleaseAll();
    mouse_.ReleaseAll();
    touchScreen_.ReleaseAll();
    for (PressLatch& b : scriptedButtons_) b.Release();
}

void Input::FeedFocus(bool focused) {
    if (!focused) {
        // Key and button releases made while another window has the focus do not arrive here, so
        // everything held is let go at once.
        ReleaseAll();
        pendingFocusLost_ = true;
    }
    pendingFocused_ = focused;
}

void Input::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The system's auto-repeat sends further key-down events while a key is held; only the
            // real press and release pass.
            if (event.key.repeat == 0)
                FeedKey(KeyFromScancode(event.key.keysym.scancode),
                        KeyFromSdl(event.key.keysym.sym), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            FeedText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            HandleMouseEvent(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFingerEvent(event);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FeedFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) FeedFocus(true);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            FeedFocus(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            FeedFocus(true);
            break;
        default:
            gamepads_->HandleEvent(event);
            break;
    }
}

void Input::HandleMouseEvent(const SDL_Event& event) {
    // SDL's pointer copies of touches are ignored: touches drive the pointer through the
    // simulation above, the same way for real and scripted fingers.
    const auto scaleFor = [this](Uint32 windowId) {
        if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return 1.0f;
        SDL_Window* window = SDL_GetWindowFromID(windowId);
        int width = 0;
        int height = 0;
        if (window) SDL_GetWindowSize(window, &width, &height);
        // Events use window units, which on high-density displays differ from screen pixels: a
        // window 1280 wide on a 2560 pixel screen gives 2, so x = 100 becomes 200. An unknown
        // window or a zero width falls back to 1. The width ratio serves both axes, and relative
        // motion is passed on unscaled.
        return width > 0 ? screenSize().x / static_cast<float>(width) : 1.0f;
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            const float scale = scaleFor(event.motion.windowID);
            FeedPointerMove(
                Vec2{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)} *
                    scale,
                {static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)});
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;
            FeedPointerButton(PointerButtonIndex(event.button.button),
                              event.type == SDL_MOUSEBUTTONDOWN);
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            // preciseY carries fractions of a notch; when it is 0 the whole-step value is used.
            float notches = event.wheel.preciseY != 0.0f ? event.wheel.preciseY
                                                         : static_cast<float>(event.wheel.y);
            // A flipped wheel reports the opposite sign, so it is turned back to keep one
            // direction for all settings.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            FeedWheel(notches);
            return;
        }
        default:
            return;
    }
}

void Input::HandleFingerEvent(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Skips touches SDL makes up from the mouse, which would otherwise act a second time as a
    // finger.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const std::int64_t id = finger.fingerId;
    const Vec2 position{finger.x, finger.y};
    // HandleEvent sends only the three finger events here, so what remains after down and motion
    // is a lift.
    if (event.type == SDL_FINGERDOWN)
        FeedFingerDown(id, position);
    else if (event.type == SDL_FINGERMOTION)
        FeedFingerMove(id, position);
    else
        FeedFingerUp(id);
}

}  // namespace engine
