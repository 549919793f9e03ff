/*
 * Checks which seed a GameApp settles on, from the launch options alone and then with a replay
 * file whose recorded seed has to override them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/app/GameApp.h"

namespace engine {
namespace {

LaunchOptions Options(bool headless, std::optional<std::uint64_t> seed) {
    LaunchOptions options;
    options.headless = headless;
    options.frames = 1;
    options.seed = seed;
    return options;
}

TEST(Seed, GivenWinsHeadlessKeepsZeroAndAWindowedGameTakesTheClock) {
    EXPECT_EQ(GameApp(Options(true, 42), {}).seed(), 42u);
    EXPECT_EQ(GameApp(Options(false, 42), {}).seed(), 42u);
    EXPECT_EQ(GameApp(Options(true, std::nullopt), {}).seed(), 0u) << "headless stays reproducible";
    // Both apps are built back to back in one process, so unseeded windowed launches must differ
    // even moments apart.
    const std::uint64_t first = GameApp(Options(false, std::nullopt), {}).seed();
    const std::uint64_t second = GameApp(Options(false, std::nullopt), {}).seed();
    EXPECT_NE(first, second) << "two launches deal different problems";
}

TEST(Seed, AReplayRunsOnTheRecordedSeedWhateverTheCommandLineSays) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "seed-replay";
    std::filesystem::create_directories(dir);
    const auto file = dir / "run.replay";
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the app reads it.
    std::ofstream(file)
        << "chalkdust-replay 1\nseed 987654321\ndt 0.02\nscene \"Nowhere\"\nend 1\n";
    // Seed 5 differs from the recorded 987654321, so the last check shows which one won.
    LaunchOptions options = Options(true, 5);
    options.replay = file;
    options.prefsDir = dir / "prefs";
    GameDefinition game;
    game.firstScene = "Nowhere";
    GameApp app(options, game);
    EXPECT_EQ(app.Run(), 2) << "the game has no scenes";
    EXPECT_EQ(app.seed(), 987654321u);
}

}  // namespace
}  // namespace engine
