#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace game {

class PlayerScript;

/// Covers a staff-only room: a player standing in it is guilty of "faculty", renewed every
/// physics step, so the guilt runs out 1 s after leaving.
class FacultyTriggerScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "FacultyTriggerScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;

    engine::Ref<PlayerScript> ps;
    /// Its own box, taken at start.
    engine::Ref<engine::BoxCollider> hitBox;
};

}  // namespace game
