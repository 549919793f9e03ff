#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
struct Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ObrikScript;

/// The tape player in the school. A tape put in plays on it and deafens the hearing teacher for
/// 30 s; the tape stops while the game's clock does and plays on with it while the deafness
/// lasts.
class TapePlayerScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "TapePlayerScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    /// The player with a tape inside.
    std::shared_ptr<engine::Sprite> closedSprite;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<ObrikScript> obrik;
    /// Its own source, whose clip is the tape; taken at start.
    engine::Ref<engine::AudioSource> audioDevice;

    void Play();
};

}  // namespace game
