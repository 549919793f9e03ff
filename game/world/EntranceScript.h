#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// One of the school's four gates, lowered and raised by the phases of a game. The finale's
/// wall material is still to come.
class EntranceScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "EntranceScript"; }
    void Inspect(engine::Inspector& in) override;

    /// Moves the gate 10 units down.
    void Lower();
    /// Moves the gate 10 units up.
    void Raise();
};

}  // namespace game
