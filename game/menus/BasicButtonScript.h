#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

/// A menu button that shows a screen when clicked.
class BasicButtonScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "BasicButtonScript"; }
    void Inspect(engine::Inspector& in) override;
    /// Takes the button on its own object and listens to its clicks.
    void Start() override;

    void OpenScreen();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> screen;
};

}  // namespace game
