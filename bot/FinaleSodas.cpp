#include "bot/FinaleSodas.h"

#include <string_view>

#include "bot/FlatDistance.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace bot {

namespace {

/// The group the finale shows, and the name its sodas share with the halls' own.
constexpr std::string_view kFinaleSodaGroup = "SodasForChasing";
constexpr std::string_view kFinaleSodaPickup = "Pickup_ZERUR";
/// Nearer than this to a soda's place is that soda [units]; they lie 20 or more apart.
constexpr float kSameSoda = 1.0f;

}  // namespace

void FinaleSodas::Learn(const engine::World& world) {
    sodas_.clear();
    const engine::GameObject* group = world.Find(kFinaleSodaGroup);
    if (group == nullptr) return;
    for (engine::GameObject* object : world.Objects()) {
        if (object->name == kFinaleSodaPickup &&
            group->transform().IsSelfOrAncestorOf(&object->transform()))
            sodas_.push_back({object->transform().position(), object});
    }
}

std::vector<engine::Vec3> FinaleSodas::Lying() const {
    std::vector<engine::Vec3> lying;
    for (const Soda& soda : sodas_) {
        if (!Gone(soda.at)) lying.push_back(soda.at);
    }
    return lying;
}

bool FinaleSodas::At(engine::Vec3 where) const {
    return Find(where) != nullptr;
}

bool FinaleSodas::Gone(engine::Vec3 where) const {
    const Soda* soda = Find(where);
    return soda == nullptr || !soda->pickup || !soda->pickup->activeInHierarchy();
}

const FinaleSodas::Soda* FinaleSodas::Find(engine::Vec3 where) const {
    for (const Soda& soda : sodas_) {
        if (FlatDistance(soda.at, where) < kSameSoda) return &soda;
    }
    return nullptr;
}

}  // namespace bot
