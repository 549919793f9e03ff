#pragma once

#include <functional>

#include <string>

namespace engine {

class Context;
class GameObject;

/// What the game hands the engine's application: its scenes and where it starts.
struct GameDefinition {
    std::string name = "chalkdust";
    std::string version = "0.1.0";
    /// Registers every scene by name.
    std::function<void(Context&)> registerScenes;
    std::string firstScene;
    /// Runs once the services exist and before the first scene loads (stored defaults).
    std::function<void(Context&)> beforeFirstScene;
    /// The player that scripts warp and turn; by default the object named "Player".
    std::function<GameObject*(Context&)> findPlayer;
    /// Turns the player about the vertical axis the way the game itself does, so the turn
    /// lasts [degrees]; by default the player's transform is turned.
    std::function<void(Context&, GameObject&, float)> setPlayerYaw;
    /// One line of the game's state for the developer overlay (its phase flags).
    std::function<std::string(Context&)> statusLine;
};

}  // namespace engine
