#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameControllerScript;

/// The bus at the end of the ending's walk: the player entering it once the ending has begun
/// has won. Before the ending it is only a bus.
class BusScript : public engine::Component {
public:
    /// The winning screen, which ends the application in its turn.
    static constexpr std::string_view kWinningScene = "YouWon";

    std::string_view TypeName() const override { return "BusScript"; }
    void Inspect(engine::Inspector& in) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<GameControllerScript> gc;
};

}  // namespace game
