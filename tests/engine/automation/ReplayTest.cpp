/*
 * Tests the replay format and its purpose, which is to play a recorded run again to the same end
 * state. The first tests write a sample recording and read it back, feed the reader malformed
 * text, and turn events into script commands. The last one runs a script on a new game while a
 * writer records it, reads the recording, runs that on a second new game and compares the two
 * final dumps. The second game takes its seed, time step, scene and prefs from the recording, so a
 * value lost in the file can show as a difference.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "AutomationFixture.h"
#include "engine/automation/ReplayReader.h"
#include "engine/automation/ReplayWriter.h"
#include "engine/automation/StateDump.h"
#include "engine/services/NullServices.h"

namespace automation_test {
namespace {

using engine::ReplayReader;
using engine::ReplayRecording;
using engine::ReplayWriter;
using engine::ScriptCommand;
using engine::ScriptError;

// Uses values that are easily damaged in text: a seed of 2^64 - 1, too large for a signed 64-bit
// integer and not exact as a double, a time step with no short decimal form, a key with quotes and
// a string ending in a newline. Two events share frame 1, so their order within a frame counts
// too.
ReplayRecording Sample() {
    ReplayRecording r;
    r.seed = 18446744073709551615ull;
    r.dt = 1.0 / 60.0;
    r.scene = "School";
    r.prefs = {
        {"HighBooks", 4}, {"MouseSensitivity", 0.1f}, {"Name \"x\"", std::string("two words\n")}};
    r.settings = {{"RunToggle", 1}, {"FieldOfView", 72.5f}};
    r.events = {{1, ScriptCommand{0, "hold", {"Look Behind"}}},
                {1, ScriptCommand{0, "axis", {"Mouse X", "0.123456789"}}},
                {4, ScriptCommand{0, "type", {"#7 \"a\""}}},
                {9, ScriptCommand{0, "release", {"Look Behind"}}}};
    r.totalFrames = 12;
    return r;
}

// Reports a parse error as a failure that does not stop the test, then returns an empty recording,
// so the caller's own checks still run.
ReplayRecording ReadBack(const std::string& text) {
    std::istringstream in(text);
    auto result = ReplayReader::Read(in);
    if (auto* error = std::get_if<ScriptError>(&result)) ADD_FAILURE() << error->Describe();
    return std::get_if<ReplayRecording>(&result) ? std::get<ReplayRecording>(result)
                                                 : ReplayRecording{};
}

TEST(Replay, ARecordingReadsBackExactly) {
    const ReplayRecording sample = Sample();
    std::ostringstream out;
    ReplayWriter::WriteAll(out, sample);
    const ReplayRecording back = ReadBack(out.str());
    EXPECT_EQ(back.seed, sample.seed);
    EXPECT_EQ(back.dt, sample.dt);
    EXPECT_EQ(back.scene, sample.scene);
    // Stops the test on a size mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(back.prefs.size(), sample.prefs.size());
    for (std::size_t i = 0; i < back.prefs.size(); ++i) {
        EXPECT_EQ(back.prefs[i].key, sample.prefs[i].key);
        EXPECT_EQ(back.prefs[i].value, sample.prefs[i].value) << back.prefs[i].key;
    }
    ASSERT_EQ(back.settings.size(), sample.settings.size());
    for (std::size_t i = 0; i < back.settings.size(); ++i) {
        EXPECT_EQ(back.settings[i].key, sample.settings[i].key);
        EXPECT_EQ(back.settings[i].value, sample.settings[i].value) << back.settings[i].key;
    }
    ASSERT_EQ(back.events.size(), sample.events.size());
    for (std::size_t i = 0; i < back.events.size(); ++i) {
        EXPECT_EQ(back.events[i].frame, sample.events[i].frame);
        EXPECT_EQ(back.events[i].command.name, sample.events[i].command.name);
        EXPECT_EQ(back.events[i].command.args, sample.events[i].command.args);
    }
    EXPECT_EQ(back.totalFrames, 12);
    EXPECT_TRUE(back.complete);
}

TEST(Replay, ARecordingWithoutItsEndLineStillReplaysToItsLastEvent) {
    ReplayRecording cut = Sample();
    // An incomplete recording has no end line, so the reader takes the frame of the last event, 9,
    // as the total instead of the sample's 12.
    cut.complete = false;
    std::ostringstream out;
    ReplayWriter::WriteAll(out, cut);
    const ReplayRecording back = ReadBack(out.str());
    EXPECT_FALSE(back.complete);
    EXPECT_EQ(back.totalFrames, 9);
}

TEST(Replay, BadRecordingsNameTheirLine) {
    const std::string start = "chalkdust-replay 1\nseed 1\ndt 0.02\n";
    struct Case {
        std::string text;
        int line;
        std::string says;
    };
    const Case cases[] = {
        {"", 0, "expected a replay starting with"},
        {"chalkdust-replay 2\n", 1, "a replay of this version"},
        {"chalkdust-replay 1\nseed -4\n", 2, "expected seed N"},
        {"chalkdust-replay 1\ndt 0\n", 2, "expected dt SECONDS, above 0"},
        {"chalkdust-replay 1\nseed 1\n", 2, "expected the seed and dt lines"},
        {start + "pref Rumble int 0.5\n", 4, "with a VALUE of that kind"},
        {start + "setting RunToggle 1\n", 4, "expected setting KEY int|float|string"},
        {start + "@0 press Fire1\n", 4, "a frame from 1"},
        {start + "@3 press Fire1\n@2 press Fire1\n", 5, "expected frames in order"},
        {start + "@3 press\n", 4, "expected press NAME"},
        {start + "@3 fly away\n", 4, "unknown command \"fly\""},
        {start + "@3 press Fire1\nseed 2\n", 5, "expected events"},
        {start + "@3 press Fire1\nend 2\n", 5, "expected at least 3 frames"},
        {start + "end 5\n@6 press Fire1\n", 5, "nothing after the end line"},
        {start + "@3 type \"open\n", 4, "expected a closing quote"},
    };
    for (const Case& c : cases) {
        std::istringstream in(c.text);
        auto result = ReplayReader::Read(in);
        ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << c.text;
        const ScriptError& error = std::get<ScriptError>(result);
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_THAT(error.message, ::testing::HasSubstr(c.says)) << c.text;
    }
}

// An event at frame N comes before that frame runs, so the gaps turn into frames commands: 4 - 1 =
// 3 before the type event, 9 - 4 = 5 before the release, and 12 - 9 + 1 = 4 at the end, as frame 9
// itself has still to run. Together they make the 12 frames of the sample.
TEST(Replay, EventsBecomeAScriptOfCommandsAndFrames) {
    std::vector<std::string> lines;
    for (const ScriptCommand& c : Sample().ToScript())
        lines.push_back(c.name + " " + c.JoinArgs(0));
    EXPECT_EQ(lines, (std::vector<std::string>{"hold Look Behind", "axis Mouse X 0.123456789",
                                               "frames 3", "type #7 \"a\"", "frames 5",
                                               "release Look Behind", "frames 4"}));
}

/// Runs a script on a fresh game, recording it when asked; returns the final dump.
std::string RunGame(std::uint64_t seed, const std::vector<ScriptCommand>& script,
                    const ReplayRecording& start, engine::ReplayWriter* recorder,
                    std::int64_t& frames) {
    engine::Context ctx(seed);
    engine::NullServices ctxServices{ctx};
    ctx.scenes.Register("T", [](engine::Context& c) { AutomationFixture::Build(c); });
    FakePrefs prefs;
    for (const auto& entry : start.prefs) prefs.values[entry.key] = entry.value;
    ctx.scenes.LoadNow(start.scene);
    FakeHost host;
    engine::RunSettings settings;
    settings.dt = start.dt;
    settings.prefs = &prefs;
    settings.recorder = recorder;
    std::ostringstream out;
    std::ostringstream err;
    engine::ScriptRunner runner(ctx, host, settings, out, err);
    engine::ScriptReader reader = engine::ScriptReader::FromCommands(script);
    EXPECT_EQ(runner.Run(&reader), 0) << err.str();
    frames = runner.framesRun();
    std::ostringstream dump;
    engine::StateDump::Write(ctx, &prefs, dump);
    // The host calls are added so that a lost or reordered hold or axis shows up even if it leaves
    // no trace in the dump.
    return dump.str() + "host: " + ::testing::PrintToString(host.calls);
}

TEST(Replay, AReplayOfARecordedRunReachesTheSameState) {
    ReplayRecording start;
    start.seed = 99;
    start.dt = 0.025;
    start.scene = "T";
    start.prefs = {{"HighBooks", 2}};
    // At 0.025 seconds a frame, wait 0.1 is 4 frames, so the run takes 3 + 4 + 2 = 9. The second
    // Roll overwrites the speed set by the first, so the final value depends on both the seed and
    // the number of draws.
    std::istringstream scriptText(
        "call \"Game Controller/ProbeScript.Roll\"\n"
        "frames 3\n"
        "hold Run\n"
        "set \"Game Controller/ProbeScript.home\" \"(1, 2, 3)\"\n"
        "wait 0.1\n"
        "call \"Game Controller/ProbeScript.Roll\"\n"
        "set prefs.HighBooks 5\n"
        "get time.frameCount\n"
        "axis Forward 0.3\n"
        "frames 2\n");
    engine::ScriptReader reader = engine::ScriptReader::Whole(scriptText);
    std::vector<ScriptCommand> script;
    // Reads until the reader returns an empty optional. A parse error would make std::get throw,
    // which fails the test.
    while (true) {
        auto next = reader.Read();
        auto& command = std::get<std::optional<ScriptCommand>>(next);
        if (!command) break;
        script.push_back(*command);
    }

    std::ostringstream file;
    std::int64_t frames = 0;
    ReplayWriter writer(file, start);
    const std::string recorded = RunGame(start.seed, script, start, &writer, frames);
    // The last event belongs to frame 8, so without this total a replay would stop one frame short
    // of 9.
    writer.Finish(frames);
    EXPECT_EQ(frames, 9);

    const ReplayRecording replay = ReadBack(file.str());
    std::int64_t replayedFrames = 0;
    const std::string replayed =
        RunGame(replay.seed, replay.ToScript(), replay, nullptr, replayedFrames);
    EXPECT_EQ(replayedFrames, frames);
    EXPECT_EQ(replayed, recorded);
    // Three frames have run when hold is reached, so it is recorded for frame 4.
    EXPECT_THAT(file.str(), ::testing::HasSubstr("@4 hold Run\n"));
    EXPECT_THAT(file.str(), ::testing::Not(::testing::HasSubstr("get ")));
}

}  // namespace
}  // namespace automation_test
