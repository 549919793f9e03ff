#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

/// Reduzu. This holds what the player uses when Reduzu ties it up (the source and the clip);
/// the roaming is still to come.
class ReduzuScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "ReduzuScript"; }
    void Inspect(engine::Inspector& in) override;

    engine::Ref<engine::AudioSource> audioDevice;
    /// Played by the player controller on contact.
    std::shared_ptr<engine::AudioClip> aud_Tie;
};

}  // namespace game
