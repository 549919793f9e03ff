#pragma once

#include <memory>

namespace engine {

class AssetLibrary;
class AudioSystem;
class Context;
class Input;
class NavigationWorld;
class PhysicsWorld;
class PrefsStore;
class Renderer;
class SettingsStore;
class UiSystem;

/// Gives a Context a working stand-in for every service nobody gave it, so code never tests a
/// service for presence: prefs and settings kept in memory, silent audio on its own clock, an empty
/// asset library that hands out its fallbacks, input with no bindings, an empty interface, physics
/// and navigation worlds with nothing in them, and a renderer that never draws. None of them
/// joins the frame's systems. Construct it after the services a test gives and right after
/// the Context, so it outlives every use; the stand-ins stay in the Context until it goes.
class NullServices {
public:
    explicit NullServices(Context& context);
    ~NullServices();
    NullServices(const NullServices&) = delete;
    NullServices& operator=(const NullServices&) = delete;

private:
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavigationWorld> navigation_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<AssetLibrary> assets_;
};

}  // namespace engine
