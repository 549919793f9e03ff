/*
 * Checks scripted commands and passes them to the Input facade through its Feed calls. Named
 * buttons, keys and pointer buttons share SetHeld; fingers are handed on as fractions of the
 * screen and the pointer as actual screen pixels. Positions, finger numbers and axis values are
 * checked before anything is fed, so a refused one leaves the input as it was. An empty Result
 * means success.
 */
#include "engine/input/ScriptedDevice.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "engine/input/Input.h"
#include "engine/input/Key.h"

namespace engine {
namespace {

// Scripted fingers get ids far from the small ones real touch screens hand out.
constexpr std::int64_t kFingerBase = 1'000'000;
// Also the first offset used for taps, so raising it moves the tap ids up with it.
constexpr int kMostFingers = 10;

// Spaces and case are dropped first, so "Mouse 1" and "mouse1" both give 1.
std::optional<int> PointerButton(std::string_view name) {
    std::string compact;
    for (char c : name)
        if (c != ' ')
            compact.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // The length test comes first, which keeps compact[5] in range and turns away "mouse 12".
    if (compact.size() == 6 && compact.starts_with("mouse") && compact[5] >= '0' &&
        compact[5] <= '4')
        return compact[5] - '0';
    return std::nullopt;
}

bool Finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

ScriptedDevice::Result Error(std::string message) {
    return {std::move(message)};
}

ScriptedDevice::Result CheckPixel(Vec2 pixel) {
    // Must precede the range test: comparisons with NaN are false, so a NaN would pass it. The far
    // edges, 1280 and 720, are accepted.
    if (!Finite(pixel)) return Error("position is not a number");
    if (pixel.x < 0.0f || pixel.y < 0.0f || pixel.x > ScriptedDevice::kReferenceWidth ||
        pixel.y > ScriptedDevice::kReferenceHeight)
        return Error("position (" + std::to_string(pixel.x) + ", " + std::to_string(pixel.y) +
                     ") is off the 1280x720 screen");
    return {};
}

ScriptedDevice::Result CheckFinger(int finger) {
    if (finger < 0 || finger >= kMostFingers)
        return Error("finger " + std::to_string(finger) + " is not 0.." +
                     std::to_string(kMostFingers - 1));
    return {};
}

// Fingers are fed as fractions of the screen: (640, 180) becomes (0.5, 0.25).
Vec2 Normalised(Vec2 referencePixel) {
    return referencePixel / Vec2{ScriptedDevice::kReferenceWidth, ScriptedDevice::kReferenceHeight};
}

}  // namespace

std::int64_t ScriptedDevice::FingerId(int finger) {
    return kFingerBase + finger;
}

// Tries the bindings' buttons, then pointer buttons, then keys, and stops at the first match, so a
// button's name wins over a key of the same name.
ScriptedDevice::Result ScriptedDevice::SetHeld(std::string_view name, bool down) {
    if (input_.FeedScriptedButton(name, down)) return {};
    if (const auto button = PointerButton(name)) {
        input_.FeedPointerButton(*button, down);
        return {};
    }
    if (const auto key = KeyFromName(name)) {
        input_.FeedKey(*key, down);
        return {};
    }
    return Error("unknown input '" + std::string(name) +
                 "': expected a button (Run, Fire1, Look Behind, Pause, Cancel), a key name "
                 "(return, space, a..z, 0..9, left shift, ...) or mouse 0..2");
}

ScriptedDevice::Result ScriptedDevice::Hold(std::string_view name) {
    return SetHeld(name, true);
}

ScriptedDevice::Result ScriptedDevice::Release(std::string_view name) {
    return SetHeld(name, false);
}

ScriptedDevice::Result ScriptedDevice::Press(std::string_view name) {
    // Down and up before one poll: the latch shows it down for a frame and up the next.
    Result held = SetHeld(name, true);
    // An unknown name fails on the way down and needs no release. The second result is dropped
    // because the same name was just accepted.
    if (held) SetHeld(name, false);
    return held;
}

ScriptedDevice::Result ScriptedDevice::SetAxis(std::string_view axis, float value) {
    if (!std::isfinite(value)) return Error("axis value is not a number");
    if (!input_.FeedScriptedAxis(axis, value))
        return Error("unknown axis '" + std::string(axis) +
                     "': expected Forward, Strafe, Mouse X or Mouse ScrollWheel");
    return {};
}

void ScriptedDevice::Type(std::string_view utf8) {
    input_.FeedText(utf8);
    for (char c : utf8) {
        const Key key = KeyForCharacter(c);
        if (key == Key::Unknown) continue;
        input_.FeedKey(key, true);
        input_.FeedKey(key, false);
    }
}

ScriptedDevice::Result ScriptedDevice::Tap(Vec2 referencePixel) {
    if (Result check = CheckPixel(referencePixel); !check) return check;
    // Each tap is its own finger, so taps in consecutive frames never merge into one touch.
    const std::int64_t id = FingerId(kMostFingers) + nextTap_++;
    input_.FeedFingerDown(id, Normalised(referencePixel));
    input_.FeedFingerUp(id);
    return {};
}

ScriptedDevice::Result ScriptedDevice::TouchDown(int finger, Vec2 referencePixel) {
    if (Result check = CheckFinger(finger); !check) return check;
    if (Result check = CheckPixel(referencePixel); !check) return check;
    input_.FeedFingerDown(FingerId(finger), Normalised(referencePixel));
    return {};
}

ScriptedDevice::Result ScriptedDevice::TouchMove(int finger, Vec2 referencePixel) {
    if (Result check = CheckFinger(finger); !check) return check;
    if (Result check = CheckPixel(referencePixel); !check) return check;
    input_.FeedFingerMove(FingerId(finger), Normalised(referencePixel));
    return {};
}

ScriptedDevice::Result ScriptedDevice::TouchUp(int finger) {
    if (Result check = CheckFinger(finger); !check) return check;
    input_.FeedFingerUp(FingerId(finger));
    return {};
}

// Scales to the real screen: on 1920x1080, (640, 360) becomes (960, 540). The zero motion keeps a
// placed pointer from turning the view.
ScriptedDevice::Result ScriptedDevice::MovePointer(Vec2 referencePixel) {
    if (Result check = CheckPixel(referencePixel); !check) return check;
    const Vec2 reference{kReferenceWidth, kReferenceHeight};
    input_.FeedPointerMove(referencePixel * (input_.screenSize() / reference), Vec2{0.0f});
    return {};
}

// Starts from the position between frames, so several moves before one poll add up.
ScriptedDevice::Result ScriptedDevice::MovePointerBy(Vec2 pixels) {
    if (!Finite(pixels)) return Error("pointer motion is not a number");
    const Vec2 position =
        glm::clamp(input_.pointerBetweenFrames() + pixels, Vec2{0.0f}, input_.screenSize());
    // The position is clamped to the screen but the motion is passed whole, so a pointer at the
    // edge still turns the view.
    input_.FeedPointerMove(position, pixels);
    return {};
}

ScriptedDevice::Result ScriptedDevice::Click(Vec2 referencePixel, int button) {
    if (button < 0 || button > 4)
        return Error("pointer button " + std::to_string(button) + " is not 0..4");
    // The move comes first so that the press happens at the new place, and a bad position stops
    // the click before any button is fed.
    if (Result moved = MovePointer(referencePixel); !moved) return moved;
    input_.FeedPointerButton(button, true);
    input_.FeedPointerButton(button, false);
    return {};
}

}  // namespace engine
