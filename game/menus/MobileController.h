#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// Shows the simple on-screen controls while touch is in use and hides every on-screen
/// control otherwise. Showing the full set is the interface's business.
class MobileController : public engine::Component {
public:
    std::string_view TypeName() const override { return "MobileController"; }
    void Inspect(engine::Inspector& in) override;
    /// Hides its own object; the scene shows it when the controls may appear.
    void Start() override;
    void Update() override;

    engine::Ref<engine::GameObject> simpleControls;
    engine::Ref<engine::GameObject> proControls;
    /// The controls are shown.
    bool active = false;
};

}  // namespace game
