#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class EntranceScript;
class GameControllerScript;

/// In front of an exit: in the finale each entry by the player counts an exit, lowers this
/// exit's gate and makes a noise the controller's hearing teacher follows. Before the finale and
/// after the third exit it does nothing.
class NearExitTriggerScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "NearExitTriggerScript"; }
    void Inspect(engine::Inspector& in) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<GameControllerScript> gc;
    /// This exit's gate.
    engine::Ref<EntranceScript> es;
};

}  // namespace game
