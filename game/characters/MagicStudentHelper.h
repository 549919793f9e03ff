#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// The magic student. This holds what detention sets (the throw cool-down); the roaming and
/// the spells are still to come.
class MagicStudentHelper : public engine::Component {
public:
    std::string_view TypeName() const override { return "MagicStudentHelper"; }
    void Inspect(engine::Inspector& in) override;

    /// Seconds before it may throw again; never below 0.
    float magicCooldown = 0.0f;
};

}  // namespace game
