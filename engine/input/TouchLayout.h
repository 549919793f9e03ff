#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Where a game puts its on-screen controls, on a reference screen scaled to fit the real one
/// (the smaller of the two ratios). The stick feeds the axis sources TouchStickX and
/// TouchStickForward, the turning area TouchTurn, each button the named button `target`.
struct TouchLayout {
    struct Stick {
        /// Centre [reference px] from the bottom-left corner.
        Vec2 fromBottomLeft{0.0f};
        /// [reference px]
        float radius = 0.0f;
    };
    struct Button {
        /// The named button it holds.
        std::string target;
        /// Centre [reference px] from the bottom-right corner; a negative y counts from the
        /// top instead.
        Vec2 fromBottomRight{0.0f};
        /// [reference px]
        float halfSize = 0.0f;
    };

    /// [px]
    Vec2 reference{1280.0f, 720.0f};
    std::optional<Stick> stick;
    /// The right half of the screen turns, under the buttons.
    bool turnArea = false;
    /// In the order a landing finger tries them; all lie above the turning area.
    std::vector<Button> buttons;
};

}  // namespace engine
