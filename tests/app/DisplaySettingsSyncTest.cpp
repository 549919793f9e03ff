#include <gtest/gtest.h>

#include <optional>

#include "engine/app/DisplaySettingsSync.h"
#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/prefs/DisplaySettings.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/render/FrameSettings.h"
#include "engine/services/NullServices.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

/// A headless game with the sync first in its frame, as the app runs it; no window.
struct SyncedGame {
    explicit SyncedGame(bool vsyncAllowed, SafeArea safe = {}) {
        ctx.scenes.Register("Room", [](Context&) {});
        sync.emplace(
            DisplaySettingsSync::Targets{settings, ui, input.touchControls(), nullptr, &frame},
            vsyncAllowed, safe);
        ctx.systems = {&*sync, &input, &ui};
    }
    void Frame() { RunFrame(ctx, 1.0 / 60.0); }

    Context ctx;
    NullServices ctxServices{ctx};
    SettingsStore settings{"", ctx.log};
    Input input{ctx};
    UiSystem ui{ctx};
    FrameSettings frame;
    std::optional<DisplaySettingsSync> sync;
};

TEST(DisplaySettingsSync, TheVerticalSyncFollowsTheSettingUnlessTheCommandLineForbidsIt) {
    SyncedGame game(true);
    EXPECT_EQ(game.frame.vSyncCount, 1);
    game.settings.SetInt(DisplaySettings::kVSync, 0);
    game.Frame();
    EXPECT_EQ(game.frame.vSyncCount, 0) << "an options change shows at once";
    // A scene that sets its own pacing keeps it until the player changes the setting again.
    game.frame.vSyncCount = 1;
    game.Frame();
    EXPECT_EQ(game.frame.vSyncCount, 1);

    SyncedGame noVsync(false);
    noVsync.settings.SetInt(DisplaySettings::kVSync, 1);
    noVsync.Frame();
    EXPECT_EQ(noVsync.frame.vSyncCount, 0) << "--no-vsync wins for the run";
}

TEST(DisplaySettingsSync, TheInterfaceScaleChangesWithTheNextSceneAndTheSafeAreaHolds) {
    const SafeArea notch{90.0f, 0.0f, 0.0f, 0.0f};
    SyncedGame game(true, notch);
    game.settings.SetFloat(DisplaySettings::kInterfaceScale, 0.8f);
    game.Frame();
    EXPECT_EQ(game.ui.interfaceScale(), 1.0f) << "not under the player's finger";
    EXPECT_EQ(game.ui.safeArea(), notch);
    game.ctx.scenes.LoadScene("Room");
    game.Frame();
    EXPECT_FLOAT_EQ(game.ui.interfaceScale(), 0.8f);
    EXPECT_EQ(game.ui.safeArea(), notch);
}

}  // namespace
}  // namespace engine
