#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

/// An ambient sound source that now and then plays a random sound where a roaming character
/// has just decided to go: about one pick in 98 (the draw rounds to 0 only from 0 to 0.5).
class AmbienceScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "AmbienceScript"; }
    void Inspect(engine::Inspector& in) override;

    /// The wander-point picker's marker.
    engine::Ref<engine::GameObject> aiLocation;
    std::vector<std::shared_ptr<engine::AudioClip>> sounds;
    engine::Ref<engine::AudioSource> audioDevice;

    /// Called after each new wandering target; draws whether to sound there.
    void PlayAudio();
    /// The same with the draw given (0 to 49): a draw that rounds to 0 plays a sound.
    void PlayAudioFor(float draw);
};

}  // namespace game
