#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class GameControllerScript;

/// A reminder at a door for a player with too few notebooks. This school asks for none, so it
/// never sounds.
class NeedMoreScript : public engine::Component {
public:
    /// Notebooks the door asks for.
    static constexpr int kRequiredNotebooks = 0;

    std::string_view TypeName() const override { return "NeedMoreScript"; }
    void Inspect(engine::Inspector& in) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<GameControllerScript> gc;
    engine::Ref<engine::AudioSource> audioDevice;
    std::shared_ptr<engine::AudioClip> obrikDoor;
};

}  // namespace game
