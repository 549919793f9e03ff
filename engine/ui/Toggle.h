#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

/// An on/off switch; a click flips it. In a group, turning it on turns the others off.
class Toggle : public Selectable {
public:
    ~Toggle() override;

    std::string_view TypeName() const override { return "Toggle"; }
    void Inspect(Inspector& in) override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateVisuals() override;
    void OnPointerClick(Vec2 position) override;
    void OnSubmit() override { OnPointerClick({}); }

    /// Shown while on (the check mark).
    Ref<Graphic> graphic;
    /// Joins at the next layout pass when set directly; SetGroup joins at once.
    Ref<ToggleGroup> group;
    UiEventOf<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    /// As the game sets it; the group may keep its only toggle on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* newGroup);

private:
    void Set(bool on, bool sendCallback);
    void JoinGroup();

    bool isOn_ = true;
    Ref<ToggleGroup> joined_;
};

}  // namespace engine
