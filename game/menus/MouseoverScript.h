#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiEventHandler.h"

namespace game {

/// Hover and selection feedback for a menu entry: `mouseOver` when the pointer comes over it
/// or it is selected, `mouseLeave` when the pointer leaves or it is deselected.
class MouseoverScript : public engine::Component, public engine::UiEventHandler {
public:
    std::string_view TypeName() const override { return "MouseoverScript"; }
    void Inspect(engine::Inspector& in) override;

    void OnPointerEnter() override { mouseOver.Invoke(); }
    void OnPointerExit() override { mouseLeave.Invoke(); }
    void OnSelect() override { mouseOver.Invoke(); }
    void OnDeselect() override { mouseLeave.Invoke(); }

    engine::UiEvent mouseOver;
    engine::UiEvent mouseLeave;
};

}  // namespace game
