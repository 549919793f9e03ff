#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace game {

/// A classroom door. This holds the lock that detention uses; opening, closing and the noise
/// are still to come.
class DoorScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "DoorScript"; }
    void Inspect(engine::Inspector& in) override;

    /// The door refuses to open.
    bool bDoorLocked = false;
    /// Remaining silent openings.
    int silentOpens = 0;
    /// Remaining lock time [s].
    float lockTime = 0.0f;

    /// Locks for `time` seconds; an open door stays open.
    void LockDoor(float time);
};

}  // namespace game
