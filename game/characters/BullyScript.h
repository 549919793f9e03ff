#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// The bully, who stands in the halls and takes the player's items. For now it holds what the
/// principal reads: how long it still counts as bullying.
class BullyScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "BullyScript"; }
    void Inspect(engine::Inspector& in) override;

    /// Time it still counts as bullying [s]; the principal goes after it while above 0.
    float guilt = 0.0f;
};

}  // namespace game
