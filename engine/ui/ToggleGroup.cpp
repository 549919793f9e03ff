/*
 * Keeps references to toggles in joining order and enforces one choice among them. The on/off
 * state stays in the toggles: the group changes it through their setters, which call back into
 * AnyTogglesOn. Toggles register themselves, and Start settles the initial state.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Inspector.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Inspect(Inspector& in) {
    in.Field("allowSwitchOff", allowSwitchOff);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

// Builds a fresh list without toggles that are gone, so callbacks that join or leave do not
// disturb a walk over it.
std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& t : toggles_) {
        if (Toggle* p = t.get()) out.push_back(p);
    }
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Members();
    std::erase_if(on, [](Toggle* t) { return !t->isOn(); });
    return on;
}

void ToggleGroup::EnsureValidState() {
    const std::vector<Toggle*> members = Members();
    if (allowSwitchOff || members.empty()) return;
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.empty()) {
        members.front()->SetIsOn(true);
    } else if (on.size() > 1) {
        NotifyToggleOn(*on.front(), true);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::none_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<Toggle>& t) { return t == &toggle; })) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also drops references whose toggle no longer exists.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

// The given toggle must already be on: when switching off is not allowed, the last other member
// would otherwise refuse to go off.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    for (Toggle* t : Members()) {
        if (t == &toggle || !t->isOn()) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

}  // namespace engine
