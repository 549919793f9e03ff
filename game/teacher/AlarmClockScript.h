#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
struct AudioClip;
class AudioSource;
struct Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ObrikScript;

/// The alarm clock the item sets down: it rings once after 30 s, loud enough for the hearing
/// teacher to come (priority 8), and is gone 5 s later.
class AlarmClockScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "AlarmClockScript"; }
    void Inspect(engine::Inspector& in) override;
    void Start() override;
    void Update() override;

    /// Until it rings [s].
    float timeLeft = 0.0f;
    /// Until it disappears [s].
    float lifeSpan = 0.0f;
    bool rang = false;
    /// Set by the item use that places the clock.
    engine::Ref<ObrikScript> obrik;
    std::shared_ptr<engine::AudioClip> ring;
    engine::Ref<engine::AudioSource> audioDevice;
    /// The clock's picture, switched to `ringing` when it rings.
    engine::Ref<engine::SpriteRenderer> face;
    std::shared_ptr<engine::Sprite> ringing;

    void Alarm();
};

}  // namespace game
