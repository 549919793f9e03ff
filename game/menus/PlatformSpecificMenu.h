#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// Shows the menu variant for this platform at start. Every platform the game runs on shows
/// the same one, `pC`: touch and pointer share its buttons.
class PlatformSpecificMenu : public engine::Component {
public:
    std::string_view TypeName() const override { return "PlatformSpecificMenu"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;

    engine::Ref<engine::GameObject> pC;
    /// Kept for a phone-only variant; nothing shows it.
    engine::Ref<engine::GameObject> mobile;
};

}  // namespace game
