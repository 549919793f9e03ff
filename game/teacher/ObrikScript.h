#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

/// The teacher that hunts by hearing. This holds what the game controller reaches into (its
/// endless flag and its anger); the pursuit itself is still to come.
class ObrikScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "ObrikScript"; }
    void Inspect(engine::Inspector& in) override;

    float obrikAnger = 0.0f;
    /// Pause between slaps [s], derived from the anger.
    float obrikWait = 0.0f;
    /// Shape of the anger-to-pause curve.
    float obrikSpeedScale = 0.0f;
    /// Set by the game controller at start in endless mode.
    bool endless = false;
    /// Priority of the noise being followed.
    float currentPriority = 0.0f;
    /// Deaf: noises are ignored.
    bool antiHearing = false;

    /// A noise at `soundLocation`: followed unless deaf or a louder noise is being followed.
    void Hear(engine::Vec3 soundLocation, float priority);
};

}  // namespace game
