#pragma once

#include <memory>

#include "engine/app/GameDefinition.h"
#include "engine/app/LaunchOptions.h"
#include "engine/automation/ReplayRecording.h"
#include "engine/core/Context.h"

namespace engine {

class AssetLibrary;
class AudioSystem;
class Input;
class NavigationWorld;
class PhysicsWorld;
class PrefsStore;
class UiSystem;

/// One game: assembles the Context and its services, loads the first scene and runs frames.
class GameApp {
public:
    /// `executableDir` is where the built assets are looked for.
    GameApp(LaunchOptions options, GameDefinition definition,
            std::filesystem::path executableDir = {});
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    /// Runs to the end; returns the process exit code.
    int Run();

    Context& context() { return *context_; }

private:
    bool Prepare();
    bool LoadReplay();
    int RunHeadless();

    LaunchOptions options_;
    std::filesystem::path executableDir_;
    GameDefinition definition_;
    std::unique_ptr<Context> context_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavigationWorld> navigation_;
    std::unique_ptr<AudioSystem> audio_;
    std::optional<ReplayRecording> replay_;
    ReplayRecording start_;
};

/// The whole program: parse the command line, then run a GameApp.
int RunApplication(int argc, char** argv, const GameDefinition& definition);

}  // namespace engine
