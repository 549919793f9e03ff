#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

/// Runs its click listeners when pressed and released over it, if interactable.
class Button : public Selectable {
public:
    std::string_view TypeName() const override { return "Button"; }
    void Inspect(Inspector& in) override;
    void OnPointerClick(Vec2 position) override;
    void OnSubmit() override { Press(); }

    UiEvent onClick;

    /// Clicks it as the pointer would (automation, scripts).
    void Press();
};

}  // namespace engine
