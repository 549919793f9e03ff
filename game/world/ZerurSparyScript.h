#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace game {

/// The soda spray: flies straight along its facing at `speed` for 30 s of game time, pushing
/// the characters it passes through (they carry a ZerurEffectScript), then is gone.
class ZerurSparyScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "ZerurSparyScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    /// [units/s]
    float speed = 0.0f;

private:
    /// Seconds of flight left.
    float lifeSpan = 0.0f;
    /// Its own body, taken at start.
    engine::Ref<engine::Rigidbody> rb;

    void Fly();
};

}  // namespace game
