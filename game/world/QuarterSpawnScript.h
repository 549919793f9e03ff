#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class AILocationSelectorScript;

/// Puts the quarter at a random hall point when the game starts, 4 above its floor.
class QuarterSpawnScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "QuarterSpawnScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;

    engine::Ref<AILocationSelectorScript> wanderer;
    /// The marker `wanderer` moves.
    engine::Ref<engine::GameObject> location;
};

}  // namespace game
