#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class UIController;

/// One per menu screen: hands the screen's buttons to the selection manager when the screen
/// shows, and goes back to the previous screen on "Cancel".
class MenuController : public engine::Component {
public:
    std::string_view TypeName() const override { return "MenuController"; }
    void Inspect(engine::Inspector& in) override;
    void OnEnable() override;
    void Update() override;

    engine::Ref<UIController> uc;
    engine::Ref<engine::GameObject> firstButton;
    engine::Ref<engine::GameObject> dummyButtonPC;
    engine::Ref<engine::GameObject> dummyButtonElse;
    /// The previous screen; empty on the first screen, which "Cancel" leaves alone.
    engine::Ref<engine::GameObject> back;
};

}  // namespace game
