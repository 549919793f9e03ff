#pragma once

#include <functional>
#include <string>

namespace engine {

class Context;

/// What the game hands the engine's application: its scenes and where it starts.
struct GameDefinition {
    std::string name = "chalkdust";
    std::string version = "0.1.0";
    /// Registers every scene by name.
    std::function<void(Context&)> registerScenes;
    std::string firstScene;
    /// Runs once the services exist and before the first scene loads (stored defaults).
    std::function<void(Context&)> beforeFirstScene;
};

}  // namespace engine
