/*
 * Keeps an on/off state and settles each change with the toggle's group. joined_ is the group it
 * is registered with, while the public group is the one wanted; JoinGroup brings the two together.
 * Changes go through Set, which may call into the group, which in turn may switch off other
 * toggles through their own Set.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Inspector.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    if (ToggleGroup* g = joined_.get()) g->Unregister(*this);
}

void Toggle::Inspect(Inspector& in) {
    InspectSelectable(in);
    in.Computed(
        "isOn", [this] { return FieldValue{isOn_}; },
        [this](const FieldValue& v) {
            bool on = false;
            if (!FieldTraits<bool>::Set(on, v)) return false;
            SetIsOn(on);
            return true;
        });
    in.Field("graphic", graphic);
    in.Field("group", group);
    in.Field("onValueChanged", onValueChanged);
}

void Toggle::OnEnable() {
    JoinGroup();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = joined_.get()) g->Unregister(*this);
    // isOn_ is kept, and without a joined group later changes skip the group rules until the
    // toggle joins again.
    joined_ = nullptr;
}

void Toggle::UpdateVisuals() {
    Selectable::UpdateVisuals();
    if (joined_ != group.get() && isActiveAndEnabled()) JoinGroup();
    if (Graphic* g = graphic.get()) g->SetVisibility(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(Vec2 /*position*/) {
    if (IsInteractable()) Set(!isOn_, true);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = newGroup;
    if (isActiveAndEnabled()) JoinGroup();
}

void Toggle::JoinGroup() {
    if (ToggleGroup* old = joined_.get()) old->Unregister(*this);
    joined_ = group;
    if (ToggleGroup* g = joined_.get()) {
        g->Register(*this);
        // A toggle that arrives switched on wins over members already on.
        if (isOn_) g->NotifyToggleOn(*this, true);
    }
}

void Toggle::Set(bool on, bool sendCallback) {
    const bool was = isOn_;
    // Stored before the group is asked, so that AnyTogglesOn sees the new state and toggles being
    // switched off in response find this one on.
    isOn_ = on;
    ToggleGroup* g = joined_.get();
    if (g != nullptr && g->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The only toggle on in a group that needs one stays on.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(*this, sendCallback);
        }
    }
    // Compared after the group has decided, so a refused switch-off is silent. Callbacks of
    // toggles switched off by this change have already run.
    if (isOn_ != was && sendCallback) onValueChanged.Invoke(isOn_);
}

}  // namespace engine
