#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
}  // namespace engine

namespace game {

/// A sensitivity slider on its own: raises a stored sensitivity below 100 to 200 when it
/// starts, then stores its value every frame.
class MouseSliderScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "MouseSliderScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    engine::Ref<engine::Slider> slider;
};

}  // namespace game
