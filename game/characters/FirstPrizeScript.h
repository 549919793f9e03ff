#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// Zurud Uduve. This holds what the scissors set (the spin time); the driving and the hug are
/// still to come.
class FirstPrizeScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "FirstPrizeScript"; }
    void Inspect(engine::Inspector& in) override;

    /// Seconds of spinning left.
    float crazyTime = 0.0f;
};

}  // namespace game
