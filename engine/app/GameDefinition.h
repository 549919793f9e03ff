#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/Autopilot.h"
#include "engine/input/InputBindings.h"
#include "engine/input/TouchLayout.h"

namespace engine {

class Context;
class GameObject;

/// A command-line option a game adds: `NAME VALUE` stores VALUE as a string under the
/// preference `prefKey` before the first scene loads, as the game's own menu would.
struct PrefOption {
    /// "--mode"
    std::string name;
    /// The values it takes; empty takes any.
    std::vector<std::string> values;
    std::string prefKey;
    /// One line for --help.
    std::string help;
};

/// What the game hands the engine's application: its name, scenes, controls and where it
/// starts. The engine knows nothing of a game beyond this.
struct GameDefinition {
    /// The program's name: messages, --help, --version and the cache folder.
    std::string name = "game";
    std::string version = "0.0.0";
    /// The named axes and buttons and what feeds them.
    InputBindings bindings;
    /// The on-screen controls.
    TouchLayout touchLayout;
    /// Options the game adds to the command line.
    std::vector<PrefOption> prefOptions;
    /// The object scripts warp and turn, and the one "nearest to the player" is measured from;
    /// empty when the game has none.
    std::string playerName;
    /// Registers every scene by name.
    std::function<void(Context&)> registerScenes;
    std::string firstScene;
    /// Runs once the services exist and before the first scene loads (stored defaults).
    std::function<void(Context&)> beforeFirstScene;
    /// The player that scripts warp and turn; by default the object named `playerName`.
    std::function<GameObject*(Context&)> findPlayer;
    /// Turns the player about the vertical axis the way the game itself does, so the turn
    /// lasts [degrees]; by default the player's transform is turned.
    std::function<void(Context&, GameObject&, float)> setPlayerYaw;
    /// One line of the game's state for the developer overlay (its phase flags).
    std::function<std::string(Context&)> statusLine;
    /// The game's computer player (`--bot`, and the title screen's attract mode); none when
    /// empty.
    AutopilotFactory makeAutopilot;
    /// The scene on which a windowed game idle for a minute starts a computer player's game,
    /// and to which it returns at any key, touch or button; none when empty.
    std::string attractScene;
};

}  // namespace engine
