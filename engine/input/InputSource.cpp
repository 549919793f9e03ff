/*
 * Converts input sources to the text a settings file stores, to menu labels, and back from text.
 * Both outward paths take the bare name from one lookup and add a device prefix or title case. The
 * way back lower-cases the text, splits it at the colon and searches the same name tables, so a
 * changed table entry changes what is written and what is accepted together. Key names come from
 * the Key functions instead.
 */
#include "engine/input/InputSource.h"

#include <array>
#include <cctype>

namespace engine {
namespace {

// The position is the pointer button's code: "right" is 1 and "back" is 3. Reordering would change
// what stored codes and texts mean.
constexpr std::array<std::string_view, 5> kMouseNames{"left", "right", "middle", "back", "forward"};

// Indexed by GamepadButton, so the order must follow that enum.
constexpr std::array<std::string_view, kGamepadButtonCount> kPadNames{"a",
                                                                      "b",
                                                                      "x",
                                                                      "y",
                                                                      "back",
                                                                      "guide",
                                                                      "start",
                                                                      "left stick",
                                                                      "right stick",
                                                                      "left shoulder",
                                                                      "right shoulder",
                                                                      "dpad up",
                                                                      "dpad down",
                                                                      "dpad left",
                                                                      "dpad right",
                                                                      "misc",
                                                                      "paddle 1",
                                                                      "paddle 2",
                                                                      "paddle 3",
                                                                      "paddle 4",
                                                                      "touchpad"};

// Triggers stay out of the table above because their code is a GamepadAxis, not a GamepadButton.
constexpr std::string_view kLeftTrigger = "left trigger";
constexpr std::string_view kRightTrigger = "right trigger";

std::string LowerCased(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which a plain char can hold for non-ASCII bytes.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

/// "left shift" -> "Left Shift": the first letter of each word up.
std::string Titled(std::string_view text) {
    std::string out(text);
    bool wordStart = true;
    for (char& c : out) {
        if (wordStart) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        wordStart = c == ' ';
    }
    return out;
}

// Exact, case-sensitive match; FromText lower-cases its input first.
template <std::size_t N>
std::optional<int> IndexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<int>(i);
    return std::nullopt;
}

std::string_view NameOf(const InputSource& source) {
    // A negative code wraps to a huge index here, so the size checks below catch it as well and
    // give "none".
    const auto index = static_cast<std::size_t>(source.code);
    switch (source.device) {
        case InputSource::Device::Key:
            return KeyName(static_cast<Key>(source.code));
        case InputSource::Device::Mouse:
            return index < kMouseNames.size() ? kMouseNames[index] : "none";
        case InputSource::Device::PadButton:
            return index < kPadNames.size() ? kPadNames[index] : "none";
        case InputSource::Device::PadTrigger:
            // Any code other than LeftTrigger reads as the right trigger.
            return static_cast<GamepadAxis>(source.code) == GamepadAxis::LeftTrigger
                       ? kLeftTrigger
                       : kRightTrigger;
    }
    return "none";
}

// Trigger names are tried first, since they yield a different device; "left stick" is found in the
// table and becomes a button.
std::optional<InputSource> PadFromName(std::string_view name) {
    if (name == kLeftTrigger) return InputSource::OfTrigger(GamepadAxis::LeftTrigger);
    if (name == kRightTrigger) return InputSource::OfTrigger(GamepadAxis::RightTrigger);
    if (const auto index = IndexOf(kPadNames, name))
        return InputSource::OfPad(static_cast<GamepadButton>(*index));
    return std::nullopt;
}

}  // namespace

std::string InputSource::Text() const {
    const char* prefix = device == Device::Key     ? "key:"
                         : device == Device::Mouse ? "mouse:"
                                                   : "pad:";
    // For mouse code 7 this gives "mouse:none", which FromText turns down.
    return prefix + std::string(NameOf(*this));
}

std::string InputSource::Label() const {
    switch (device) {
        case Device::Key:
            return Titled(NameOf(*this));
        case Device::Mouse:
            // Mouse code 3 becomes "back", then "Back Click".
            return Titled(NameOf(*this)) + " Click";
        case Device::PadButton:
        case Device::PadTrigger:
            return "Pad " + Titled(NameOf(*this));
    }
    return {};
}

std::optional<InputSource> InputSource::FromText(std::string_view text) {
    const std::string lowered = LowerCased(text);
    // The views cut from this point into `lowered`, which must outlive them; the returned source
    // holds only a device and a number.
    const std::string_view all = lowered;
    const auto colon = all.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view device = all.substr(0, colon);
    // Spaces are kept, so "mouse: left" looks up " left" and finds nothing.
    const std::string_view name = all.substr(colon + 1);
    if (device == "key") {
        const auto key = KeyFromName(name);
        // A name that resolves to Key::Unknown is refused too, so no binding can wait on it.
        if (!key || *key == Key::Unknown) return std::nullopt;
        return OfKey(*key);
    }
    if (device == "mouse") {
        if (const auto index = IndexOf(kMouseNames, name)) return OfMouse(*index);
        return std::nullopt;
    }
    if (device == "pad") return PadFromName(name);
    return std::nullopt;
}

}  // namespace engine
