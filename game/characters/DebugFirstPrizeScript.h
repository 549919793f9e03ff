#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

/// A marker 3 units ahead of Zurud Uduve along the nearest axis or diagonal of its facing:
/// the point a hugged player is pulled towards, shown for whoever tunes the hug.
class DebugFirstPrizeScript : public engine::Component {
public:
    std::string_view TypeName() const override { return "DebugFirstPrizeScript"; }
    void Inspect(engine::Inspector& in) override;
    void Update() override;

    /// Zurud Uduve.
    engine::Ref<engine::GameObject> first;
};

}  // namespace game
