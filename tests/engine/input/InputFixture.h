#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/services/NullServices.h"
#include "tests/engine/input/TestControls.h"

namespace engine::test {

/// Touch positions pass through 0..1 window coordinates, so they come back within float
/// rounding of a pixel.
inline ::testing::AssertionResult NearPixel(Vec2 actual, Vec2 expected) {
    if (glm::all(glm::lessThan(glm::abs(actual - expected), Vec2{1e-3f})))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not at ("
                                         << expected.x << ", " << expected.y << ")";
}

/// One headless game with nothing but input: 1280x720, 60 frames a second.
class InputFixture : public ::testing::Test {
public:
    InputFixture() {
        ctx.input = &input;
        ctx.systems.push_back(&input);
        ctx.log.SetSink([this](Log::Level, std::string_view line) { log.emplace_back(line); });
    }

    void Frame(double seconds = 1.0 / 60.0) { RunFrame(ctx, seconds); }

    Context ctx;
    NullServices ctxServices{ctx};
    Input input{ctx, TestBindings(), TestTouchLayout()};
    ScriptedDevice device{input};
    std::vector<std::string> log;
};

}  // namespace engine::test
