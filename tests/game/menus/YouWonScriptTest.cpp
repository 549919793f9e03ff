/*
 * Loads the registered winning screen and runs it in steps of a tenth of a second, checking that
 * it asks to quit only after ten.
 */
#include <gtest/gtest.h>

#include "content/scenes/SceneRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/services/NullServices.h"

namespace game {
namespace {

constexpr double kWinFrame = 0.1;

// The game's own winning screen, as the bus loads it.
TEST(YouWon, TheWinningScreenEndsTheApplicationAfterTenSeconds) {
    engine::Context ctx{7};
    engine::NullServices ctxServices{ctx};
    RegisterScenes(ctx);
    ctx.scenes.LoadNow("YouWon");
    for (int frame = 0; frame < 99; ++frame) engine::RunFrame(ctx, kWinFrame);
    EXPECT_FALSE(ctx.scenes.quitRequested()) << "9.9 s";
    // Two frames, so that rounding in a sum of tenths cannot decide the result.
    engine::RunFrame(ctx, kWinFrame);
    engine::RunFrame(ctx, kWinFrame);
    EXPECT_TRUE(ctx.scenes.quitRequested());
}

}  // namespace
}  // namespace game
