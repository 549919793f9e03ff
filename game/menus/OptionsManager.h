#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Toggle;
}  // namespace engine

namespace game {

/// The options screen: turning sensitivity, rumble and analog movement. It loads the stored
/// values into its controls once and stores the controls every frame while open, so a change
/// holds the moment it is made; the player reads them when a game starts.
class OptionsManager : public engine::Component {
public:
    std::string_view TypeName() const override { return "OptionsManager"; }
    void Inspect(engine::Inspector& in) override;
    /// On the first launch only marks the options as set: the controls' own values are the
    /// defaults the next frame stores.
    void Start() override;
    void Update() override;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Toggle> rumble;
    engine::Ref<engine::Toggle> analog;
};

}  // namespace game
