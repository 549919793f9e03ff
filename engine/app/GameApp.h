#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/app/FrameTimeStats.h"
#include "engine/app/GameDefinition.h"
#include "engine/app/LaunchOptions.h"
#include "engine/automation/ReplayRecording.h"
#include "engine/core/Context.h"

namespace engine {

class AssetLibrary;
class AttractMode;
class Autopilot;
class ScriptedDevice;
class ThrowawayFolder;
class AudioSystem;
class DevConsole;
class DisplaySettingsSync;
class FramePacer;
class Input;
class NavigationWorld;
class PhysicsWorld;
class PrefsStore;
class Renderer;
class SdlSession;
class SettingsStore;
class TouchControlsPainter;
class UiSystem;
class Window;

/// One game: assembles the Context and its services, loads the first scene and runs frames,
/// in a window or headless.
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

    /// Run in the pieces a main loop driven from outside (the browser's) calls: Start once
    /// (false: exit with code 2), StepWindowed once per frame until it returns false, then
    /// Finish for the exit code. Run is exactly these in a loop.
    bool Start();
    bool StepWindowed();
    int Finish(int code);
    /// The platform paces the frames itself (the browser's animation frames): the frame cap's
    /// sleep would only hold its frame up.
    void LeaveFramePacingToThePlatform();
    /// The strips a phone's notch or bars cover, as the platform measures them [drawable px].
    void SetSafeArea(SafeArea safe);

    Context& context() { return *context_; }
    const GameDefinition& definition() const { return definition_; }
    const LaunchOptions& options() const { return options_; }
    std::uint64_t seed() const { return seed_; }

private:
    bool LoadReplay();
    void CreateStores();
    bool OpenDisplay();
    void CreateServices();
    bool LoadFirstScene();
    int RunHeadless();
    /// --frames or --seconds has been reached in a window.
    bool WindowedRunDone(std::int64_t frames, double seconds) const;
    void PumpEvents();
    /// The computer player for `--bot` or the attract mode, on its own scripted device.
    std::unique_ptr<Autopilot> MakeBot();
    void PrintBotResult() const;

    LaunchOptions options_;
    std::filesystem::path executableDir_;
    GameDefinition definition_;
    /// The seed of the game's random generator: --seed, the recording's, or the clock's.
    std::uint64_t seed_;
    // Declared in the order of their lives: the window outlives the context, whose objects
    // and renderer free their GPU resources while the GL context is still there.
    std::unique_ptr<SdlSession> sdl_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Context> context_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<AssetLibrary> assets_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<NavigationWorld> navigation_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<TouchControlsPainter> touchPainter_;
    std::unique_ptr<DevConsole> console_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<DisplaySettingsSync> display_;
    std::unique_ptr<FramePacer> pacer_;
    std::optional<ReplayRecording> replay_;
    ReplayRecording start_;
    /// Where a `--bot` game keeps its prefs without --prefs-dir; removed at exit.
    std::unique_ptr<ThrowawayFolder> botFolder_;
    std::unique_ptr<ScriptedDevice> botDevice_;
    std::unique_ptr<Autopilot> bot_;
    /// The title's computer player games (windowed, without --bot).
    std::unique_ptr<AttractMode> attract_;
    bool personActed_ = false;
    // The windowed frame clock.
    std::chrono::steady_clock::time_point lastFrame_;
    double frameTime_ = 1.0 / 60.0;  // the first frame has no measured time
    std::int64_t frames_ = 0;
    double elapsed_ = 0.0;
    FrameTimeStats stats_;
};

/// The whole program: parse the command line, then run a GameApp through RunMainLoop.
int RunApplication(int argc, char** argv, const GameDefinition& definition);

/// Runs `app` to its end and returns the exit code (MainLoop.cpp); a platform whose frames
/// are driven from outside has its own (the browser's returns at once, the page runs frames).
int RunMainLoop(std::unique_ptr<GameApp> app);

}  // namespace engine
