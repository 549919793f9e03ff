#include <gtest/gtest.h>

#include "bot/EscapeRoute.h"
#include "bot/FlatDistance.h"

namespace bot {
namespace {

using engine::Vec3;

TEST(EscapeRoute, TakesTheOrderThatWalksLeast) {
    struct Case {
        const char* what;
        std::vector<Vec3> stops;
        float rest;
    };
    // From the origin along a line to the main exit at x = 30.
    const Vec3 out{30.0f, 0.0f, 0.0f};
    const Case cases[] = {
        {"no exit left: straight out", {}, 30.0f},
        {"one on the way out", {{10, 0, 0}}, 30.0f},
        // Nearest first (10, then -20) walks 10 + 30 + 50; the far one first, 20 + 30 + 20.
        {"the far side first", {{10, 0, 0}, {-20, 0, 0}}, 70.0f},
        {"three, given in the worst order", {{30, 0, 0}, {-20, 0, 0}, {10, 0, 0}}, 70.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EscapeRoute::Rest(Vec3{0.0f}, c.stops, out, FlatDistance), c.rest, 1e-3f)
            << c.what;
    }
}

}  // namespace
}  // namespace bot
