#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// The winning screen: it ends the application after `delay` seconds.
class YouWonScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "YouWonScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    /// [s]
    float delay = 0.0f;
};

}  // namespace game
