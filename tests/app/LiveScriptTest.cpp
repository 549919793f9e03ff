// The browser page's automation runs script lines one at a time against a game that is
// already running: each comes back as the text it printed, and frames run only when asked.
#include "engine/app/LiveScript.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/services/NullServices.h"

namespace engine {
namespace {

TEST(LiveScript, EachLineRunsOnTheRunningGameAndReturnsWhatItPrinted) {
    Context ctx;
    NullServices ctxServices{ctx};
    Input input{ctx};
    PrefsStore prefs{{}, ctx.log};
    prefs.SetInt("HighBooks", 3);
    const GameDefinition game;
    LiveScript script{ctx, input, prefs, game, 0.02};

    EXPECT_EQ(script.Run("echo ready"), "ready\n");
    EXPECT_EQ(script.Run("# a comment"), "");
    EXPECT_EQ(script.Run("frames 3"), "");
    EXPECT_EQ(ctx.time.frameCount(), 3);
    EXPECT_EQ(script.Run("wait 0.1"), "") << "five frames of the script's frame time";
    EXPECT_EQ(ctx.time.frameCount(), 8);
    EXPECT_EQ(script.Run("get prefs.HighBooks"), "prefs.HighBooks = 3\n");
    EXPECT_EQ(script.lastStatus(), ScriptRunner::Status::Continue);

    const std::string failed = script.Run("expect time.frameCount == 2");
    EXPECT_EQ(script.lastStatus(), ScriptRunner::Status::Failed);
    EXPECT_NE(failed.find("time.frameCount"), std::string::npos) << failed;
    const std::string bad = script.Run("jump 3");
    EXPECT_EQ(script.lastStatus(), ScriptRunner::Status::Error);
    EXPECT_NE(bad.find("line 7"), std::string::npos) << "lines count from the first: " << bad;
    script.Run("quit");
    EXPECT_EQ(script.lastStatus(), ScriptRunner::Status::Ended);
}

}  // namespace
}  // namespace engine
