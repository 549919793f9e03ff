#include "engine/app/GameApp.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <vector>

#include "engine/app/AppAutomationHost.h"
#include "engine/app/AttractMode.h"
#include "engine/app/Autopilot.h"
#include "engine/app/CommandLine.h"
#include "engine/app/DevConsole.h"
#include "engine/app/DisplaySettingsSync.h"
#include "engine/app/FramePacer.h"
#include "engine/app/FrameTimeStats.h"
#include "engine/app/PrefsBinding.h"
#include "engine/app/SdlSession.h"
#include "engine/app/ThrowawayFolder.h"
#include "engine/app/TouchControlsPainter.h"
#include "engine/app/Window.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/AutomationRun.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedDevice.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/DisplaySettings.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/prefs/XdgDirectories.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr int kReferenceWidth = 1280;
constexpr int kReferenceHeight = 720;
/// A headless bot game without --seconds or --frames ends here at the latest [s of game time].
constexpr double kLongestBotGame = 4.0 * 3600.0;

/// A person pressed, clicked, touched or pushed something.
bool IsPersonsAction(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_JOYBUTTONDOWN:
            return true;
        default:
            return false;
    }
}

/// A windowed game deals different problems every launch; a headless run stays reproducible.
std::uint64_t ChooseSeed(const LaunchOptions& options) {
    if (options.seed) return *options.seed;
    if (options.headless) return 0;
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

GameApp::GameApp(LaunchOptions options, GameDefinition definition,
                 std::filesystem::path executableDir)
    : options_(std::move(options)),
      executableDir_(std::move(executableDir)),
      definition_(std::move(definition)),
      seed_(ChooseSeed(options_)),
      context_(std::make_unique<Context>(seed_)) {}

GameApp::~GameApp() {
    // The computer players read the scene, so they go before it; the attract mode gives the
    // player's prefs back as it goes.
    bot_.reset();
    attract_.reset();
    // The scene's objects go first, with OnDisable and OnDestroy, while every service they
    // registered with is still there; then the services, newest first; the window last.
    context_->world.DestroyAll();
    context_->systems.clear();
    display_.reset();
    renderer_.reset();
    console_.reset();
    touchPainter_.reset();
    audio_.reset();
    navigation_.reset();
    physics_.reset();
    ui_.reset();
    input_.reset();
    assets_.reset();
    if (prefs_) prefs_->Save();
    if (settings_) settings_->Save();
    settings_.reset();
    prefs_.reset();
    botFolder_.reset();
    context_.reset();
    window_.reset();
    sdl_.reset();
}

bool GameApp::LoadReplay() {
    if (options_.replay.empty()) return true;
    auto loaded = AutomationRun::LoadReplay(options_.replay.string());
    if (const auto* error = std::get_if<std::string>(&loaded)) {
        std::fprintf(stderr, "%s: %s\n", definition_.name.c_str(), error->c_str());
        return false;
    }
    replay_ = std::get<ReplayRecording>(std::move(loaded));
    // The recording decides how the run starts: its seed, frame time, scene and prefs (the
    // game's own options were stored in those when it was recorded).
    seed_ = replay_->seed;
    options_.dt = replay_->dt;
    options_.scene = replay_->scene;
    options_.prefValues.clear();
    context_ = std::make_unique<Context>(seed_);
    return true;
}

bool GameApp::OpenDisplay() {
    if (options_.headless && !options_.render) return true;
    WindowOptions wo;
    // A headless run keeps the reference size, so pixel-measured rays and screenshots agree
    // from run to run; --width and --height size a window.
    wo.width = options_.headless ? kReferenceWidth : options_.width.value_or(kReferenceWidth);
    wo.height = options_.headless ? kReferenceHeight : options_.height.value_or(kReferenceHeight);
    // --fullscreen and --windowed count for this run; else the window opens as it was left.
    wo.fullscreen = options_.fullscreen.value_or(DisplaySettings(*settings_).borderless()) &&
                    !options_.headless;
    wo.vsync = options_.vsync;
    wo.offscreen = options_.headless;
    if (!options_.headless) sdl_ = std::make_unique<SdlSession>();
    std::string error;
    window_ = Window::Open(wo, error);
    if (!window_) {
        std::fprintf(stderr, "%s: %s; run it with --headless%s\n", definition_.name.c_str(),
                     error.c_str(), options_.headless ? " alone (without --render)" : "");
        return false;
    }
    return true;
}

void GameApp::CreateStores() {
    Context& ctx = *context_;
    // Wiring faults a player is never told about reach developers and test runs.
    ctx.log.diagnostics = options_.dev || options_.headless;
    // A replay runs on the prefs it was recorded with, in memory: the stored ones (the player's
    // own, without --prefs-dir) are neither read nor written.
    // A computer player's game never touches the player's own prefs and scores.
    if (options_.bot && options_.prefsDir.empty() && !replay_)
        botFolder_ = std::make_unique<ThrowawayFolder>();
    const auto prefsDir = replay_                     ? std::filesystem::path{}
                          : botFolder_                ? botFolder_->path()
                          : options_.prefsDir.empty() ? XdgDirectories::Config(definition_.name)
                                                      : options_.prefsDir;
    prefs_ = std::make_unique<PrefsStore>(prefsDir, ctx.log);
    prefs_->AttachClock(ctx.time);
    ctx.prefs = prefs_.get();
    // The player's comfort settings sit beside the prefs; a replay plays on the recorded ones.
    settings_ = std::make_unique<SettingsStore>(prefsDir, ctx.log);
    settings_->AttachClock(ctx.time);
    ctx.settings = settings_.get();
}

void GameApp::CreateServices() {
    Context& ctx = *context_;

    const auto assetDir = AssetLibrary::Locate(executableDir_);
    if (assetDir.empty()) {
        ctx.log.Error("assets: no manifest beside " + executableDir_.string() +
                      "; every asset will show as a fallback (were the assets built?)");
    }
    assets_ = std::make_unique<AssetLibrary>(assetDir, ctx.log);
    ctx.assets = assets_.get();
    input_ = std::make_unique<Input>(ctx, definition_.bindings, definition_.touchLayout);
    ctx.input = input_.get();
    ui_ = std::make_unique<UiSystem>(ctx);
    ui_->SetInputSource([input = input_.get()] { return input->interfaceInput(); });
    ctx.ui = ui_.get();
    physics_ = std::make_unique<PhysicsWorld>(ctx);
    ctx.physics = physics_.get();
    navigation_ = std::make_unique<NavigationWorld>(ctx);
    ctx.navigation = navigation_.get();
    // A windowed game keeps built navigation meshes between runs; a headless run builds its
    // own, so no test depends on what an earlier one left behind.
    if (!options_.headless) navigation_->SetCacheDirectory(XdgDirectories::Cache(definition_.name));
    AudioSettings audioSettings;
    // A headless run is silent by design, so it says nothing about a missing sound card.
    audioSettings.nullDevice = options_.headless;
    audio_ = std::make_unique<AudioSystem>(ctx, audioSettings);
    ctx.audio = audio_.get();
    renderer_ = std::make_unique<Renderer>(ctx);
    ctx.renderer = renderer_.get();
    ui_->SetOverlayTarget(&renderer_->overlay());
    // A finger on a button of the interface belongs to the interface, not to a stick under it.
    input_->touchControls().SetInterfaceHitTest(
        [ui = ui_.get()](Vec2 point) { return ui->HitTest(point) != nullptr; });
    touchPainter_ = std::make_unique<TouchControlsPainter>(ctx, *input_);

    // Input first, so everything sees this frame's presses; the interface before physics, so
    // a click is handled before the world reacts; the renderer after everything that moves;
    // the on-screen controls over the interface, just before the renderer draws the overlay;
    // the stores last, after the frame's writes.
    ctx.systems = {input_.get(),      ui_.get(),    physics_.get(),
                   navigation_.get(), audio_.get(), touchPainter_.get(),
                   renderer_.get(),   prefs_.get(), settings_.get()};
    if (options_.dev && !options_.headless) {
        // After the interface, whose keys it must not steal, and before the renderer, which
        // draws the overlay it fills.
        console_ = std::make_unique<DevConsole>(ctx, *input_, *ui_, *prefs_, definition_);
        ctx.systems.insert(ctx.systems.begin() + 2, console_.get());
    }
}

bool GameApp::LoadFirstScene() {
    Context& ctx = *context_;
    if (window_) {
        std::string error;
        if (!renderer_->StartGl(window_->glLoader(), window_->glEs(), error)) {
            std::fprintf(stderr, "%s: cannot draw: %s\n", definition_.name.c_str(), error.c_str());
            return false;
        }
        renderer_->presentToWindow = !window_->offscreen();
        ctx.screenWidth = window_->drawableWidth();
        ctx.screenHeight = window_->drawableHeight();
    }
    // The desktop has no notch: only --safe-area sets one.
    display_ = std::make_unique<DisplaySettingsSync>(
        DisplaySettingsSync::Targets{*settings_, *ui_, input_->touchControls(), window_.get(),
                                     window_ ? &renderer_->frameSettings() : nullptr},
        options_.vsync, options_.safeArea);
    // First, so a window changed by the options is the size this frame's input and layout see.
    ctx.systems.insert(ctx.systems.begin(), display_.get());

    if (definition_.registerScenes) definition_.registerScenes(ctx);
    const std::string first = options_.scene.empty() ? definition_.firstScene : options_.scene;
    if (!ctx.scenes.HasScene(first)) {
        std::string names;
        for (const auto& n : ctx.scenes.SceneNames()) names += (names.empty() ? "" : ", ") + n;
        std::fprintf(stderr, "%s: no scene named \"%s\" (scenes: %s)\n", definition_.name.c_str(),
                     first.c_str(), names.c_str());
        return false;
    }
    if (replay_) {
        // A replay starts from the prefs it was recorded with, whatever is stored now.
        PrefsBinding binding(*prefs_);
        prefs_->DeleteAll();
        for (const auto& entry : replay_->prefs) binding.Set(entry.key, entry.value);
        // And from its settings: a toggled run must replay as a toggle.
        PrefsBinding settings(*settings_);
        for (const auto& entry : replay_->settings) settings.Set(entry.key, entry.value);
    }
    for (const auto& [key, value] : options_.prefValues) prefs_->SetString(key, value);
    // Recorded after the game's options are stored, so a replay brings them back with the rest.
    start_.seed = seed_;
    start_.dt = options_.dt;
    start_.scene = first;
    start_.prefs = PrefsBinding(*prefs_).Entries();
    start_.settings = PrefsBinding(*settings_).Entries();
    if (definition_.beforeFirstScene) definition_.beforeFirstScene(ctx);
    ctx.scenes.LoadNow(first);
    return true;
}

int GameApp::RunHeadless() {
    Context& ctx = *context_;
    PrefsBinding prefs(*prefs_);
    AppAutomationHost host(ctx, *input_, definition_);
    AutomationOptions automation;
    automation.script = options_.script;
    automation.frames = options_.frames;
    automation.seconds = options_.seconds;
    automation.record = options_.record.string();
    automation.replay = replay_ ? &*replay_ : nullptr;
    automation.settings.dt = options_.dt;
    automation.settings.prefs = &prefs;
    automation.settings.playerName = definition_.playerName;
    if (options_.bot) {
        bot_ = MakeBot();
        host.SetBeforeFrame([this] {
            // The frame after the game ended is the run's last.
            if (bot_->finished()) context_->scenes.Quit();
            bot_->BeforeFrame();
        });
        if (automation.script.empty() && !automation.frames && !automation.seconds)
            automation.seconds = kLongestBotGame;
    }
    const int code =
        AutomationRun::Run(ctx, host, automation, start_, std::cin, std::cout, std::cerr);
    PrintBotResult();
    return code;
}

std::unique_ptr<Autopilot> GameApp::MakeBot() {
    botDevice_ = std::make_unique<ScriptedDevice>(*input_);
    return definition_.makeAutopilot(AutopilotSetup{*context_, *botDevice_, std::cout});
}

void GameApp::PrintBotResult() const {
    if (!bot_) return;
    std::cout << "bot: result: " << bot_->Result() << '\n';
    std::cout.flush();
}

void GameApp::PumpEvents() {
    SDL_Event event;
    personActed_ = false;
    while (SDL_PollEvent(&event) != 0) {
        if (IsPersonsAction(event)) personActed_ = true;
        // The window keeps its own keys (full screen); everything else is the game's input.
        if (!window_->HandleEvent(event)) input_->HandleEvent(event);
    }
}

bool GameApp::WindowedRunDone(std::int64_t frames, double seconds) const {
    if (options_.frames && frames >= *options_.frames) return true;
    return options_.seconds && seconds >= *options_.seconds;
}

bool GameApp::StepWindowed() {
    Context& ctx = *context_;
    if (window_->quitRequested() || ctx.scenes.quitRequested() ||
        WindowedRunDone(frames_, elapsed_))
        return false;
    if (frames_ == 0) lastFrame_ = std::chrono::steady_clock::now();
    PumpEvents();
    ctx.screenWidth = window_->drawableWidth();
    ctx.screenHeight = window_->drawableHeight();
    if (attract_) attract_->Step(frameTime_, personActed_);
    if (bot_) bot_->BeforeFrame();
    if (attract_ && attract_->bot() != nullptr) attract_->bot()->BeforeFrame();
    RunFrame(ctx, frameTime_);
    if (options_.bot && bot_->finished()) return false;
    window_->ApplyFrameSettings(renderer_->frameSettings());
    window_->Swap();
    if (pacer_) pacer_->EndFrame(DisplaySettings(*settings_).frameRateCap());
    const auto now = std::chrono::steady_clock::now();
    frameTime_ = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    ++frames_;
    elapsed_ += frameTime_;
    stats_.Add(frameTime_);
    return true;
}

bool GameApp::Start() {
    if (!LoadReplay()) return false;
    CreateStores();
    if (!OpenDisplay()) return false;
    CreateServices();
    if (!LoadFirstScene()) return false;
    if (options_.bot && !options_.headless) bot_ = MakeBot();
    if (!options_.bot && !options_.headless && definition_.makeAutopilot)
        attract_ = std::make_unique<AttractMode>(
            *context_, *prefs_, definition_.attractScene, [this] { return MakeBot(); },
            definition_.beforeFirstScene);
    pacer_ = std::make_unique<FramePacer>();
    return true;
}

void GameApp::LeaveFramePacingToThePlatform() {
    pacer_.reset();
}

void GameApp::SetSafeArea(SafeArea safe) {
    if (display_) display_->SetSafeArea(safe);
}

int GameApp::Finish(int code) {
    // A timed windowed run is a measurement: its figures go where a benchmark script reads them.
    if (!options_.headless && (options_.frames || options_.seconds))
        std::printf("%s\n", stats_.Summary().c_str());
    if (!options_.headless) PrintBotResult();
    prefs_->Save();
    settings_->Save();
    return code;
}

int GameApp::Run() {
    if (!Start()) return 2;
    if (options_.headless) return Finish(RunHeadless());
    while (StepWindowed()) {
    }
    return Finish(0);
}

int RunApplication(int argc, char** argv, const GameDefinition& definition) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine commandLine(definition);
    const CommandLine::Result parsed = commandLine.Parse(args);
    switch (parsed.outcome) {
        case CommandLine::Outcome::Help:
            std::fputs(commandLine.Usage().c_str(), stdout);
            return 0;
        case CommandLine::Outcome::Version:
            std::printf("%s %s\n", definition.name.c_str(), definition.version.c_str());
            return 0;
        case CommandLine::Outcome::Error:
            std::fprintf(stderr, "%s: %s\n\n%s", definition.name.c_str(), parsed.error.c_str(),
                         commandLine.Usage().c_str());
            return 2;
        case CommandLine::Outcome::Run:
            break;
    }
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto exeDir = ec ? std::filesystem::path(argv[0]).parent_path() : self.parent_path();
    return RunMainLoop(std::make_unique<GameApp>(parsed.options, definition, exeDir));
}

}  // namespace engine
