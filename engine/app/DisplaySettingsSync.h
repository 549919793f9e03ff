#pragma once

#include <optional>

#include "engine/core/EngineSystem.h"
#include "engine/core/SafeArea.h"

namespace engine {

class SettingsStore;
class TouchControls;
class UiSystem;
class Window;
struct FrameSettings;

/// Keeps the window, the vertical sync and the interface in step with the player's display
/// settings. An options screen's change shows at once (the window mode, the vertical sync) or
/// from the next scene (the interface scale, which must not rescale a slider under the
/// finger); a full-screen key's toggle is stored, so the next start opens the same way.
class DisplaySettingsSync : public EngineSystem {
public:
    struct Targets {
        SettingsStore& settings;
        UiSystem& ui;
        TouchControls& touch;
        /// Null in a headless run without drawing.
        Window* window = nullptr;
        /// Null without a renderer.
        FrameSettings* frame = nullptr;
    };

    /// `vsyncAllowed` false: --no-vsync, which wins over the setting for the run. `safe`: the
    /// platform's safe area [drawable px]. Applies everything at once.
    DisplaySettingsSync(Targets targets, bool vsyncAllowed, SafeArea safe);

    /// First of the frame: the window mode and the vertical sync.
    void PollInput() override;
    /// The interface scale.
    void SceneLoaded() override { SyncInterface(); }
    /// The platform's safe area changed (a phone turned): the interface follows at once, at
    /// the scale it has.
    void SetSafeArea(SafeArea safe);

private:
    void SyncInterface();
    void SyncWindowMode();
    void SyncVsync();

    Targets targets_;
    bool vsyncAllowed_;
    SafeArea safe_;
    bool storedBorderless_ = false;
    bool shownFullscreen_ = false;
    std::optional<bool> vsync_;
};

}  // namespace engine
