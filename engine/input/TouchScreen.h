#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace engine {

/// The fingers on the screen, latched once a frame into Touch records. Positions arrive
/// normalised to the window (0..1, origin top-left) and become pixels at the poll, so a
/// resized window and a script on a 1280x720 reference both come out right.
class TouchScreen {
public:
    void Down(std::int64_t fingerId, Vec2 normalised);
    void Move(std::int64_t fingerId, Vec2 normalised);
    void Up(std::int64_t fingerId);
    /// Lifts every finger, as when the window loses the focus.
    void ReleaseAll();
    /// The poll. `screenSize` [px].
    void Latch(Vec2 screenSize);

    const std::vector<Touch>& touches() const { return frame_; }
    /// A finger is down (or went down) between polls.
    bool physicallyDown(std::int64_t fingerId) const;

private:
    struct Finger {
        std::int64_t id = 0;
        Vec2 normalised{0.0f};
        Vec2 lastScreen{0.0f};
        bool reported = false;
        bool lifted = false;
        bool ended = false;
    };

    Finger* Live(std::int64_t fingerId);

    std::vector<Finger> fingers_;
    std::vector<Touch> frame_;
};

}  // namespace engine
