#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace engine {

class Context;
class ScriptedDevice;

/// What a computer player is given: the running game, the named inputs it plays through and
/// where it says what it does.
struct AutopilotSetup {
    Context& context;
    ScriptedDevice& device;
    std::ostream& out;
};

/// A computer player. The app calls it before every frame; it reads what a person would see
/// and hear and sets the inputs of that frame through its scripted device.
class Autopilot {
public:
    virtual ~Autopilot() = default;

    virtual void BeforeFrame() = 0;
    /// Its game is over, won or lost: the run ends.
    virtual bool finished() const = 0;
    /// One line on how the game went: "won", "caught by ...", "time out", the game time, the
    /// notebooks.
    virtual std::string Result() const = 0;
};

using AutopilotFactory = std::function<std::unique_ptr<Autopilot>(const AutopilotSetup&)>;

}  // namespace engine
