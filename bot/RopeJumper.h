#pragma once

#include <string>

namespace bot {

/// Times the jumps of the rope game from its count on screen: the rope comes a fixed time
/// after the game begins and after every jump or miss, which a player learns by playing.
class RopeJumper {
public:
    /// Called while the count shows; true in the frame the bot must press "Jump".
    bool Step(const std::string& count, double now);
    void Reset() { active_ = false; }
    bool active() const { return active_; }

private:
    bool active_ = false;
    std::string count_;
    double ropeAt_ = 0.0;
    bool jumped_ = false;
};

}  // namespace bot
