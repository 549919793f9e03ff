#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace game {

/// The principal. This holds what the game controller reaches into (its agent, whose speed
/// the finale sets); the hunt and the school rules are still to come.
class PrincipalScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "PrincipalScript"; }
    void Inspect(engine::Inspector& in) override;
    void Awake() override;

    /// Its own agent, taken when it wakes (the principal starts inactive, and the finale may
    /// set the speed before the object ever starts).
    engine::Ref<engine::NavMeshAgent> agent;
};

}  // namespace game
