/*
 * Builders for the SDL events that tests pass to HandleEvent(). Each sets the type and then the
 * fields of the union member that belongs to it, since a reader picks the member by the type.
 * Values go in as SDL's own units, with no range checks.
 */
#pragma once

#include <SDL.h>

#include <cstring>

// Synthetic SDL events, as the app would hand them over; building them needs no SDL_Init.
namespace engine::test {

/// The key at `position`, on a layout that prints `sym` there.
inline SDL_Event KeyEvent(SDL_Scancode position, SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = position;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

inline SDL_Event TextEvent(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Stops one byte short of the array to leave room for the terminator; longer text is cut,
    // possibly inside a UTF-8 character.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

inline SDL_Event PadAxisEvent(SDL_JoystickID pad, SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

inline SDL_Event PadButtonEvent(SDL_JoystickID pad, SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

inline SDL_Event PadRemovedEvent(SDL_JoystickID pad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    // For a removal this is the instance id, the number the pad's button and axis events carry.
    e.cdevice.which = pad;
    return e;
}

// Position and motion are independent: the caller gives `xrel` and `yrel`, nothing derives them
// from an earlier event.
inline SDL_Event MouseMotionEvent(int x, int y, int xrel, int yrel, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    return e;
}

inline SDL_Event MouseButtonEvent(Uint8 button, bool down, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    return e;
}

inline SDL_Event WheelEvent(float notches, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    // The whole-number field drops the fraction: 0.5 notches give y 0 and preciseY 0.5.
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.preciseY = notches;
    // Only the flag is set; the sign of `notches` stays as given.
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// `x` and `y` are fractions from 0 to 1, counted from the top left. The default device differs
// from SDL_MOUSE_TOUCHID, so the finger is not taken for a copy of the mouse.
inline SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y,
                             SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

inline SDL_Event FocusLostEvent() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return e;
}

}  // namespace engine::test
