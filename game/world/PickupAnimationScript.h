#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// Bobs a picture between 0.5 and 1.5 above its parent, one cycle every 360 rendered frames. It
/// counts frames, not time, so it bobs on while the game is paused.
class PickupAnimationScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "PickupAnimationScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

private:
    /// Its own object, taken at start.
    engine::Ref<engine::GameObject> itemPosition;
};

}  // namespace game
