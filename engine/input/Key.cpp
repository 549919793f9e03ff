/*
 * Maps each Key to a printable name and finds a Key again from a name or an ASCII character. The
 * name table is built at compile time and indexed by the enum's value, so KeyName is a plain
 * lookup while KeyFromName searches the same table and then a short list of aliases.
 * KeyForCharacter needs no table and works by arithmetic on the enum's order.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {
namespace {

using NameTable = std::array<std::string_view, kKeyCount>;

// Entries are placed by enum value, so their order here does not matter. A key added to the enum
// needs a name here as well, or its entry stays an empty view.
constexpr NameTable MakeNames() {
    NameTable names{};
    names[static_cast<std::size_t>(Key::Unknown)] = "none";
    constexpr std::string_view letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                            "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                            "s", "t", "u", "v", "w", "x", "y", "z"};
    // Relies on A to Z being consecutive in Key: i = 2 lands on Key::C and stores "c".
    for (std::size_t i = 0; i < 26; ++i) names[static_cast<std::size_t>(Key::A) + i] = letters[i];
    constexpr std::string_view digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    constexpr std::string_view pad[] = {"[0]", "[1]", "[2]", "[3]", "[4]",
                                        "[5]", "[6]", "[7]", "[8]", "[9]"};
    // Top row and keypad both run 0 to 9 in the enum, so one index fills both; the brackets keep
    // keypad "[3]" apart from "3".
    for (std::size_t i = 0; i < 10; ++i) {
        names[static_cast<std::size_t>(Key::Alpha0) + i] = digits[i];
        names[static_cast<std::size_t>(Key::Keypad0) + i] = pad[i];
    }
    constexpr std::string_view functionKeys[] = {"f1", "f2", "f3", "f4",  "f5",  "f6",
                                                 "f7", "f8", "f9", "f10", "f11", "f12"};
    for (std::size_t i = 0; i < 12; ++i)
        names[static_cast<std::size_t>(Key::F1) + i] = functionKeys[i];
    const std::pair<Key, std::string_view> rest[] = {
        {Key::KeypadPeriod, "[.]"},
        {Key::KeypadPlus, "[+]"},
        {Key::KeypadMinus, "[-]"},
        {Key::KeypadMultiply, "[*]"},
        {Key::KeypadDivide, "[/]"},
        {Key::KeypadEnter, "enter"},
        {Key::Return, "return"},
        {Key::Space, "space"},
        {Key::Backspace, "backspace"},
        {Key::Tab, "tab"},
        {Key::Escape, "escape"},
        {Key::Delete, "delete"},
        {Key::Insert, "insert"},
        {Key::Home, "home"},
        {Key::End, "end"},
        {Key::PageUp, "page up"},
        {Key::PageDown, "page down"},
        {Key::UpArrow, "up"},
        {Key::DownArrow, "down"},
        {Key::LeftArrow, "left"},
        {Key::RightArrow, "right"},
        {Key::LeftShift, "left shift"},
        {Key::RightShift, "right shift"},
        {Key::LeftControl, "left ctrl"},
        {Key::RightControl, "right ctrl"},
        {Key::LeftAlt, "left alt"},
        {Key::RightAlt, "right alt"},
        {Key::CapsLock, "caps lock"},
        {Key::Minus, "-"},
        {Key::Equals, "="},
        {Key::LeftBracket, "["},
        {Key::RightBracket, "]"},
        {Key::Backslash, "\\"},
        {Key::Semicolon, ";"},
        {Key::Quote, "'"},
        {Key::BackQuote, "`"},
        {Key::Comma, ","},
        {Key::Period, "."},
        {Key::Slash, "/"},
    };
    for (const auto& [key, name] : rest) names[static_cast<std::size_t>(key)] = name;
    return names;
}

constexpr NameTable kNames = MakeNames();

// Accepted as input but not returned by KeyName. They must be lower case, because they are
// compared with lowered text.
constexpr std::pair<std::string_view, Key> kAliases[] = {
    {"keypad enter", Key::KeypadEnter},
    {"esc", Key::Escape},
    {"up arrow", Key::UpArrow},
    {"down arrow", Key::DownArrow},
    {"left arrow", Key::LeftArrow},
    {"right arrow", Key::RightArrow},
    {"shift", Key::LeftShift},
    {"left control", Key::LeftControl},
    {"right control", Key::RightControl},
};

std::string Lowered(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// A value outside the enum, Key::Count included, reads "none". The view points at a string
// literal, so it stays valid for the whole run.
std::string_view KeyName(Key key) {
    const auto index = static_cast<std::size_t>(key);
    return index < kKeyCount ? kNames[index] : kNames[0];
}

std::optional<Key> KeyFromName(std::string_view name) {
    const std::string lowered = Lowered(name);
    // Starts at 1 to skip Unknown, so "none" finds no key. "ESC" is lowered, misses this table and
    // is found among the aliases.
    for (std::size_t i = 1; i < kKeyCount; ++i)
        if (kNames[i] == lowered) return static_cast<Key>(i);
    for (const auto& [alias, key] : kAliases)
        if (alias == lowered) return key;
    return std::nullopt;
}

// Works by distance from the start of the range: 'c' and 'C' are both 2 steps in and give Key::C.
// Bytes of non-ASCII UTF-8 text fall outside the three ranges and give Unknown.
Key KeyForCharacter(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'a'));
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(Key::Alpha0) + (c - '0'));
    return Key::Unknown;
}

}  // namespace engine
