#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace bot {

/// Where the hunters of the chase most likely are between sightings. A player learns that the
/// principal and the running teacher come at it at a speed it can measure, whether they see it
/// or not, and that each keeps to the way it set out on and then to the player's own trail: one
/// that set out down a hall does not turn to cut across when the player runs round a block, and
/// a player that walks back along its trail walks at it. From where one was last seen or heard
/// (the principal from its office when it wakes), the model walks it the shortest way to where
/// the player is then, and on along the trail at that speed.
class HunterModel {
public:
    /// The way over the navigation mesh between two places; empty when there is none.
    using WayFinder = std::function<std::vector<engine::Vec3>(engine::Vec3, engine::Vec3)>;

    struct Hunter {
        std::string name;
        engine::Vec3 at{0.0f};
        /// [units/s]
        float speed = 0.0f;
        bool placed = false;
    };

    explicit HunterModel(WayFinder find) : find_(std::move(find)) {}

    /// It was seen or heard there (or, waking, starts there).
    void Place(const std::string& name, engine::Vec3 at);
    void SetSpeed(const std::string& name, float speed);
    void Forget(const std::string& name);
    /// Walks every hunter `seconds` further along its way to the player.
    void Advance(engine::Vec3 player, float seconds);
    /// The way a hunter walks from where it is to the player; empty until it is walked.
    std::vector<engine::Vec3> Route(const std::string& name) const;
    /// Adds where the player is now to a hunter's way: on along the trail, or, where the player
    /// has come back to a stretch of it (not the last, which it has just walked), cut short
    /// there.
    static void Follow(std::vector<engine::Vec3>& route, engine::Vec3 player);
    /// Walks `distance` along the way, no nearer than a hunter's touch to its end; where it
    /// gets to becomes the way's first point.
    static void WalkOn(std::vector<engine::Vec3>& route, float distance);
    std::optional<engine::Vec3> Where(const std::string& name) const;
    /// Every hunter placed and given a speed.
    std::vector<Hunter> Hunters() const;

private:
    WayFinder find_;
    std::map<std::string, Hunter> hunters_;
    /// Each hunter's way: the way to where the player was when it set out, then the trail.
    std::map<std::string, std::vector<engine::Vec3>> routes_;
};

}  // namespace bot
