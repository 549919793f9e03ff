#include "engine/app/GameApp.h"

#include <cstdio>
#include <iostream>
#include <vector>

#include "engine/app/AppAutomationHost.h"
#include "engine/app/CommandLine.h"
#include "engine/app/InterfaceBridge.h"
#include "engine/app/PrefsBinding.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/automation/AutomationRun.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
#include "engine/nav/NavigationWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/UiSystem.h"

namespace engine {

GameApp::GameApp(LaunchOptions options, GameDefinition definition,
                 std::filesystem::path executableDir)
    : options_(std::move(options)),
      executableDir_(std::move(executableDir)),
      definition_(std::move(definition)),
      context_(std::make_unique<Context>(options_.seed)) {}

GameApp::~GameApp() {
    // The scene's objects go before the services they registered with.
    context_->world.DestroyAll();
    context_->systems.clear();
    audio_.reset();
    navigation_.reset();
    physics_.reset();
    ui_.reset();
    input_.reset();
    assets_.reset();
    if (prefs_) prefs_->Save();
    prefs_.reset();
    context_.reset();
}

bool GameApp::Prepare() {
    Context& ctx = *context_;
    const auto prefsDir =
        options_.prefsDir.empty() ? PrefsStore::DefaultDirectory() : options_.prefsDir;
    prefs_ = std::make_unique<PrefsStore>(prefsDir, ctx.log);
    prefs_->AttachClock(ctx.time);
    ctx.prefs = prefs_.get();

    assets_ = std::make_unique<AssetLibrary>(AssetLibrary::Locate(executableDir_), ctx.log);
    ctx.assets = assets_.get();
    input_ = std::make_unique<Input>(ctx);
    ctx.input = input_.get();
    ui_ = std::make_unique<UiSystem>(ctx);
    ui_->SetInputSource([input = input_.get()] { return InterfaceInputFrom(*input); });
    ctx.ui = ui_.get();
    physics_ = std::make_unique<PhysicsWorld>(ctx);
    ctx.physics = physics_.get();
    navigation_ = std::make_unique<NavigationWorld>(ctx);
    ctx.navigation = navigation_.get();
    AudioSettings audioSettings;
    // A headless run is silent by design, so it says nothing about a missing sound card.
    audioSettings.nullDevice = options_.headless;
    audio_ = std::make_unique<AudioSystem>(ctx, audioSettings);
    ctx.audio = audio_.get();

    if (definition_.registerScenes) definition_.registerScenes(ctx);
    const std::string first = options_.scene.empty() ? definition_.firstScene : options_.scene;
    if (!ctx.scenes.HasScene(first)) {
        std::string names;
        for (const auto& n : ctx.scenes.SceneNames()) names += (names.empty() ? "" : ", ") + n;
        std::fprintf(stderr, "chalkdust: no scene named \"%s\" (scenes: %s)\n", first.c_str(),
                     names.c_str());
        return false;
    }
    // Systems run in this order every frame: input first, so everything sees this frame's
    // presses; the prefs store ticks last, after the frame's writes.
    ctx.systems.push_back(input_.get());
    ctx.systems.push_back(ui_.get());
    ctx.systems.push_back(physics_.get());
    ctx.systems.push_back(navigation_.get());
    ctx.systems.push_back(audio_.get());
    ctx.systems.push_back(prefs_.get());

    if (replay_) {
        // A replay starts from the prefs it was recorded with, whatever is stored now.
        PrefsBinding binding(*prefs_);
        prefs_->DeleteAll();
        for (const auto& entry : replay_->prefs) binding.Set(entry.key, entry.value);
    }
    start_.seed = options_.seed;
    start_.dt = options_.dt;
    start_.mode = options_.mode;
    start_.scene = first;
    start_.prefs = PrefsBinding(*prefs_).Entries();
    if (!options_.mode.empty()) prefs_->SetString("CurrentMode", options_.mode);
    if (definition_.beforeFirstScene) definition_.beforeFirstScene(ctx);
    ctx.scenes.LoadNow(first);
    return true;
}

bool GameApp::LoadReplay() {
    if (options_.replay.empty()) return true;
    auto loaded = AutomationRun::LoadReplay(options_.replay.string());
    if (const auto* error = std::get_if<std::string>(&loaded)) {
        std::fprintf(stderr, "chalkdust: %s\n", error->c_str());
        return false;
    }
    replay_ = std::get<ReplayRecording>(std::move(loaded));
    // The recording decides how the run starts: its seed, frame time, mode and scene.
    options_.seed = replay_->seed;
    options_.dt = replay_->dt;
    options_.mode = replay_->mode;
    options_.scene = replay_->scene;
    context_ = std::make_unique<Context>(options_.seed);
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
    return AutomationRun::Run(ctx, host, automation, start_, std::cin, std::cout, std::cerr);
}

int GameApp::Run() {
    if (!LoadReplay() || !Prepare()) return 2;
    if (options_.headless) {
        const int code = RunHeadless();
        prefs_->Save();
        return code;
    }
    std::fprintf(stderr, "chalkdust: this build has no window yet; run it with --headless\n");
    return 2;
}

int RunApplication(int argc, char** argv, const GameDefinition& definition) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine::Result parsed = CommandLine::Parse(args);
    switch (parsed.outcome) {
        case CommandLine::Outcome::Help:
            std::fputs(CommandLine::Usage().c_str(), stdout);
            return 0;
        case CommandLine::Outcome::Version:
            std::printf("%s %s\n", definition.name.c_str(), definition.version.c_str());
            return 0;
        case CommandLine::Outcome::Error:
            std::fprintf(stderr, "chalkdust: %s\n\n%s", parsed.error.c_str(),
                         CommandLine::Usage().c_str());
            return 2;
        case CommandLine::Outcome::Run:
            break;
    }
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    const auto exeDir = ec ? std::filesystem::path(argv[0]).parent_path() : self.parent_path();
    GameApp app(parsed.options, definition, exeDir);
    return app.Run();
}

}  // namespace engine
