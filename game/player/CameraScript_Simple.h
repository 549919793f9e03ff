#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

/// A plain follow camera for scenes without the game's effects.
class CameraScript_Simple : public engine::Component {
public:
    std::string_view TypeName() const override { return "CameraScript_Simple"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void LateUpdate() override;

    engine::Ref<engine::GameObject> player;
    /// [degrees]; a scene setting nothing changes.
    int lookBehind = 0;
    /// Camera position minus player position, taken at start.
    engine::Vec3 offset{0.0f};
};

}  // namespace game
