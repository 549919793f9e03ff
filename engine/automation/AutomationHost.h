#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/FrameLoop.h"
#include "engine/core/Math.h"

namespace engine {

class Context;

/// What a host command did: an error ends the run as a script error (exit code 2); output is
/// printed as it is (what `face` finds in the way).
struct HostReply {
    std::string error;
    std::string output;

    static HostReply Done(std::string output = {}) { return {{}, std::move(output)}; }
    static HostReply Unavailable(std::string_view command, std::string_view needs) {
        return {
            std::string(command) + " is not available in this run: it needs " + std::string(needs),
            {}};
    }
};

/// The parts of a run that scripts reach beyond the engine core: the scripted input device,
/// the player, the interface and the renderer. The app implements it over the real systems;
/// what a run lacks keeps the default reply, which names what is missing.
/// Input commands take effect in the next frame and never advance time.
class AutomationHost {
public:
    virtual ~AutomationHost() = default;

    /// Runs one frame of `dt` seconds: the app feeds the scripted device and records here.
    virtual void StepFrame(Context& context, double dt) { RunFrame(context, dt); }

    /// Down in the next frame, up in the one after. NAME is a button or key of the input facade.
    virtual HostReply Press(std::string_view /*name*/) {
        return HostReply::Unavailable("press", "the input system");
    }
    virtual HostReply Hold(std::string_view /*name*/) {
        return HostReply::Unavailable("hold", "the input system");
    }
    virtual HostReply Release(std::string_view /*name*/) {
        return HostReply::Unavailable("release", "the input system");
    }
    /// Held at `value` until changed; 0 releases.
    virtual HostReply Axis(std::string_view /*name*/, float /*value*/) {
        return HostReply::Unavailable("axis", "the input system");
    }
    /// The typed text of the next frame; the keys of its letters and digits go down then.
    virtual HostReply Type(std::string_view /*text*/) {
        return HostReply::Unavailable("type", "the input system");
    }
    /// A tap at reference-resolution pixels (1280x720) [(x, y)].
    virtual HostReply Touch(float /*x*/, float /*y*/) {
        return HostReply::Unavailable("touch", "the input system");
    }
    /// A pointer click at the centre of the named interface element, in the next frame.
    virtual HostReply Click(std::string_view /*element*/) {
        return HostReply::Unavailable("click", "the interface");
    }
    /// Places the player [world units].
    virtual HostReply Warp(Vec3 /*position*/) { return HostReply::Unavailable("warp", "a player"); }
    /// Turns the player's yaw towards the object; output names what the centre ray hits when
    /// that is something else.
    virtual HostReply Face(std::string_view /*objectName*/) {
        return HostReply::Unavailable("face", "a player");
    }
    /// Adds to the player's yaw [degrees].
    virtual HostReply Turn(float /*degrees*/) { return HostReply::Unavailable("turn", "a player"); }
    /// Saves a PNG at the path, as given.
    virtual HostReply Screenshot(const std::string& /*path*/) {
        return HostReply::Unavailable("screenshot", "--render or a window");
    }
};

}  // namespace engine
