/*
 * Compares the stored display settings and the window with remembered copies on each poll, and
 * passes on only what differs. The copies tell which side moved, so a setting can drive the window
 * and a window toggle can be stored without one echoing the other. Interface scale stays out of
 * the poll.
 */
#include "engine/app/DisplaySettingsSync.h"

#include "engine/app/Window.h"
#include "engine/input/TouchControls.h"
#include "engine/prefs/DisplaySettings.h"
#include "engine/render/FrameSettings.h"
#include "engine/ui/UiSystem.h"

namespace engine {

DisplaySettingsSync::DisplaySettingsSync(Targets targets, bool vsyncAllowed, SafeArea safe)
    : targets_(targets), vsyncAllowed_(vsyncAllowed), safe_(safe) {
    // Stored and shown modes are remembered apart: if they differ at start, neither counts as a
    // change, so the setting stays as it was.
    storedBorderless_ = DisplaySettings(targets_.settings).borderless();
    if (targets_.window != nullptr) shownFullscreen_ = targets_.window->fullscreen();
    SyncInterface();
    SyncVsync();
}

void DisplaySettingsSync::PollInput() {
    SyncWindowMode();
    SyncVsync();
}

void DisplaySettingsSync::SyncInterface() {
    const float scale = DisplaySettings(targets_.settings).interfaceScale();
    targets_.ui.SetSafeArea(safe_);
    targets_.ui.SetInterfaceScale(scale);
    targets_.touch.SetScreenFrame(safe_, scale);
}

void DisplaySettingsSync::SetSafeArea(SafeArea safe) {
    if (safe == safe_) return;
    safe_ = safe;
    targets_.ui.SetSafeArea(safe_);
    targets_.touch.SetScreenFrame(safe_, targets_.ui.interfaceScale());
}

void DisplaySettingsSync::SyncWindowMode() {
    Window* window = targets_.window;
    if (window == nullptr) return;
    const bool stored = DisplaySettings(targets_.settings).borderless();
    // Checked first, so the setting wins if both sides changed since the last poll.
    if (stored != storedBorderless_) {
        // The options screen changed it.
        storedBorderless_ = stored;
        window->SetFullscreen(stored);
        // Read back, so a mode the window did not take is not mistaken for a key toggle.
        shownFullscreen_ = window->fullscreen();
    } else if (window->fullscreen() != shownFullscreen_) {
        // F11 or Alt+Enter.
        shownFullscreen_ = window->fullscreen();
        storedBorderless_ = shownFullscreen_;
        DisplaySettings::StoreBorderless(targets_.settings, shownFullscreen_);
    }
}

void DisplaySettingsSync::SyncVsync() {
    if (targets_.frame == nullptr) return;
    const bool wanted = vsyncAllowed_ && DisplaySettings(targets_.settings).vsync();
    // Only a change is written, so a scene that sets its own pacing keeps it until then.
    if (vsync_ == wanted) return;
    // Empty until the first call, which therefore writes even when the result is false.
    vsync_ = wanted;
    targets_.frame->vSyncCount = wanted ? 1 : 0;
}

}  // namespace engine
