/*
 * Keeps one PressLatch per key. Press and Release record events between polls, Latch turns them
 * into the frame's state, and the queries read that state, so they do not change until the next
 * Latch.
 */
#include "engine/input/Keyboard.h"

#include <algorithm>

namespace engine {
namespace {

std::size_t Index(Key key) {
    return static_cast<std::size_t>(key);
}

bool Valid(Key key) {
    return key != Key::Unknown && Index(key) < kKeyCount;
}

}  // namespace

KeyControl Keyboard::key(Key key) const {
    const PressState& s = state(key);
    return {s.held, s.down, s.up};
}

// Invalid keys read the Unknown slot, which stays at its default because Press and Release refuse
// that key.
const PressState& Keyboard::state(Key key) const {
    return keys_[Valid(key) ? Index(key) : Index(Key::Unknown)].state();
}

bool Keyboard::anyKeyHeld() const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [](const PressLatch& k) { return k.state().held; });
}

bool Keyboard::anyKeyDown() const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [](const PressLatch& k) { return k.state().down; });
}

void Keyboard::Press(Key key) {
    if (Valid(key)) keys_[Index(key)].Press();
}

void Keyboard::Release(Key key) {
    if (Valid(key)) keys_[Index(key)].Release();
}

// Keys that are not down ignore this; held ones report up at the next Latch.
void Keyboard::ReleaseAll() {
    for (PressLatch& k : keys_) k.Release();
}

void Keyboard::Latch() {
    for (PressLatch& k : keys_) k.Latch();
}

}  // namespace engine
