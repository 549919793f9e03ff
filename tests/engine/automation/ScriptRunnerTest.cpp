/*
 * Runs small scripts against the game that the fixture builds, and checks the exit code, the
 * printed output, the errors and the state left in the game. A run gives 0 when it ends normally,
 * 1 when an expectation fails and 2 when a command is wrong; read values and expectation results
 * go to the output, script errors to the error stream. The runs within one test share one game, so
 * frame counts and changed fields carry over from one to the next. Some tests use a reader, a
 * runner or the console call directly, without the fixture's Run helper.
 */
#include <gmock/gmock.h>

#include "AutomationFixture.h"

namespace automation_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A wrong script must end with exit code 2 and an error that gives the line number and says what
// would have been right. The texts are matched as substrings, so a message may say more than is
// listed here.
TEST_F(AutomationFixture, ScriptErrorNamesItsLineAndWhatWasExpected) {
    struct Case {
        std::string script;
        std::string line;
        std::string says;
    };
    const Case cases[] = {
        {"echo start\n\n  # a comment\nwiat 1\n",
         "line 4: ", "unknown command \"wiat\"; expected one of wait"},
        {"frames\n", "line 1: ", "expected frames N, got 0 arguments"},
        {"wait soon\n", "line 1: ", "wait SECONDS: expected a number, got \"soon\""},
        {"frames 2.5\n", "line 1: ", "expected a whole number"},
        {"frames 99999999999999999999\n", "line 1: ", "at most 1E+09 frames"},
        {"wait -1\n", "line 1: ", "a number of at least 0"},
        {"echo ok\necho \"unclosed\n", "line 2: ", "expected a closing quote"},
        {"get \"Game Controller\"x\n", "line 1: ", "expected a space after the closing quote"},
        {"get Game\"Controller\n", "line 1: ", "unexpected quote"},
        {"echo \"a\\qb\"\n", "line 1: ", "unknown escape"},
        {"warp 1 2\n", "line 1: ", "expected warp X Y Z"},
        {"get Game Controller/ProbeScript.count\n", "line 1: ",
         "expected get PATH, got 2 arguments (an argument with spaces goes in double quotes)"},
        {"echo ok\nget \"Game Controller/ProbeScript.cont\"\n",
         "line 2: ", "ProbeScript has no field \"cont\"; it has flag, count"},
        {"get Counter/ProbeScript.count\n",
         "line 1: ", "Counter has no ProbeScript component; it has Text"},
        {"get \"Game Controller/ProbeScript.count.text\"\n",
         "line 1: ", "is a whole number, so it has no \"text\""},
        {"get time.speed\n", "line 1: ", "unknown time value \"speed\""},
        {"expect \"Game Controller/ProbeScript.count\" = 0\n",
         "line 1: ", "expected an operator (== != < <= > >= contains), got \"=\""},
        {"expect \"Game Controller/ProbeScript.count\" == lots\n",
         "line 1: ", "expected a whole number, got \"lots\""},
        {"expect \"Game Controller/ProbeScript.title\" > 3\n",
         "line 1: ", "> needs a number; this value is text"},
        {"set \"Game Controller/ProbeScript.home\" (1, 2)\n",
         "line 1: ", "expected a vector (x, y, z)"},
        {"set \"Game Controller/ProbeScript.target\" Nobody\n",
         "line 1: ", "no object named \"Nobody\""},
        {"set \"Game Controller/ProbeScript.updates\" 3\n", "line 1: ", "is read-only"},
        {"set scene.name School\n", "line 1: ", "is read-only"},
        {"get \"Game Controller/ProbeScript.Add\"\n",
         "line 1: ", "\"Add\" is an operation of ProbeScript, for call"},
        {"call \"Game Controller/ProbeScript.Fly\"\n",
         "line 1: ", "offers no operation \"Fly\"; it offers Add, Twice"},
        {"call \"Game Controller/ProbeScript.Add\"\n", "line 1: ", "takes 1 argument, got 0"},
        {"call \"Game Controller/ProbeScript.Hear\" here 2\n",
         "line 1: ", "the arguments do not fit"},
        {"set \"Game Controller/ProbeScript.count\" 1e10\n", "line 1: ", "\"1e10\" does not fit"},
        {"echo ok\nset \"Game Controller/ProbeScript.mood\" 99\n",
         "line 2: ", "\"99\" does not fit"},
        {"set \"Game Controller/ProbeScript.mood\" 1\n", "line 1: ", "\"1\" does not fit"},
        {"set \"Game Controller/ProbeScript.slots[99999999999999999999]\" 1\n",
         "line 1: ", "whole index"},
        {"axis Forward 1e39\n", "line 1: ", "axis NAME VALUE: expected a number, got \"1e39\""},
        {"axis Forward 3e38\n", "line 1: ", "expected a number from -1000 to 1000, got \"3e38\""},
        {"set Player.position NaN NaN NaN\n", "line 1: ", "takes finite numbers only"},
        {"set Player.position.y Infinity\n", "line 1: ", "takes finite numbers only"},
        {"set prefs.MouseSensitivity NaN\n", "line 1: ", "takes finite numbers only"},
        {"scene Nowhere\n", "line 1: ", "no scene named \"Nowhere\"; scenes are Other, T"},
        {"press Bogus\n", "line 1: ", "press: unknown button \"Bogus\""},
        {"screenshot shot.png\n",
         "line 1: ", "screenshot is not available in this run: it needs --render or a window"},
        {"dump /nonexistent-dir/state.json\n",
         "line 1: ", "cannot write \"/nonexistent-dir/state.json\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const RunOutput run = Run(c.script);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr(c.line));
        EXPECT_THAT(run.err, HasSubstr(c.says));
        // The closing summary is printed even when the run stops on an error.
        EXPECT_EQ(LastLine(run.out), "0 passed, 0 failed");
    }
}

TEST_F(AutomationFixture, AScriptFileIsCheckedBeforeItsFirstCommandRuns) {
    // The wait without its number is on the last line, yet it keeps the echo on the first from
    // running: the whole text is checked before any of it runs, so no frame passes either.
    const RunOutput whole = Run("echo started\nframes 2\nwait\n");
    EXPECT_EQ(whole.exitCode, 2);
    EXPECT_THAT(whole.out, Not(HasSubstr("started")));
    EXPECT_EQ(ctx.time.frameCount(), 0);

    // Read from standard input, each command runs as it arrives, up to the bad one.
    const RunOutput live = Run("echo started\nframes 2\nwait\n", true);
    EXPECT_EQ(live.exitCode, 2);
    EXPECT_THAT(live.out, HasSubstr("started"));
    EXPECT_THAT(live.err, HasSubstr("line 3: "));
    // The two frames that ran before the bad third line stay counted; an error undoes nothing.
    EXPECT_EQ(ctx.time.frameCount(), 2);
}

TEST_F(AutomationFixture, ReadersRunOneAfterAnotherAndABadLaterOneStopsTheRunFirst) {
    // Runs a ready-made frames 2 first and then the given text as a second reader, both through
    // the same runner.
    const auto run = [this](const std::string& second) {
        engine::ScriptReader reader = engine::ScriptReader::FromCommands({{1, "frames", {"2"}}});
        std::istringstream in(second);
        reader.Then(engine::ScriptReader::Whole(in));
        std::ostringstream out;
        std::ostringstream err;
        engine::ScriptRunner runner(ctx, host, settings, out, err);
        return std::pair{runner.Run(&reader), out.str() + err.str()};
    };
    // The second reader counts its lines from 1 again, and its expectation sees the two frames
    // that the first one ran.
    EXPECT_EQ(run("expect time.frameCount == 2\n"),
              std::pair(0, std::string(
                               "PASS line 1: time.frameCount == 2 (saw 2)\n1 passed, 0 failed\n")));
    EXPECT_EQ(run("echo fine\nwait\n").first, 2);
    // Still 2 and not 4: the incomplete wait in the second reader stopped this run before the
    // frames 2 of the first.
    EXPECT_EQ(ctx.time.frameCount(), 2);
}

TEST_F(AutomationFixture, AFailingExpectationStopsWithExitOneAndSaysWhatItSaw) {
    // The speed starts at 1.5, so the second expectation fails and the echo after it is not run.
    // The first one passes and stays in the count.
    const RunOutput run =
        Run("expect \"Game Controller/ProbeScript.count\" == 0\n"
            "expect \"Game Controller/ProbeScript.speed\" > 2\n"
            "echo not reached\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out,
                HasSubstr("PASS line 1: Game Controller/ProbeScript.count == 0 (saw 0)\n"));
    EXPECT_THAT(run.out,
                HasSubstr("FAIL line 2: Game Controller/ProbeScript.speed > 2 (saw 1.5)\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("not reached")));
    EXPECT_EQ(LastLine(run.out), "1 passed, 1 failed");
    // A failed expectation is a result and not a script error, so the error stream stays empty.
    EXPECT_EQ(run.err, "");
}

TEST_F(AutomationFixture, GetReadsEveryKindOfPath) {
    // Three different slots show that an index picks the right one, and the title holds characters
    // that have to be escaped when printed.
    Controller().slots = {4, 0, 9};
    Controller().title = "say \"hi\"\\now\n";
    struct Case {
        std::string path;
        std::string printed;
    };
    // Strings print quoted and escaped, and references print as the name of the object they lead
    // to. A slot past the end or an object that does not exist reads as null, with no error. After
    // target, a path may name a component, go straight to a field such as count, or read a
    // property of the object such as active. A dot may also be part of an object's name:
    // Sign.2.position.x is the x of the object Sign.2.
    const Case cases[] = {
        {"Game Controller/ProbeScript.flag", "false"},
        {"Game Controller/ProbeScript.count", "0"},
        {"Game Controller/ProbeScript.speed", "1.5"},
        {"Game Controller/ProbeScript.title", "\"say \\\"hi\\\"\\\\now\\n\""},
        {"Game Controller/ProbeScript.home", "(0, 0, 0)"},
        {"Game Controller/ProbeScript.tint", "(1, 0.5, 0.25, 1)"},
        {"Game Controller/ProbeScript.label", "Counter"},
        {"Game Controller/ProbeScript.label.text", "\"0/7 Notebooks\""},
        {"Game Controller/ProbeScript.target", "Doomed"},
        {"Game Controller/ProbeScript.target.ProbeScript.speed", "1.5"},
        {"Game Controller/ProbeScript.target.count", "0"},
        {"Game Controller/ProbeScript.target.active", "true"},
        {"Game Controller/ProbeScript.slots", "[4, 0, 9]"},
        {"Game Controller/ProbeScript.slots[2]", "9"},
        {"Game Controller/ProbeScript.slots[7]", "null"},
        {"Game Controller/ProbeScript.tint.g", "0.5"},
        {"Counter/Text.text", "\"0/7 Notebooks\""},
        {"Player/Camera/Text.text", "\"view\""},
        {"Player/Camera.position", "(0, 5, 0)"},
        {"Player/Camera.position.y", "5"},
        {"Player.tag", "\"Player\""},
        {"Counter/Text.enabled", "true"},
        {"Player", "Player"},
        {"Notebook/ProbeScript.count", "3"},
        {"Notebook.position", "(5, 0, 0)"},
        {"Nobody.active", "null"},
        {"Sign.2", "Sign.2"},
        {"Sign.2.position.x", "3"},
        {"Sign.2/Text.text", "\"exit\""},
        {"Player/Lens/Text.text", "null"},
        {"time.timeScale", "1"},
        {"time.frameCount", "0"},
        {"time.time", "0"},
        {"scene.name", "\"T\""},
        {"prefs.CurrentMode", "\"story\""},
        {"prefs.HighBooks", "3"},
        {"prefs.Missing", "null"},
    };
    for (const Case& c : cases) {
        // The quotes keep a path with spaces together as one argument; the printed line shows the
        // path without them.
        const RunOutput run = Run("get \"" + c.path + "\"\n");
        EXPECT_EQ(run.exitCode, 0) << c.path << ": " << run.err;
        EXPECT_EQ(run.out, c.path + " = " + c.printed + "\n0 passed, 0 failed\n");
    }
}

/// A printed value as a script argument: quoted strings are typed as they are, and
/// everything else is quoted when it holds spaces.
std::string TypedBack(const std::string& printed) {
    // For example, -12 goes back bare, (4, 5, 6) gets quotes so that it stays one argument, and a
    // printed string keeps the quotes and escapes it already has.
    if (printed.starts_with('"') || printed.find(' ') == std::string::npos) return printed;
    return "\"" + printed + "\"";
}

TEST_F(AutomationFixture, SetWritesEveryKindAndWhatGetPrintsTypesBack) {
    struct Case {
        std::string path;
        std::string value;
        std::string printed;
        std::string read;  // the path read back, when not the one set
    };
    // A whole number may be typed as 3.0, and a vector as one quoted argument or as separate
    // numbers. Large floats print rounded, so 123456789 comes back as 1.234568E+08, and small ones
    // switch to an exponent between 0.00001 and 1E-06. Setting one part leaves the others alone:
    // home.y = -1 turns (0, 0, 0) into (0, -1, 0). Counter stays inactive after its own case, so
    // the later Counter/Text.enabled case also works through an inactive object.
    const Case cases[] = {
        {"Game Controller/ProbeScript.flag", "true", "true", ""},
        {"Game Controller/ProbeScript.count", "-12", "-12", ""},
        {"Game Controller/ProbeScript.count", "3.0", "3", ""},
        {"Game Controller/ProbeScript.speed", "1E-05", "0.00001", ""},
        {"Game Controller/ProbeScript.speed", "1E-06", "1E-06", ""},
        {"Game Controller/ProbeScript.speed", "0.1", "0.1", ""},
        {"Game Controller/ProbeScript.speed", "123456789", "1.234568E+08", ""},
        {"Game Controller/ProbeScript.title", "\"two words \\\"quoted\\\"\"",
         "\"two words \\\"quoted\\\"\"", ""},
        {"Game Controller/ProbeScript.home", "\"(1.5, -2, 1E+07)\"", "(1.5, -2, 1E+07)", ""},
        {"Game Controller/ProbeScript.home", "4 5 6", "(4, 5, 6)", ""},
        {"Game Controller/ProbeScript.home.y", "-1", "(0, -1, 0)",
         "Game Controller/ProbeScript.home"},
        {"Game Controller/ProbeScript.tint", "\"(0, 0, 0, 0.5)\"", "(0, 0, 0, 0.5)", ""},
        {"Game Controller/ProbeScript.target", "Player", "Player", ""},
        {"Game Controller/ProbeScript.label", "null", "null", ""},
        {"Game Controller/ProbeScript.slots", "\"[1, 2]\"", "[1, 2]", ""},
        {"Game Controller/ProbeScript.slots[1]", "7", "[0, 7, 0]",
         "Game Controller/ProbeScript.slots"},
        {"Counter/Text.text", "\"\"", "\"\"", ""},
        {"Counter.active", "false", "false", ""},
        {"Player.position", "\"(1, 2, 3)\"", "(1, 2, 3)", ""},
        {"Counter/Text.enabled", "false", "false", ""},
        {"Player.euler", "\"(0, 90, 0)\"", "(0, 90, 0)", ""},
        {"time.timeScale", "0", "0", ""},
        {"prefs.HighBooks", "9", "9", ""},
        {"prefs.NewKey", "0.5", "0.5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.value);
        // When a case sets one part of a value, the whole value is read, so the untouched parts
        // are checked too.
        const std::string read = c.read.empty() ? c.path : c.read;
        const std::string readBack = "\nget \"" + read + "\"\n";
        const RunOutput set = Run("set \"" + c.path + "\" " + c.value + readBack);
        ASSERT_EQ(set.exitCode, 0) << set.err;
        EXPECT_EQ(set.out, read + " = " + c.printed + "\n0 passed, 0 failed\n");

        // Typing the printed text back must print the same text again. For a rounded float this
        // compares the rounded form, 1.234568E+08, and not the digits first typed.
        const RunOutput again = Run("set \"" + read + "\" " + TypedBack(c.printed) + readBack);
        EXPECT_EQ(again.out, set.out) << again.err;
        // The cases share one game, so these two go back to their starting values. The home.y and
        // slots[1] cases expect zeros around the part they set, but the cases just before them
        // leave (4, 5, 6) and [1, 2] behind.
        Controller().home = engine::Vec3{0.0f};
        Controller().slots = {0, 0, 0};
    }
}

TEST_F(AutomationFixture, CallRunsOperationsWithNumberStringBoolAndVectorArguments) {
    // Adding 2 and then 3 leaves count at 5. The "12" reaches Rename as text although it looks
    // like a number, and the last call follows target to another object, Doomed, whose fields are
    // checked separately below.
    const RunOutput run =
        Run("call \"Game Controller/ProbeScript.Add\" 2\n"
            "call \"Game Controller/ProbeScript.Add\" 3\n"
            "call \"Game Controller/ProbeScript.Twice\" 1.25\n"
            "call \"Game Controller/ProbeScript.Rename\" \"12\"\n"
            "call \"Game Controller/ProbeScript.target.Hear\" \"(1, 2, 3)\" 7\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Twice returns a value, 2 * 1.25 = 2.5, and so prints a line; the operations that return
    // nothing print nothing.
    EXPECT_EQ(run.out, "Game Controller/ProbeScript.Twice = 2.5\n0 passed, 0 failed\n");
    EXPECT_EQ(Controller().count, 5);
    EXPECT_EQ(Controller().title, "12");
    const auto& doomed = *ctx.world.Find("Doomed")->GetComponent<ProbeScript>();
    EXPECT_EQ(doomed.home, engine::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(doomed.count, 7);
}

TEST_F(AutomationFixture, APathIntoADestroyedObjectReadsNullAndItsExpectationFailsWithOne) {
    const RunOutput before =
        Run("call Doomed/ProbeScript.DestroySelf\nget \"Game Controller/ProbeScript.target\"\n");
    // Destroy waits for the end of the frame.
    EXPECT_THAT(before.out, HasSubstr("target = Doomed\n"));

    const RunOutput after =
        Run("frames 1\n"
            "get \"Game Controller/ProbeScript.target\"\n"
            "get \"Game Controller/ProbeScript.target.count\"\n"
            "get Doomed/ProbeScript.count\n"
            "expect \"Game Controller/ProbeScript.target\" == null\n"
            "expect \"Game Controller/ProbeScript.target.count\" == 0\n");
    EXPECT_EQ(after.exitCode, 1) << after.err;
    EXPECT_THAT(after.out, HasSubstr("Game Controller/ProbeScript.target = null\n"));
    EXPECT_THAT(after.out, HasSubstr("Game Controller/ProbeScript.target.count = null\n"));
    EXPECT_THAT(after.out, HasSubstr("Doomed/ProbeScript.count = null\n"));
    EXPECT_THAT(after.out,
                HasSubstr("PASS line 5: Game Controller/ProbeScript.target == null (saw null)"));
    // The message names the link that was null, target, so the reader need not guess which part of
    // the path broke.
    EXPECT_THAT(after.out,
                HasSubstr("FAIL line 6: Game Controller/ProbeScript.target.count == 0 (saw null: "
                          "Game Controller/ProbeScript.target is null)"));
    EXPECT_EQ(LastLine(after.out), "1 passed, 1 failed");
}

TEST_F(AutomationFixture, WaitRunsRoundedFramesAndTheRunEndsAtItsLimitOrWhenTheGameQuits) {
    // At this step, wait 0.5 is 0.5 / 0.02 = 25 frames, and frames 3 brings the count to 28. The
    // component's own updates counter must agree with it.
    settings.dt = 0.02;
    RunOutput run =
        Run("wait 0.5\nexpect time.frameCount == 25\nframes 3\nexpect \"Game "
            "Controller/ProbeScript.updates\" == 28\n");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(LastLine(run.out), "2 passed, 0 failed");

    // The limit counts the frames of one run and not the game's total. At 0.02 seconds a frame,
    // wait 100 asks for 5000 frames but gets 40, which leaves the game at 28 + 40 = 68. Reaching
    // the limit is a normal end, so the exit code is 0.
    settings.frameLimit = 40;
    run = Run("wait 100\necho not reached\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, Not(HasSubstr("not reached")));
    EXPECT_EQ(ctx.time.frameCount(), 28 + 40);

    // With a limit, a script that ends early runs on to it; one that reaches it exactly still
    // checks what follows.
    run = Run("echo short\n");
    // The script asked for no frames, so all 40 come from running on to the limit: 68 + 40 = 108.
    EXPECT_EQ(ctx.time.frameCount(), 28 + 80);
    // From 108, these 40 frames reach the limit at 148. The expectation needs no further frame and
    // is still checked; frames 1 does need one, so the run ends there.
    run = Run("frames 40\nexpect time.frameCount == 148\nframes 1\necho not reached\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(LastLine(run.out), "1 passed, 0 failed");
    EXPECT_THAT(run.out, Not(HasSubstr("not reached")));

    // Takes the limit away, so that the quit request alone can end the next run.
    settings.frameLimit.reset();
    ctx.scenes.Quit();
    run = Run("frames 5\necho not reached\n");
    EXPECT_EQ(run.exitCode, 0);
    // One of the five frames runs before the quit request ends the run, and the rest of the script
    // is dropped.
    EXPECT_EQ(ctx.time.frameCount(), 148 + 1);
    EXPECT_EQ(run.out, "0 passed, 0 failed\n");

    // The arguments of echo are joined with single spaces, so the two spaces before c become one.
    // The quit command ends the script without an error, and the summary still follows.
    EXPECT_EQ(Run("echo a b  c\nquit\necho not reached\n").out, "a b c\n0 passed, 0 failed\n");
}

TEST_F(AutomationFixture, HostCommandsReachTheHostWithTheirArguments) {
    const RunOutput run = Run(
        "press Fire1\nhold Run\naxis Forward -0.5\ntype \"42 a\"\nwarp 1 2.5 -3\nface Notebook\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The host gets parsed arguments and not the raw line: type has lost its quotes, and the three
    // numbers of warp arrive as one vector.
    EXPECT_EQ(host.calls,
              (std::vector<std::string>{"press Fire1", "hold Run", "axis Forward -0.5", "type 42 a",
                                        "warp (1, 2.5, -3)", "face Notebook"}));
    EXPECT_EQ(run.out, "the centre ray hits Wall\n0 passed, 0 failed\n");
    // None of these commands lets time pass; a script needs frames or wait for that.
    EXPECT_EQ(ctx.time.frameCount(), 0);
}

TEST_F(AutomationFixture, TheConsoleRunsLinesButNotWaitOrFramesAndGoesOnAfterAnError) {
    std::ostringstream out;
    std::ostringstream err;
    // One runner takes all the lines, as in a console session. The number passed with a line is
    // the one its errors report, and true marks it as a console line, where wait and frames are
    // refused.
    engine::ScriptRunner console(ctx, host, settings, out, err);
    using Status = engine::ScriptRunner::Status;
    EXPECT_EQ(console.ExecuteLine("wait 1", 1, true), Status::Error);
    EXPECT_EQ(console.ExecuteLine("frames 1", 2, true), Status::Error);
    EXPECT_EQ(console.ExecuteLine("get \"Game Controller/ProbeScript.nope\"", 3, true),
              Status::Error);
    // A line with nothing but a comment is accepted and does nothing.
    EXPECT_EQ(console.ExecuteLine("  # nothing", 4, true), Status::Continue);
    EXPECT_EQ(console.ExecuteLine("set Counter/Text.text \"1/7\"", 5, true), Status::Continue);
    EXPECT_EQ(console.ExecuteLine("get Counter/Text.text", 6, true), Status::Continue);
    // The set prints nothing, and the get sees the new text at once, though no frame has run. The
    // earlier errors went to the other stream and did not stop these lines from working.
    EXPECT_EQ(out.str(), "Counter/Text.text = \"1/7\"\n");
    EXPECT_THAT(err.str(),
                HasSubstr("line 1: wait: the console takes every command but wait and frames"));
    EXPECT_THAT(err.str(), HasSubstr("line 3: get: ProbeScript has no field \"nope\""));
    EXPECT_EQ(ctx.time.frameCount(), 0);
}

TEST_F(AutomationFixture, AScriptFileThatCannotBeReadSaysWhy) {
    // FromFile returns either a reader or a string with the reason, so an unreadable file is
    // reported before there is anything to run.
    auto reader = engine::ScriptReader::FromFile("/nonexistent-dir/run.script");
    ASSERT_TRUE(std::holds_alternative<std::string>(reader));
    EXPECT_THAT(std::get<std::string>(reader),
                HasSubstr("cannot read the script \"/nonexistent-dir/run.script\""));
}

TEST_F(AutomationFixture, SceneLoadsAtOnce) {
    // With no frames command in between, the new scene's name and its object Elsewhere must be
    // there for the very next commands. Player was in the scene that has been replaced, so it now
    // reads as null.
    const RunOutput run = Run(
        "scene Other\nexpect scene.name == Other\nexpect Elsewhere.active == true\nget Player\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("Player = null\n"));
}

}  // namespace
}  // namespace automation_test
