/*
 * Checks the JSON description of a running game, first as exact text and then as the product of a
 * scripted run. The first test builds a scene, advances it one frame and writes the state to a
 * string stream; the second goes through the automation fixture's dump command and reads the
 * resulting file back.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "AutomationFixture.h"
#include "JsonChecker.h"
#include "engine/automation/StateDump.h"
#include "engine/core/FrameLoop.h"
#include "engine/services/NullServices.h"

namespace automation_test {
namespace {

TEST(StateDump, WritesTheWholeStateOfASmallScene) {
    engine::Context ctx(1);
    engine::NullServices ctxServices{ctx};
    ctx.scenes.Register("Hall", [](engine::Context& c) {
        auto& sign = c.world.CreateObject("Sign");
        sign.tag = "Notebook";
        sign.layer = 9;
        sign.transform().SetPosition({1.0f, 2.5f, -3.0f});
        sign.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
        sign.AddComponent<TextLabel>().text = "Caf\xC3\xA9 \"7\"";
        auto& shadow = c.world.CreateObject("Shadow");
        // With false the shadow keeps its local pose, which is untouched, so it lands exactly on
        // the sign. The dump therefore expects the parent's position and yaw for it, which shows
        // that world values are written.
        shadow.transform().SetParent(&sign.transform(), false);
        shadow.SetActive(false);
    });
    ctx.scenes.LoadNow("Hall");
    // Half a second passes on the unscaled clock, but the frame cap lets game time advance by
    // 0.3333 s, so the dump can tell the two clocks apart.
    engine::RunFrame(ctx, 0.5);
    // Changed after the frame, so the dump shows scale 0 beside a clock that has already moved.
    ctx.time.timeScale = 0.0f;
    FakePrefs prefs;
    prefs.values["HighBooks"] = 12;
    prefs.values["UiSize"] = 0.75f;

    std::ostringstream out;
    engine::StateDump::Write(ctx, &prefs, out);
    EXPECT_EQ(out.str(), R"({
  "scene": "Hall",
  "frame": 1,
  "time": 0.3333,
  "unscaledTime": 0.5,
  "timeScale": 0,
  "quitRequested": false,
  "prefs": {
    "HighBooks": 12,
    "UiSize": 0.75
  },
  "objects": [
    {
      "name": "Sign",
      "tag": "Notebook",
      "layer": 9,
      "active": true,
      "position": [1, 2.5, -3],
      "euler": [0, 90, 0],
      "parent": null,
      "components": [
        {
          "type": "Text",
          "enabled": true,
          "fields": {
            "text": "Caf\u00e9 \"7\""
          }
        }
      ]
    },
    {
      "name": "Shadow",
      "tag": "Untagged",
      "layer": 0,
      "active": false,
      "position": [1, 2.5, -3],
      "euler": [0, 90, 0],
      "parent": "Sign",
      "components": []
    }
  ]
}
)");
}

TEST_F(AutomationFixture, TheDumpCommandWritesValidJsonOfEveryFieldKind) {
    // JSON has no NaN, so the field has to come out as null for the text to stay valid.
    Controller().speed = std::numeric_limits<float>::quiet_NaN();
    Controller().title = std::string("ctl\x01\t\xFF", 6);
    const std::string file = ::testing::TempDir() + "automation_dump.json";
    const RunOutput run =
        Run("call Doomed/ProbeScript.DestroySelf\nframes 1\ndump \"" + file + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::ifstream in(file, std::ios::binary);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(file.c_str());
    EXPECT_TRUE(JsonChecker::Valid(json)) << json;
    // The trailing comma in these patterns pins the end of the value as well as its start: a
    // longer number or a missing separator would not match.
    EXPECT_THAT(json, ::testing::HasSubstr("\"speed\": null,"));
    EXPECT_THAT(json, ::testing::HasSubstr("\"title\": \"ctl\\u0001\\t\\ufffd\","));
    EXPECT_THAT(json, ::testing::HasSubstr("\"target\": null,"));
    EXPECT_THAT(json, ::testing::HasSubstr("\"label\": \"Counter\","));
    EXPECT_THAT(json, ::testing::HasSubstr("\"tint\": [1, 0.5, 0.25, 1],"));
    EXPECT_THAT(json, ::testing::HasSubstr("\"CurrentMode\": \"story\""));
    // Searches the whole text, so a leftover reference that still printed the destroyed object's
    // name would fail too.
    EXPECT_THAT(json, ::testing::Not(::testing::HasSubstr("Doomed")));
}

}  // namespace
}  // namespace automation_test
