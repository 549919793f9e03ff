#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class GameControllerScript;

/// One of the school's four gates, lowered and raised by the phases of a game. Lowered in the
/// finale, its wall shows the map.
class EntranceScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "EntranceScript"; }
    void Inspect(engine::Inspector& in) override;

    /// Its `finaleMode` decides whether a lowered gate shows the map.
    engine::Ref<GameControllerScript> gc;
    std::shared_ptr<engine::Material> map;
    engine::Ref<engine::MeshRenderer> wall;

    /// Moves the gate 10 units down.
    void Lower();
    /// Moves the gate 10 units up.
    void Raise();
};

}  // namespace game
