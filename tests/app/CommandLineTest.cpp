#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/automation/ReplayReader.h"

namespace engine {
namespace {

using Outcome = CommandLine::Outcome;

/// A game that adds one option of its own, as games do.
GameDefinition TestGame() {
    GameDefinition game;
    game.name = "testgame";
    game.prefOptions = {{"--mode", {"story", "endless"}, "CurrentMode", "store the game mode"}};
    return game;
}

CommandLine::Result Parse(const std::vector<std::string>& args) {
    return CommandLine(TestGame()).Parse(args);
}

TEST(CommandLine, ReadsEveryOption) {
    const auto r = Parse({"--headless", "--seconds", "2.5", "--frames=10", "--dt", "0.02", "--seed",
                          "42", "--prefs-dir", "/tmp/p", "--scene", "School", "--mode", "endless"});
    ASSERT_EQ(r.outcome, Outcome::Run) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.seconds, 2.5);
    EXPECT_EQ(r.options.frames, 10);
    EXPECT_EQ(r.options.dt, 0.02);
    EXPECT_EQ(r.options.seed, std::optional<std::uint64_t>(42u));
    EXPECT_EQ(r.options.prefsDir, "/tmp/p");
    EXPECT_EQ(r.options.scene, "School");
    EXPECT_EQ(r.options.prefValues.at("CurrentMode"), "endless");
    EXPECT_FALSE(Parse({"--headless", "--frames", "1"}).options.seed) << "the clock decides";
    const auto window = Parse({"--width", "800", "--height=600", "--frames", "120"});
    ASSERT_EQ(window.outcome, Outcome::Run) << window.error;
    EXPECT_EQ(window.options.width, 800);
    EXPECT_EQ(window.options.height, 600);
    EXPECT_EQ(window.options.frames, 120) << "a window ends after its frames too";
    EXPECT_FALSE(window.options.fullscreen) << "the stored window mode decides";
    EXPECT_EQ(Parse({"--windowed"}).options.fullscreen, false);
    EXPECT_EQ(Parse({"--fullscreen"}).options.fullscreen, true);
    EXPECT_EQ(Parse({"--safe-area", "88,0,88.5,42"}).options.safeArea,
              (SafeArea{88.0f, 0.0f, 88.5f, 42.0f}));
}

TEST(CommandLine, TheGamesOwnOptionsAreNamedInTheUsage) {
    const std::string usage = CommandLine(TestGame()).Usage();
    EXPECT_EQ(usage.rfind("usage: testgame", 0), 0u) << usage;
    EXPECT_NE(usage.find("--mode story|endless"), std::string::npos) << usage;
    EXPECT_NE(usage.find("store the game mode"), std::string::npos) << usage;
    EXPECT_EQ(CommandLine(GameDefinition{}).Usage().find("--mode"), std::string::npos);
    EXPECT_EQ(CommandLine(GameDefinition{}).Parse({"--mode", "story"}).outcome, Outcome::Error);
}

TEST(CommandLine, RejectsBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--headless"}, "needs --seconds, --frames, --script, --replay or --bot"},
        {{"--headless", "--bot"}, "this game has no computer player"},
        {{"--script", "a.txt"}, "go with --headless"},
        {{"--headless", "--seconds"}, "--seconds needs a value"},
        {{"--headless", "--seconds", "-1"}, "positive number"},
        {{"--headless", "--seconds", "nan"}, "positive number"},
        {{"--headless", "--frames", "1.5"}, "whole number"},
        {{"--headless", "--frames", "1", "--dt", "0"}, "above 0"},
        {{"--headless", "--frames", "1", "--seed", "-3"}, "--seed"},
        {{"--headless", "--frames", "1", "--mode", "arcade"}, "story or endless"},
        {{"--headless=yes", "--frames", "1"}, "takes no value"},
        {{"--frames", std::string(10000, '9')}, "whole number"},
        {{"--headless", "--script", "--prefs-dir", "/tmp/p"}, "--script needs a value, not the"},
        {{"--headless", "--frames", "--dev"}, "--frames needs a value"},
        {{"--width", "wide"}, "--width takes a whole number of pixels"},
        {{"--height", "20"}, "from 160 to 16384"},
        {{"--safe-area", "10,20,30"}, "--safe-area takes LEFT,TOP,RIGHT,BOTTOM"},
        {{"--safe-area", "10,20,30,40,50"}, "LEFT,TOP,RIGHT,BOTTOM"},
        {{"--safe-area", "10,-1,0,0"}, "in pixels from 0"},
        {{"--safe-area", "a,b,c,d"}, "not \"a,b,c,d\""},
    };
    for (const Case& c : cases) {
        const auto r = Parse(c.args);
        EXPECT_EQ(r.outcome, Outcome::Error) << c.reason;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    }
    GameDefinition played = TestGame();
    played.makeAutopilot = [](const AutopilotSetup&) { return std::unique_ptr<Autopilot>(); };
    const auto bot = CommandLine(played).Parse({"--headless", "--bot"});
    EXPECT_EQ(bot.outcome, Outcome::Run) << "a bot game runs until it ends: " << bot.error;
    EXPECT_TRUE(bot.options.bot);
    EXPECT_NE(CommandLine(played)
                  .Parse({"--headless", "--bot", "--replay", "r"})
                  .error.find("do not go together"),
              std::string::npos);
    EXPECT_EQ(Parse({"--frames", "1", "--help"}).outcome, Outcome::Help);
    EXPECT_EQ(Parse({"--version"}).outcome, Outcome::Version);
}

TEST(CommandLine, AReplayTakesTheFrameTimesTheCommandLineTakes) {
    const char* times[] = {"0.016666666666666666", "1", "0.000001", "1.0000001", "1e9", "0", "-1"};
    for (const char* dt : times) {
        const bool byOption =
            Parse({"--headless", "--frames", "1", "--dt", dt}).outcome == Outcome::Run;
        std::istringstream replay(std::string("chalkdust-replay 1\nseed 1\ndt ") + dt + "\n");
        const bool byReplay = std::holds_alternative<ReplayRecording>(ReplayReader::Read(replay));
        EXPECT_EQ(byReplay, byOption) << dt;
    }
}

}  // namespace
}  // namespace engine
