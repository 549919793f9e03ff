#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace bot {

/// The sodas the finale lays in the halls. A player who has seen one finale knows where they lie;
/// they share their name with the halls' own soda, so the bot tells them apart by place.
class FinaleSodas {
public:
    /// Learns where they lie: the soda pickups of the level's group the finale shows.
    void Learn(const engine::World& world);
    /// Where those not picked up yet lie; the finale must be on for them to be there.
    std::vector<engine::Vec3> Lying() const;
    /// Whether one of them lies at `where` (picked up or not).
    bool At(engine::Vec3 where) const;
    /// The one at `where` is no longer there: it went into a slot.
    bool Gone(engine::Vec3 where) const;

private:
    struct Soda {
        engine::Vec3 at{0.0f};
        engine::Ref<engine::GameObject> pickup;
    };
    const Soda* Find(engine::Vec3 where) const;

    std::vector<Soda> sodas_;
};

}  // namespace bot
