#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "bot/Percept.h"

namespace bot {

/// Where the bully stands, as a person keeps it in mind. It never walks: seen once, it stands
/// there until it leaves, and it leaves by vanishing, at the touch of a player it takes an item
/// from (its thanks plays), at the principal's, or by itself after three minutes. Its taunt, as
/// it sees the player, tells where it stands too. The bot keeps the spot until it sees the spot
/// empty, or hears the thanks.
class BullyWatch {
public:
    /// What happened at the bully this frame.
    enum class Event {
        None,
        /// It thanked the bot: it took something and left.
        Thanked,
        /// It said no: it found the pockets empty.
        Refused,
    };
    /// Out of sight this long, a spot in plain view is empty [s].
    static constexpr double kUnseen = 0.2;
    /// A clip of its voice heard again after this long unheard is said anew: each is a second
    /// or two long, and the ear misses a frame of it now and then [s].
    static constexpr double kVoiceGap = 3.0;
    /// A spot this close, in the middle of the view and with a clear line to it, would show the
    /// bully standing there [units, degrees].
    static constexpr float kLookRange = 40.0f;
    static constexpr float kLookCone = 25.0f;

    using LineClear = std::function<bool(engine::Vec3, engine::Vec3)>;

    /// Takes in this frame's percept; `clear`: whether nothing solid stands between two places.
    Event Watch(const Percept& p, double now, const LineClear& clear);
    /// Where it stands, when the bot knows.
    const std::optional<engine::Vec3>& standing() const { return standing_; }

private:
    /// Whether the eye would see it standing at its spot.
    bool SpotInView(const Percept& p, const LineClear& clear) const;
    /// Where it is heard starting a clip of its voice, if it is; `heard`: when that clip was last
    /// heard.
    static const Hearing* Says(const Percept& p, std::string_view clip, double now, double& heard);

    std::optional<engine::Vec3> standing_;
    double lastSeen_ = -1e9;
    /// When its taunt, its thanks and its no were last heard [s].
    double taunted_ = -1e9;
    double thanked_ = -1e9;
    double refused_ = -1e9;
};

}  // namespace bot
