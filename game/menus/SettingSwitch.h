#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Toggle;
}

namespace game {

/// A switch of an options screen bound to one setting of the settings file: it shows the
/// stored value, stores the player's flip at once, and follows a change made elsewhere (the
/// full-screen key while the display options are open).
class SettingSwitch : public engine::Component {
public:
    std::string_view TypeName() const override { return "SettingSwitch"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    engine::Ref<engine::Toggle> toggle;
    /// A key of game::GameSettings that reads as a switch.
    std::string key;

private:
    /// What the switch and the file last agreed on.
    bool shown_ = false;
};

}  // namespace game
