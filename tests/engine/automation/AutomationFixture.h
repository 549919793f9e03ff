/*
 * Provides the world and the runner that script tests share. The constructor registers and loads
 * scene T, fills the prefs and points the settings at them; Run then feeds a script to a new
 * ScriptRunner and returns its exit code and both output streams. Context, host and prefs belong
 * to the fixture, so what one Run changes is seen by the next within the same test.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "FakeHost.h"
#include "FakePrefs.h"
#include "ProbeScript.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/services/NullServices.h"

namespace automation_test {

struct RunOutput {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// A small school: a controller with a label and a target, a player with a camera child, three
/// notebooks of one name (one inactive and near, two active at different distances), an
/// object that can destroy itself, and one with a dot in its name.
class AutomationFixture : public ::testing::Test {
public:
    AutomationFixture() {
        ctx.scenes.Register("T", [](engine::Context& c) { Build(c); });
        ctx.scenes.Register("Other", [](engine::Context& c) { c.world.CreateObject("Elsewhere"); });
        ctx.scenes.LoadNow("T");
        prefs.values["CurrentMode"] = std::string("story");
        prefs.values["HighBooks"] = 3;
        settings.prefs = &prefs;
        settings.playerName = "Player";
    }

    // Public and static so that tests which own their context can build the same scene.
    static void Build(engine::Context& c) {
        auto& counter = c.world.CreateObject("Counter");
        auto& label = counter.AddComponent<TextLabel>();
        label.text = "0/7 Notebooks";
        auto& player = c.world.CreateObject("Player");
        player.tag = "Player";
        auto& camera = c.world.CreateObject("Camera");
        camera.transform().SetParent(&player.transform());
        // The offset is relative to the player, so the camera's world position differs from its
        // local one as soon as the player moves.
        camera.transform().SetLocalPosition({0.0f, 5.0f, 0.0f});
        camera.AddComponent<TextLabel>().text = "view";
        auto& doomed = c.world.CreateObject("Doomed");
        doomed.AddComponent<ProbeScript>();
        auto& controller = c.world.CreateObject("Game Controller");
        auto& probe = controller.AddComponent<ProbeScript>();
        probe.label = &label;
        probe.target = &doomed;
        auto& sign = c.world.CreateObject("Sign.2");
        sign.transform().SetPosition({3.0f, 0.0f, 0.0f});
        sign.AddComponent<TextLabel>().text = "exit";
        const float places[] = {1.0f, 20.0f, 5.0f};
        // The notebooks get x = 1, 20, 5 and count = 1, 2, 3. The first is switched off, so the
        // nearest active one to the origin is the third, which is neither the first created nor
        // the nearest overall.
        for (int i = 0; i < 3; ++i) {
            auto& notebook = c.world.CreateObject("Notebook");
            notebook.transform().SetPosition({places[i], 0.0f, 0.0f});
            notebook.AddComponent<ProbeScript>().count = i + 1;
            if (i == 0) notebook.SetActive(false);
        }
    }

protected:
    RunOutput Run(const std::string& script, bool lineByLine = false) {
        std::istringstream in(script);
        engine::ScriptReader reader =
            lineByLine ? engine::ScriptReader::LineByLine(in) : engine::ScriptReader::Whole(in);
        std::ostringstream out;
        std::ostringstream err;
        engine::ScriptRunner runner(ctx, host, settings, out, err);
        RunOutput result;
        result.exitCode = runner.Run(&reader);
        result.out = out.str();
        result.err = err.str();
        return result;
    }

    // Needs scene T loaded with its controller in place, since the results of Find and
    // GetComponent are dereferenced directly.
    ProbeScript& Controller() {
        return *ctx.world.Find("Game Controller")->GetComponent<ProbeScript>();
    }

    // A fixed seed makes random results repeat from run to run.
    engine::Context ctx{7};
    engine::NullServices ctxServices{ctx};
    FakeHost host;
    FakePrefs prefs;
    engine::RunSettings settings;
};

/// The last line of a run's output.
inline std::string LastLine(const std::string& text) {
    // Trailing newlines go first, or the last line would come out empty: "a\nb\n\n" gives "b".
    // Text without a newline is returned whole.
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
    const std::size_t newline = trimmed.rfind('\n');
    return newline == std::string::npos ? trimmed : trimmed.substr(newline + 1);
}

}  // namespace automation_test
