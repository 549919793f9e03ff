#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class AmbienceScript;

/// The wander-point picker. It sits on the marker that roaming characters walk to and moves
/// that marker to one of the school's 29 points. Each draw rounds a float to the nearest point
/// with halves to the even neighbour, so the two ends of a range come up half as often.
class AILocationSelectorScript : public engine::Component {
public:
    static constexpr int kPointCount = 29;
    /// Points 0-15 stand in the halls.
    static constexpr int kLastHallPoint = 15;

    std::string_view TypeName() const override { return "AILocationSelectorScript"; }
    void Inspect(engine::Inspector& in) override;

    /// The wander points, index 0 to 28.
    std::array<engine::Ref<engine::GameObject>, kPointCount> newLocation{};
    /// Told after each pick of GetNewTarget and GetNewTargetHallway.
    engine::Ref<AmbienceScript> ambience;
    /// Index of the last point picked.
    int id = 0;

    /// Any of points 0-28, then the ambience may sound there.
    void GetNewTarget();
    /// A hall point, 0-15, then the ambience may sound there.
    void GetNewTargetHallway();
    /// A hall point but the first, 1-15; no ambience (the quarter's spawner).
    void QuarterExclusive();

private:
    void PickBetween(int first, int last);
    void TellAmbience();
};

}  // namespace game
