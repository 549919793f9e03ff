#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class NavMeshAgent;
}  // namespace engine

namespace game {

/// A character that a soda spray or the sweeper pushes along. While a spray or the sweeper
/// stays in its volume, and for a second after, its agent is driven at the pusher's velocity;
/// any collider leaving its volume ends the push at once.
class ZerurEffectScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "ZerurEffectScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void PushedBySpray(const engine::Collider& spray);
    void PushedBySweeper(const engine::Collider& sweeper);
    void Push(engine::Vec3 velocity);

    /// Its own agent, taken at start.
    engine::Ref<engine::NavMeshAgent> agent;
    /// [units/s]
    engine::Vec3 otherVelocity{0.0f};
    bool inZerur = false;
    /// Seconds left of the current push.
    float failSave = 0.0f;
};

}  // namespace game
