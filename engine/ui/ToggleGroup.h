#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Toggle;

/// Toggles of one choice: turning one on turns the others off. Unless switching off is
/// allowed, one stays on: clicking the one that is on leaves it on.
class ToggleGroup : public UiComponent {
public:
    std::string_view TypeName() const override { return "ToggleGroup"; }
    void Inspect(Inspector& in) override;
    void Start() override;

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    /// The members that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    /// With switching off not allowed: the first member on stays, the others go off; with
    /// none on, the first member goes on.
    void EnsureValidState();

    // Used by Toggle.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool sendCallback);

private:
    std::vector<Toggle*> Members() const;

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
