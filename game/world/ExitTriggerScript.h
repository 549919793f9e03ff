#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameControllerScript;

/// Outside the main exit: the player walking through it with every notebook starts the
/// ending. Nothing guards a second entry, which starts the ending again from its first step.
class ExitTriggerScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "ExitTriggerScript"; }
    void Inspect(engine::Inspector& in) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<GameControllerScript> gc;
};

}  // namespace game
