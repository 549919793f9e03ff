#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// Vureruvi. This holds what the player reads on contact (the rope game's cool-down); the
/// roaming and the rope game are still to come.
class PlaytimeScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "PlaytimeScript"; }
    void Inspect(engine::Inspector& in) override;

    /// Cool-down after a rope game [s]; while above 0 touching Vureruvi starts no game.
    float playCool = 0.0f;
};

}  // namespace game
