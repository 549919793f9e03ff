#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class CraftersScript;

/// A zone of the school that steers the shy crafters: the player coming in sends it to the
/// meeting point, in sight down the hall; the player leaving sends it off to the flee point.
class CraftersTriggerScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "CraftersTriggerScript"; }
    void Inspect(engine::Inspector& in) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::GameObject> goTarget;
    engine::Ref<engine::GameObject> fleeTarget;
    engine::Ref<CraftersScript> crafters;

private:
    void Send(const engine::Ref<engine::GameObject>& target, std::string_view field, bool flee);
};

}  // namespace game
