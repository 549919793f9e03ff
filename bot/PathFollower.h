#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Context;
}

namespace bot {

/// A path over the level's navigation mesh and the corner to head for along it.
class PathFollower {
public:
    /// A corner counts as reached this close, across the floor [units].
    static constexpr float kCornerReach = 1.5f;

    explicit PathFollower(const engine::Context& context) : context_(context) {}

    /// The corners from `from` to `to`; empty when the mesh has no way.
    std::vector<engine::Vec3> Find(engine::Vec3 from, engine::Vec3 to) const;
    static float Length(const std::vector<engine::Vec3>& corners);
    /// How far the way between two places is: along `way` when the mesh found one, else as
    /// the crow flies (shut out by a closed door, a place is still about that near).
    static float LengthOr(const std::vector<engine::Vec3>& way, engine::Vec3 from, engine::Vec3 to);
    /// The point `distance` along the corners from the first; the last one past their end.
    static engine::Vec3 PointAlong(const std::vector<engine::Vec3>& corners, float distance);

    void Follow(std::vector<engine::Vec3> corners);
    void Clear() { corners_.clear(); }
    bool empty() const { return corners_.empty(); }
    /// The corner to head for from `at`, past the ones reached; none at the end.
    std::optional<engine::Vec3> Next(engine::Vec3 at);
    /// How far is left from `at` along the path [units].
    float Remaining(engine::Vec3 at) const;
    const std::vector<engine::Vec3>& corners() const { return corners_; }
    /// The corners not yet reached, the next one first.
    std::vector<engine::Vec3> Ahead() const;

private:
    const engine::Context& context_;
    std::vector<engine::Vec3> corners_;
    std::size_t next_ = 0;
};

}  // namespace bot
