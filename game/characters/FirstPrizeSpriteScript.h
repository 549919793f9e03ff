#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class SpriteRenderer;
struct Sprite;
}  // namespace engine

namespace game {

/// Zurud Uduve's picture: one of 16 views, 22.5 degrees apart, by the camera's bearing from
/// its body and the body's own turn.
class FirstPrizeSpriteScript : public engine::Component {
public:
    static constexpr int kViews = 16;

    std::string_view TypeName() const override { return "FirstPrizeSpriteScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    /// The view shown, 0 to 15.
    int angle = 0;
    /// The angle before the division [degrees].
    float angleF = 0.0f;
    /// Its own sprite renderer, taken at start.
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::GameObject> cam;
    /// Zurud Uduve itself.
    engine::Ref<engine::GameObject> body;
    std::array<std::shared_ptr<engine::Sprite>, kViews> sprites{};

    /// The view for a camera at `camera` and a body at `position` turned by `yaw` degrees.
    static int ViewFor(engine::Vec3 camera, engine::Vec3 position, float yaw);
};

}  // namespace game
