#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

namespace game {

/// Raises the event its scene wires each time its object becomes active.
class OnAwakeTrigger : public engine::Component {
public:
    std::string_view TypeName() const override { return "OnAwakeTrigger"; }
    void Inspect(engine::Inspector& in) override;
    void OnEnable() override;

    engine::UiEvent OnEnableEvent;
};

}  // namespace game
