#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

/// Keyboard keys, named after a US keyboard. The input facade tracks each key by its position,
/// which bindings read, so W, A, S and D sit where they are on any layout; the typed-key
/// queries track them by what the layout prints on them, so "y" there is the key that types y
/// on a German keyboard too.
// clang-format off
enum class Key {
    Unknown,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadPlus, KeypadMinus, KeypadMultiply, KeypadDivide, KeypadEnter,
    Return, Space, Backspace, Tab, Escape, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, BackQuote, Comma,
    Period, Slash,
    Count
};
// clang-format on

inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

/// The key's name as scripts and the game use it: "a".."z", "0".."9", "return", "enter"
/// (the keypad's), "space", "backspace", "up", "left shift", "[1]" (keypad 1), "f1", "-".
std::string_view KeyName(Key key);

/// The key with that name, case-insensitively; a few aliases are accepted ("keypad enter",
/// "escape"/"esc", "up arrow"). Empty for a name no key has.
std::optional<Key> KeyFromName(std::string_view name);

/// The key that types this ASCII letter or digit (either case); Unknown for anything else.
Key KeyForCharacter(char c);

}  // namespace engine
