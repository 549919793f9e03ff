#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

/// Vureruvi. This holds what the player reads on contact (the rope game's cool-down) and the
/// sad end of a game whose rope is cut; the roaming and the rope game are still to come.
class PlaytimeScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "PlaytimeScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;

    /// Has the bool "disappointed": the sad look after a cut rope.
    engine::Ref<engine::Animator> animator;
    /// Cool-down after a rope game [s]; while above 0 touching Vureruvi starts no game.
    float playCool = 0.0f;
    /// Said when the rope is cut.
    std::shared_ptr<engine::AudioClip> aud_Sad;
    /// Its own source, taken at start.
    engine::Ref<engine::AudioSource> audioDevice;

    /// The scissors cut the rope: the sad look, and the sad line over whatever it was saying.
    void Disappoint();
};

}  // namespace game
