#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

class AssetLibrary;
class AudioSystem;
class Input;
class NavigationWorld;
class PhysicsWorld;
class PrefsStore;
class Renderer;
class SettingsStore;
class UiSystem;

/// Everything one running game owns: clocks, randomness, objects, routines, scenes, and the
/// services. There is no global state, so two games can run side by side in one process.
/// The services are owned by whoever assembles the game (engine/app, or a test) and must
/// outlive the Context's use of them; engine::NullServices gives a stand-in for every service
/// nobody gave, so every service is always there.
class Context {
public:
    explicit Context(std::uint64_t seed = 0) : random(seed) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    Log log;
    Time time;
    Random random;
    RoutineScheduler routines{time};
    World world{*this};
    SceneManager scenes{*this};

    Service<PrefsStore> prefs;
    /// The player's comfort and accessibility settings, in a file of their own beside the prefs.
    Service<SettingsStore> settings;
    Service<PhysicsWorld> physics;
    Service<NavigationWorld> navigation;
    Service<Renderer> renderer;
    Service<AudioSystem> audio;
    Service<Input> input;
    Service<UiSystem> ui;
    Service<AssetLibrary> assets;

    /// The drawable size in pixels; a headless run keeps 1280x720, so everything measured in
    /// pixels (the screen-centre ray) behaves as in a window of that size.
    int screenWidth = 1280;
    int screenHeight = 720;

    /// Called by the frame loop in this order.
    std::vector<EngineSystem*> systems;
};

}  // namespace engine
