/*
 * Runs the Controls screen: rows that rebind a control, and options that are stored as they
 * change. Choose starts a wait on one row, Update then passes each frame to Capture, and the first
 * usable press is bound, stored and applied before StopWaiting ends the wait. While waiting, the
 * menu's way back is taken away, and it returns only on a later frame so that the ending press
 * cannot also leave the screen. Row texts and conflicts are read from the input's live bindings,
 * so Apply must run before they are shown.
 */
#include "game/menus/ControlsMenu.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/input/Input.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/ControlSettings.h"
#include "game/menus/MenuController.h"

namespace game {

namespace {

/// A row that shares a source with another: warm chalk, readable on the board.
constexpr engine::Vec4 kConflict{1.0f, 0.62f, 0.45f, 1.0f};

const auto& Controls() {
    return ControlSettings::kRemappable;
}

int RowCount() {
    return static_cast<int>(Controls().size());
}

// These two sources end a wait without binding, so neither can be given to a control from this
// screen.
bool Cancels(const engine::InputSource& source) {
    return source == engine::InputSource::OfKey(engine::Key::Escape) ||
           source == engine::InputSource::OfPad(engine::GamepadButton::Back);
}

// Keyboard and mouse count as one device here, and everything else as the other.
bool SameDevice(const engine::InputSource& a, const engine::InputSource& b) {
    return a.onKeyboardOrMouse() == b.onKeyboardOrMouse();
}

}  // namespace

void ControlsMenu::Inspect(engine::Inspector& in) {
    in.Field("rows", rows);
    in.Field("status", status);
    in.Field("runToggle", runToggle);
    in.Field("lookBehindToggle", lookBehindToggle);
    in.Field("invertTurning", invertTurning);
    in.Field("stickSensitivity", stickSensitivity);
    in.Field("touchSensitivity", touchSensitivity);
    in.Field("deadZone", deadZone);
    in.Field("rumbleStrength", rumbleStrength);
    in.Field("menu", menu);
    in.Field("waiting", waiting);
    in.Operation("Choose", this, &ControlsMenu::Choose);
    in.Operation("ResetToDefaults", this, &ControlsMenu::ResetToDefaults);
}

void ControlsMenu::Start() {
    // Taken before the first ShowRows, which may paint this row in the conflict colour.
    if (!rows.empty() && rows.front()) rowColour_ = rows.front()->color;
    LoadOptions();
    ShowRows();
}

// Fills the widgets without notifying their listeners, as nothing has been changed by the player
// yet. `loaded_` then lets StoreOptions run; before that the widgets' initial values would be
// taken for the player's choices.
void ControlsMenu::LoadOptions() {
    const ControlSettings settings(*context().settings);
    if (runToggle) runToggle->SetIsOnWithoutNotify(settings.runToggle());
    if (lookBehindToggle) lookBehindToggle->SetIsOnWithoutNotify(settings.lookBehindToggle());
    if (invertTurning) invertTurning->SetIsOnWithoutNotify(settings.invertTurning());
    if (stickSensitivity) stickSensitivity->SetValueWithoutNotify(settings.stickSensitivity());
    if (touchSensitivity) touchSensitivity->SetValueWithoutNotify(settings.touchSensitivity());
    if (deadZone) deadZone->SetValueWithoutNotify(settings.stickDeadZone());
    if (rumbleStrength) rumbleStrength->SetValueWithoutNotify(settings.rumbleStrength());
    loaded_ = true;
}

void ControlsMenu::Update() {
    const engine::Input& input = *context().input;
    // The flag lasts through the frame of the left button's release, when the click arrives, and
    // is dropped after it. A wait ended by another mouse button loses it at the next Update, so a
    // later real click is not eaten.
    if (swallowClick_ && !input.GetMouseButton(0) && !input.GetMouseButtonUp(0))
        swallowClick_ = false;
    // Options are not stored during a wait; they are compared again once it is over.
    if (waiting >= 0) {
        Capture();
        return;
    }
    // The frame after the wait, unless Cancel went down in it: the press that ended the wait
    // has been read by everyone by then.
    if (restoreBack_ && !input.GetButtonDown("Cancel")) {
        restoreBack_ = false;
        if (menu) menu->back = back_.get();
        Reselect();
    }
    StoreOptions();
}

void ControlsMenu::OnDisable() {
    if (waiting < 0) return;
    // Left while waiting (the Back entry): the way back is the screen's again at once.
    waiting = -1;
    restoreBack_ = false;
    if (menu) menu->back = back_.get();
    if (status) status->text.clear();
    ShowRows();
}

// Starts waiting for a new source for `row`. Does nothing for a row out of range, during a wait,
// or in the frame in which one ended.
void ControlsMenu::Choose(int row) {
    if (row < 0 || row >= RowCount()) return;
    // The press that ended a wait may choose the row again later in its frame (the pad's A
    // is the menus' Submit too).
    if (waiting >= 0 || context().time.frameCount() == stoppedFrame_) return;
    // This click is the tail of the mouse press that was just bound, so it is used up here instead
    // of starting another wait.
    if (swallowClick_) {
        swallowClick_ = false;
        return;
    }
    waiting = row;
    armed_ = false;
    // Remembered so that Reselect can return the selection to this entry after the wait.
    chosen_ = context().ui->eventSystem().selected();
    // Escape and the pad's Back cancel the wait here, not the screen.
    if (menu && !restoreBack_) back_ = menu->back;
    if (menu) menu->back = nullptr;
    // If the last wait had not yet given the way back, `menu->back` was still null, so the older
    // `back_` was kept above; this wait now owns restoring it.
    restoreBack_ = false;
    if (status) status->text = std::string(kWaiting);
    ShowRows();
}

// Called when the wait stops and again when the way back returns, so the selection ends on the
// chosen entry even if it moved in between.
void ControlsMenu::Reselect() {
    if (chosen_) context().ui->eventSystem().SetSelected(chosen_.get());
}

bool ControlsMenu::TouchBegan() const {
    const engine::Input& input = *context().input;
    for (int i = 0; i < input.touchCount(); ++i)
        if (input.GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

void ControlsMenu::Capture() {
    // The first call after Choose only arms the capture, so the press that chose the row is not
    // taken as its new source.
    if (!std::exchange(armed_, true)) return;
    // Touches bind nothing: a tap is how a touch screen cancels.
    if (TouchBegan()) {
        StopWaiting("");
        return;
    }
    const auto source = context().input->SourceWentDown();
    if (!source) return;
    const int row = waiting;
    if (Cancels(*source)) {
        StopWaiting("");
        return;
    }
    // Bind comes before Conflicts, which reads the bindings as they are after the change.
    Bind(row, *source);
    StopWaiting(Conflicts(row));
    if (source->device == engine::InputSource::Device::Mouse) swallowClick_ = true;
}

// Ends the wait with `message` in the status line, empty after a cancel or a binding without
// conflicts. The way back is only marked for restoring here; Update does it.
void ControlsMenu::StopWaiting(const std::string& message) {
    waiting = -1;
    restoreBack_ = true;
    stoppedFrame_ = context().time.frameCount();
    Reselect();
    if (status) status->text = message;
    ShowRows();
}

// Replaces the row's sources on the new source's device and keeps those on the other. With "key:g
// mouse:left pad:a" bound, pressing H leaves "key:h pad:a": G and the mouse button both go, as
// they share a device.
void ControlsMenu::Bind(int row, const engine::InputSource& source) {
    const engine::Input& input = *context().input;
    const std::string target = Controls()[static_cast<std::size_t>(row)].target;
    const auto* bound = engine::BoundSources(input.bindings(), target);
    std::vector<engine::InputSource> sources;
    if (bound != nullptr)
        std::copy_if(bound->begin(), bound->end(), std::back_inserter(sources),
                     [&](const engine::InputSource& s) { return !SameDevice(s, source); });
    // The new one first: it is what the row shows first.
    sources.insert(sources.begin(), source);
    // Compared with the default bindings, not the current ones, so choosing the game's own sources
    // again removes the stored entry.
    ControlSettings(*context().settings).SetBinding(target, sources, input.defaultBindings());
    Apply();
}

void ControlsMenu::ResetToDefaults() {
    // Stopped first, because StopWaiting writes the status line and would otherwise wipe the
    // message set at the end.
    if (waiting >= 0) StopWaiting("");
    ControlSettings(*context().settings).ResetBindings();
    Apply();
    ShowRows();
    if (status) status->text = "Every control is back to the game's own";
}

// Compares each widget with its stored setting every frame and writes only those that differ, so
// an untouched screen stores nothing. All changes of one frame share a single Apply. Unset widgets
// are skipped.
void ControlsMenu::StoreOptions() {
    if (!loaded_) return;
    engine::SettingsStore& store = *context().settings;
    const ControlSettings settings(store);
    bool changed = false;
    const auto flag = [&](const engine::Ref<engine::Toggle>& toggle, const char* key, bool now) {
        if (!toggle || toggle->isOn() == now) return;
        store.SetInt(key, toggle->isOn() ? 1 : 0);
        changed = true;
    };
    const auto number = [&](const engine::Ref<engine::Slider>& slider, const char* key, float now) {
        if (!slider || slider->value() == now) return;
        store.SetFloat(key, slider->value());
        changed = true;
    };
    flag(runToggle, ControlSettings::kRunToggle, settings.runToggle());
    flag(lookBehindToggle, ControlSettings::kLookBehindToggle, settings.lookBehindToggle());
    flag(invertTurning, ControlSettings::kInvertTurning, settings.invertTurning());
    number(stickSensitivity, ControlSettings::kStickSensitivity, settings.stickSensitivity());
    number(touchSensitivity, ControlSettings::kTouchSensitivity, settings.touchSensitivity());
    number(deadZone, ControlSettings::kStickDeadZone, settings.stickDeadZone());
    number(rumbleStrength, ControlSettings::kRumbleStrength, settings.rumbleStrength());
    if (changed) Apply();
}

void ControlsMenu::Apply() {
    // No log is passed, so unusable stored bindings give no warnings from this screen.
    ControlSettings(*context().settings).Apply(*context().input, nullptr);
}

std::string ControlsMenu::RowText(int row) const {
    const RemappableControl& control = Controls()[static_cast<std::size_t>(row)];
    std::string text = std::string(control.label) + ":";
    const auto* bound = engine::BoundSources(context().input->bindings(), control.target);
    if (bound == nullptr || bound->empty()) return text + " nothing";
    for (std::size_t i = 0; i < bound->size(); ++i)
        text += (i == 0 ? " " : ", ") + (*bound)[i].Label();
    return text;
}

// Names each source of `row` that another listed control also holds, joined by "; ", or returns an
// empty string. Sharing is reported, not prevented: both controls keep the source.
std::string ControlsMenu::Conflicts(int row) const {
    const engine::InputBindings& bindings = context().input->bindings();
    const auto* mine =
        engine::BoundSources(bindings, Controls()[static_cast<std::size_t>(row)].target);
    if (mine == nullptr) return {};
    std::string found;
    for (int other = 0; other < RowCount(); ++other) {
        if (other == row) continue;
        const RemappableControl& control = Controls()[static_cast<std::size_t>(other)];
        const auto* theirs = engine::BoundSources(bindings, control.target);
        if (theirs == nullptr) continue;
        for (const engine::InputSource& source : *mine)
            if (std::find(theirs->begin(), theirs->end(), source) != theirs->end())
                found +=
                    (found.empty() ? "" : "; ") + source.Label() + " also holds " + control.label;
    }
    return found;
}

void ControlsMenu::ShowRows() {
    // Row labels match the remappable controls by position, so their order must be the same;
    // surplus labels or controls are left alone.
    for (int row = 0; row < RowCount() && row < static_cast<int>(rows.size()); ++row) {
        engine::Text* text = rows[static_cast<std::size_t>(row)].get();
        if (text == nullptr) continue;
        text->text = (row == waiting ? "> " : "") + RowText(row);
        // Every row is tested again, since one new binding can create or clear a conflict on other
        // rows too.
        text->color = Conflicts(row).empty() ? rowColour_ : kConflict;
    }
}

}  // namespace game
