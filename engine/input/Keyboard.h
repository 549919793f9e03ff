#pragma once

#include <array>

#include "engine/input/Key.h"
#include "engine/input/KeyControl.h"
#include "engine/input/PressLatch.h"

namespace engine {

/// The engine's raw keyboard: every key's state in this frame, without bindings. The input
/// facade reads its keys from here, and so may game code that wants a key itself.
class Keyboard {
public:
    KeyControl key(Key key) const;
    KeyControl returnKey() const { return key(Key::Return); }
    KeyControl enterKey() const { return key(Key::KeypadEnter); }
    KeyControl spaceKey() const { return key(Key::Space); }
    KeyControl escapeKey() const { return key(Key::Escape); }
    KeyControl backspaceKey() const { return key(Key::Backspace); }

    const PressState& state(Key key) const;
    bool anyKeyHeld() const;
    bool anyKeyDown() const;

    /// Device events between polls; Unknown keys are ignored.
    void Press(Key key);
    void Release(Key key);
    /// Lets go of every key, as when the window loses the focus.
    void ReleaseAll();
    /// The frame's poll.
    void Latch();

private:
    std::array<PressLatch, kKeyCount> keys_{};
};

}  // namespace engine
