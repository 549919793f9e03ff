/*
 * Translates SDL's two ways of naming a key into the engine's Key. KeyFromScancode goes by
 * physical position and KeyFromSdl by the symbol the layout gives. On a German keyboard the key
 * that types z sits where a US one has Y, so the first returns Key::Y and the second Key::Z. Both
 * handle consecutive runs by arithmetic, then search a table for the rest, and return Unknown when
 * nothing matches.
 */
#include "engine/input/SdlKey.h"

#include <utility>

namespace engine {
namespace {

// Valid only while SDL's run and the enum's run have the same order and length; callers check the
// range before they call.
Key Offset(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

// Symbols outside the runs that KeyFromSdl computes. Keypad 0 is listed because SDL puts it after
// keypad 9, while Key puts it before keypad 1. Both of SDL's return codes lead to Key::Return.
constexpr std::pair<SDL_Keycode, Key> kNamed[] = {
    {SDLK_KP_0, Key::Keypad0},
    {SDLK_KP_PERIOD, Key::KeypadPeriod},
    {SDLK_KP_PLUS, Key::KeypadPlus},
    {SDLK_KP_MINUS, Key::KeypadMinus},
    {SDLK_KP_MULTIPLY, Key::KeypadMultiply},
    {SDLK_KP_DIVIDE, Key::KeypadDivide},
    {SDLK_KP_ENTER, Key::KeypadEnter},
    {SDLK_RETURN, Key::Return},
    {SDLK_RETURN2, Key::Return},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_TAB, Key::Tab},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_DELETE, Key::Delete},
    {SDLK_INSERT, Key::Insert},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},
    {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_CAPSLOCK, Key::CapsLock},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_BACKSLASH, Key::Backslash},
    {SDLK_SEMICOLON, Key::Semicolon},
    {SDLK_QUOTE, Key::Quote},
    {SDLK_BACKQUOTE, Key::BackQuote},
    {SDLK_COMMA, Key::Comma},
    {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
};

// The same for positions, with one more entry: the top row's 0 also follows 9 among the scan
// codes, so it cannot be part of the digit run.
constexpr std::pair<SDL_Scancode, Key> kPositions[] = {
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_0, Key::Alpha0},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
    {SDL_SCANCODE_KP_PLUS, Key::KeypadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::KeypadMinus},
    {SDL_SCANCODE_KP_MULTIPLY, Key::KeypadMultiply},
    {SDL_SCANCODE_KP_DIVIDE, Key::KeypadDivide},
    {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_RETURN2, Key::Return},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash},
    // The key beside Return on ISO boards sits where the US one has its backslash.
    {SDL_SCANCODE_NONUSHASH, Key::Backslash},
    {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote},
    {SDL_SCANCODE_GRAVE, Key::BackQuote},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
};

}  // namespace

// SDL_SCANCODE_D is 3 steps after A and gives Key::D, whatever the layout prints there.
Key KeyFromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return Offset(Key::A, code - SDL_SCANCODE_A);
    // SDL numbers the top row 1..9 then 0, and the keypad the same way.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return Offset(Key::Alpha1, code - SDL_SCANCODE_1);
    // The run starts at Keypad1 on both sides; keypad 0 falls through to the table.
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return Offset(Key::Keypad1, code - SDL_SCANCODE_KP_1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return Offset(Key::F1, code - SDL_SCANCODE_F1);
    // Reached by codes outside the runs. A linear search is enough for a table this short, and no
    // code appears in it twice, so the order of entries does not matter.
    for (const auto& [sdl, key] : kPositions)
        if (sdl == code) return key;
    return Key::Unknown;
}

// Letter and digit key codes are their ASCII characters, with letters in lower case. That makes 0
// to 9 one run here, so unlike the scan codes the top row's 0 needs no table entry.
Key KeyFromSdl(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return Offset(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return Offset(Key::Alpha0, code - SDLK_0);
    // SDL numbers the keypad 1..9 then 0, and the function keys in a row.
    if (code >= SDLK_KP_1 && code <= SDLK_KP_9) return Offset(Key::Keypad1, code - SDLK_KP_1);
    // Covers F1 to F12, the function keys that Key has; higher ones are in no table and end as
    // Unknown.
    if (code >= SDLK_F1 && code <= SDLK_F12) return Offset(Key::F1, code - SDLK_F1);
    for (const auto& [sdl, key] : kNamed)
        if (sdl == code) return key;
    // Unknown is a normal result, for instance for a letter such as ö, which has no Key; Keyboard
    // ignores presses of it.
    return Key::Unknown;
}

}  // namespace engine
