/*
 * Runs whole automation sessions through AutomationRun::Run on a headless game and checks exit
 * codes, printed text and files. Each Game builds its own context from a ReplayRecording, so a
 * recorded session and its replay start from equal state in separate worlds. The main test records
 * a script, loads the recording into a second game and compares the two state dumps; the others
 * cover refused options and the length of a run.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "AutomationFixture.h"
#include "FakeHost.h"
#include "FakePrefs.h"
#include "ProbeScript.h"
#include "engine/automation/AutomationRun.h"
#include "engine/services/NullServices.h"

namespace automation_test {
namespace {

using ::testing::HasSubstr;

// An empty script means no script, and frames or seconds left unset set no limit.
engine::AutomationOptions Options(std::string script, std::optional<std::int64_t> frames = {},
                                  std::optional<double> seconds = {}, std::string record = {},
                                  double dt = 1.0 / 60.0) {
    engine::AutomationOptions options;
    options.script = std::move(script);
    options.frames = frames;
    options.seconds = seconds;
    options.record = std::move(record);
    options.settings.dt = dt;
    return options;
}

std::string TempFile(const std::string& name) {
    return ::testing::TempDir() + "automation_run_" + name;
}

void WriteFile(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns. Binary mode keeps newlines unchanged.
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

/// A headless game as the app starts it: seeded, prefs in place, the first scene loaded.
struct Game {
    explicit Game(const engine::ReplayRecording& start) : ctx(start.seed) {
        ctx.scenes.Register("T", [](engine::Context& c) { AutomationFixture::Build(c); });
        // Prefs go in before the scene loads, so objects built by it can already read them.
        for (const auto& entry : start.prefs) prefs.Set(entry.key, entry.value);
        // Only "T" is registered here, so start.scene has to name it.
        ctx.scenes.LoadNow(start.scene);
    }

    // The options are taken by value because the prefs pointer is filled in for this game. printed
    // and errors hold the latest run only, while the context and host carry over to the next.
    int Run(engine::AutomationOptions options, const engine::ReplayRecording& start,
            const std::string& input = {}) {
        options.settings.prefs = &prefs;
        std::istringstream in(input);
        std::ostringstream out;
        std::ostringstream err;
        const int code = engine::AutomationRun::Run(ctx, host, options, start, in, out, err);
        printed = out.str();
        errors = err.str();
        return code;
    }

    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    FakePrefs prefs;
    FakeHost host;
    std::string printed;
    std::string errors;
};

TEST(AutomationRun, ARecordedRunReplaysToTheSameDump) {
    engine::ReplayRecording start;
    start.seed = 1234;
    start.dt = 0.02;
    start.scene = "T";
    start.prefs = {{"CurrentMode", std::string("story")}};
    const std::string script = TempFile("record.script");
    const std::string recording = TempFile("run.replay");
    const std::string recordedDump = TempFile("recorded.json");
    const std::string replayedDump = TempFile("replayed.json");
    WriteFile(script,
              "hold Run\n"
              "call \"Game Controller/ProbeScript.Roll\"\n"
              "wait 0.5\n"
              "set \"Game Controller/ProbeScript.home\" 1 2 3\n"
              "call \"Game Controller/ProbeScript.Roll\"\n"
              "set prefs.HighBooks 4\n"
              "frames 10\n");

    Game recorded(start);
    engine::AutomationOptions options;
    options.settings.dt = start.dt;
    options.script = script;
    options.record = recording;
    // The script waits 0.5 / 0.02 = 25 frames and then 10 more, so this limit, not the script,
    // decides the recorded length.
    options.frames = 50;
    ASSERT_EQ(recorded.Run(options, start), 0) << recorded.errors;
    // The dump comes from a second, unrecorded run of no frames: what state the recording ended in.
    ASSERT_EQ(recorded.Run(Options("-"), start, "dump \"" + recordedDump + "\"\n"), 0)
        << recorded.errors;

    auto replay = engine::AutomationRun::LoadReplay(recording);
    ASSERT_TRUE(std::holds_alternative<engine::ReplayRecording>(replay))
        << std::get<std::string>(replay);
    const engine::ReplayRecording& loaded = std::get<engine::ReplayRecording>(replay);
    EXPECT_EQ(loaded.totalFrames, 50);
    Game replayed(loaded);
    // The script file is overwritten, so the replayed game can get the original commands only from
    // the recording. This script runs after the replayed frames, which is why it sees frame 50.
    WriteFile(script, "expect time.frameCount == 50\ndump \"" + replayedDump + "\"\n");
    engine::AutomationOptions replayOptions;
    replayOptions.replay = &loaded;
    replayOptions.script = script;
    replayOptions.settings.dt = 1.0;  // the replay's own frame time wins
    ASSERT_EQ(replayed.Run(replayOptions, loaded), 0) << replayed.errors;
    EXPECT_EQ(replayed.printed,
              "PASS line 1: time.frameCount == 50 (saw 50)\n1 passed, 0 failed\n");

    // The dumps are compared byte by byte, so a random roll, field or pref that came out
    // differently and is part of the dump fails the test.
    EXPECT_EQ(ReadFile(replayedDump), ReadFile(recordedDump));
    EXPECT_THAT(ReadFile(recordedDump), HasSubstr("\"frame\": 50,"));
    // Host requests are not part of the world, so they are compared separately; "hold Run" has to
    // reach both hosts alike.
    EXPECT_EQ(replayed.host.calls, recorded.host.calls);
    for (const std::string& f : {script, recording, recordedDump, replayedDump})
        std::remove(f.c_str());
}

TEST(AutomationRun, UsageErrorsExitTwoWithAMessage) {
    engine::ReplayRecording start;
    start.scene = "T";
    struct Case {
        engine::AutomationOptions options;
        std::string says;
    };
    const Case cases[] = {
        {Options(""), "a run without a script needs --seconds or --frames"},
        {Options("/nonexistent-dir/x.script"),
         "cannot read the script \"/nonexistent-dir/x.script\""},
        {Options("", 5, {}, "/nonexistent-dir/x.replay"), "cannot write the recording"},
        {Options("", {}, -1.0), "expected --dt above 0"},
        {Options("", 5, {}, {}, 0.0), "expected --dt above 0"},
    };
    // A new game for each case shows that the refusal comes before the first frame: the frame
    // count is still 0, yet the summary line is printed.
    for (const Case& c : cases) {
        Game game(start);
        EXPECT_EQ(game.Run(c.options, start), 2);
        EXPECT_THAT(game.errors, HasSubstr(c.says));
        EXPECT_EQ(game.printed, "0 passed, 0 failed\n");
        EXPECT_EQ(game.ctx.time.frameCount(), 0);
    }
    const std::string bad = TempFile("bad.replay");
    WriteFile(bad, "chalkdust-replay 1\nseed 1\ndt 0.02\n@1 jump\n");
    auto replay = engine::AutomationRun::LoadReplay(bad);
    ASSERT_TRUE(std::holds_alternative<std::string>(replay));
    EXPECT_THAT(std::get<std::string>(replay),
                HasSubstr(bad + ": line 4: unknown command \"jump\""));
    std::remove(bad.c_str());
}

TEST(AutomationRun, SecondsAndFramesTogetherEndAtTheShorter) {
    engine::ReplayRecording start;
    start.scene = "T";
    Game game(start);
    EXPECT_EQ(game.Run(Options("", 30, 0.25, {}, 0.05), start), 0);
    // 0.25 s at 0.05 s a frame is 5 frames, fewer than the 30 allowed.
    EXPECT_EQ(game.ctx.time.frameCount(), 5);
}

}  // namespace
}  // namespace automation_test
