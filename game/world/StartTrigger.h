#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace game {

/// One of a pair of volumes near the start: the first time the player walks into either, the
/// running teacher is switched on. The pair fires once in total.
class StartTrigger : public engine::Component {
public:
    std::string_view TypeName() const override { return "StartTrigger"; }
    void Inspect(engine::Inspector& in) override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool isStarted = false;
    engine::Ref<engine::GameObject> obrikRunning;
    engine::Ref<engine::AudioSource> audioDevice;
    std::shared_ptr<engine::AudioClip> obrikStarted;
    engine::Ref<StartTrigger> otherOne;
};

}  // namespace game
