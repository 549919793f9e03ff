#include "engine/app/GameApp.h"

#include <cstdio>
#include <vector>

#include "engine/app/CommandLine.h"
#include "engine/app/InterfaceBridge.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameLoop.h"
#include "engine/input/Input.h"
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
    ctx.systems.push_back(audio_.get());
    ctx.systems.push_back(prefs_.get());

    if (!options_.mode.empty()) prefs_->SetString("CurrentMode", options_.mode);
    if (definition_.beforeFirstScene) definition_.beforeFirstScene(ctx);
    ctx.scenes.LoadNow(first);
    return true;
}

bool GameApp::TimeIsUp() const {
    if (options_.frames && framesRun_ >= *options_.frames) return true;
    // Compared in frames, so --seconds 1 at --dt 1/60 is exactly 60 frames.
    if (options_.seconds &&
        framesRun_ >= static_cast<std::int64_t>(std::llround(*options_.seconds / options_.dt))) {
        return true;
    }
    return false;
}

int GameApp::RunHeadless() {
    Context& ctx = *context_;
    while (!TimeIsUp() && !ctx.scenes.quitRequested()) {
        RunFrame(ctx, options_.dt);
        ++framesRun_;
    }
    return 0;
}

int GameApp::Run() {
    if (!Prepare()) return 2;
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
