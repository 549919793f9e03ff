#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}  // namespace engine

namespace game {

/// A trigger that plays its sound once when the player walks in and ends the application when
/// that sound has finished, wherever the player is by then.
class Script : public engine::Component {
public:
    std::string_view TypeName() const override { return "Script"; }
    void Inspect(engine::Inspector& in) override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::AudioSource> audioDevice;
    bool played = false;
};

}  // namespace game
