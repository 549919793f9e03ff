/*
 * Gathers finger events between polls and turns them into one Touch per finger per frame. Down,
 * Move and Up only edit Finger entries; Latch converts them to pixels, picks the phase by
 * comparing with the last poll and drops entries that have reported Ended. Several moves between
 * two polls therefore merge into a single delta.
 */
#include "engine/input/TouchScreen.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Clamped(float v) {
    // NaN and infinity become 0; clamp alone would let a NaN through.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

Vec2 Clamped(Vec2 normalised) {
    return {Clamped(normalised.x), Clamped(normalised.y)};
}

}  // namespace

// The pointer leads into fingers_, so it holds only until an entry is added or erased.
TouchScreen::Finger* TouchScreen::Live(std::int64_t fingerId) {
    const auto it = std::find_if(fingers_.begin(), fingers_.end(), [fingerId](const Finger& f) {
        return f.id == fingerId && !f.lifted;
    });
    return it == fingers_.end() ? nullptr : &*it;
}

bool TouchScreen::physicallyDown(std::int64_t fingerId) const {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [fingerId](const Finger& f) { return f.id == fingerId && !f.lifted; });
}

void TouchScreen::Down(std::int64_t fingerId, Vec2 normalised) {
    if (Finger* finger = Live(fingerId)) {
        finger->normalised = Clamped(normalised);
        return;
    }
    // A finger id may come back while its last life still waits to report Ended, so a new
    // entry is added rather than the old one revived.
    fingers_.push_back(Finger{fingerId, Clamped(normalised)});
}

void TouchScreen::Move(std::int64_t fingerId, Vec2 normalised) {
    if (Finger* finger = Live(fingerId)) finger->normalised = Clamped(normalised);
}

void TouchScreen::Up(std::int64_t fingerId) {
    // Only marks the entry, because Latch still needs it to report Ended.
    if (Finger* finger = Live(fingerId)) finger->lifted = true;
}

void TouchScreen::ReleaseAll() {
    for (Finger& f : fingers_) f.lifted = true;
}

void TouchScreen::Latch(Vec2 screenSize) {
    frame_.clear();
    for (Finger& f : fingers_) {
        const Vec2 screen = f.normalised * screenSize;
        Touch touch;
        touch.fingerId = f.id;
        touch.screenPosition = screen;
        // position and deltaPosition have y pointing up, screenPosition down: on a 720-high
        // screen, y 100 becomes 620.
        touch.position = {screen.x, screenSize.y - screen.y};
        if (!f.reported) {
            touch.phase = TouchPhase::Began;
        } else {
            touch.deltaPosition = {screen.x - f.lastScreen.x, f.lastScreen.y - screen.y};
            // Lifting outranks moving, so an Ended touch can still carry a delta.
            if (f.lifted)
                touch.phase = TouchPhase::Ended;
            else if (screen != f.lastScreen)
                touch.phase = TouchPhase::Moved;
            else
                touch.phase = TouchPhase::Stationary;
        }
        f.reported = true;
        f.lastScreen = screen;
        f.ended = touch.phase == TouchPhase::Ended;
        frame_.push_back(touch);
    }
    // A finger lifted before it was ever seen reports Began now and Ended next frame.
    std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
}

}  // namespace engine
