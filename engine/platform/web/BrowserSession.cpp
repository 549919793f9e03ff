#include "engine/platform/web/BrowserSession.h"

#include <SDL.h>
#include <emscripten.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/app/GameApp.h"
#include "engine/app/LiveScript.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/input/Input.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/SettingsStore.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

/// Where the page's packed files (assets, levels) sit in the browser's file system.
constexpr const char* kGameFolder = "/game";

/// The page's input modes for the keyboards a field asks for; empty for none. A read-only
/// field gets none: nothing can be typed into it (the learning game's has a keypad of its own).
std::string InputModeFor(const UiSystem& ui) {
    const auto keyboard = ui.onScreenKeyboard();
    const InputField* field = ui.focusedField();
    if (!keyboard || field == nullptr || field->readOnly) return "";
    using enum InputField::KeyboardType;
    switch (*keyboard) {
        case NumberPad:
        case PhonePad:
            return "numeric";
        case DecimalPad:
            return "decimal";
        case Url:
            return "url";
        case EmailAddress:
            return "email";
        case Search:
            return "search";
        default:
            // Numbers and punctuation too: a phone's numeric keyboards lack the minus sign.
            return "text";
    }
}

/// The phone's notch and rounded corners, as the interface should keep clear of them (the page
/// measures them in drawable pixels already).
SafeArea DrawableSafeArea(const BrowserPage::Insets& insets) {
    return SafeArea{static_cast<float>(insets.left), static_cast<float>(insets.top),
                    static_cast<float>(insets.right), static_cast<float>(insets.bottom)};
}

}  // namespace

BrowserSession::BrowserSession(std::unique_ptr<GameApp> app) : app_(std::move(app)) {}

BrowserSession::~BrowserSession() = default;

bool BrowserSession::Start() {
    // SDL's only video driver here; set, so the window opens without looking for a display.
    setenv("SDL_VIDEODRIVER", "emscripten", 0);
    // The assets are looked for beside the program, which a page runs from its packed folder.
    if (chdir(kGameFolder) != 0) return false;
    if (!app_->Start()) return false;
    app_->LeaveFramePacingToThePlatform();
    Context& ctx = app_->context();
    // Each save lands in memory first (atomically, as on a disk); the page then copies the
    // folder into the browser's storage.
    ctx.prefs->onSaved = [] { BrowserPage::PersistFiles(); };
    ctx.settings->onSaved = [] { BrowserPage::PersistFiles(); };
    script_ = std::make_unique<LiveScript>(ctx, *ctx.input, *ctx.prefs, app_->definition(),
                                           app_->options().dt);
    scripted_ = BrowserPage::Scripted();
    return true;
}

void BrowserSession::OnAnimationFrame(void* session) {
    auto* self = static_cast<BrowserSession*>(session);
    if (self->Frame()) return;
    emscripten_cancel_main_loop();
    // The browser held the only pointer; the page has been told to drop its own.
    std::unique_ptr<BrowserSession> ended(self);
}

bool BrowserSession::Frame() {
    if (ended_) return false;
    if (scripted_) {
        // A scripted page runs frames only when its script asks, as a headless run does.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    } else if (!app_->StepWindowed()) {
        End(0);
        return false;
    }
    app_->SetSafeArea(DrawableSafeArea(BrowserPage::SafeAreaInsets()));
    FollowKeyboard();
    return true;
}

void BrowserSession::FollowKeyboard() {
    const std::string mode = InputModeFor(*app_->context().ui);
    if (mode == keyboardMode_) return;
    keyboardMode_ = mode;
    BrowserPage::ShowKeyboard(mode);
}

void BrowserSession::End(int code) {
    if (ended_) return;
    ended_ = true;
    BrowserPage::ShowKeyboard("");
    const int exitCode = app_->Finish(code);
    script_.reset();
    app_.reset();
    BrowserPage::PersistFiles();
    BrowserPage::GameEnded(exitCode);
}

const std::string& BrowserSession::RunLine(std::string_view line) {
    if (ended_) {
        printed_ = "the game has ended\n";
        return printed_;
    }
    printed_ = script_->Run(line);
    lastStatus_ = static_cast<int>(script_->lastStatus());
    if (script_->lastStatus() == ScriptRunner::Status::Ended ||
        app_->context().scenes.quitRequested())
        End(0);
    else
        FollowKeyboard();
    return printed_;
}

const std::string& BrowserSession::ElementRect(std::string_view name) {
    printed_.clear();
    if (ended_) return printed_;
    Context& ctx = app_->context();
    GameObject* object = ctx.world.Find(name);
    const auto rect = object != nullptr ? ctx.ui->ScreenRect(*object) : std::nullopt;
    if (rect) {
        printed_ = NumberText(rect->x) + " " + NumberText(rect->y) + " " + NumberText(rect->width) +
                   " " + NumberText(rect->height);
    }
    return printed_;
}

void BrowserSession::TypeText(std::string_view text) {
    if (!ended_) app_->context().input->FeedText(text);
}

void BrowserSession::TypeKey(Key key) {
    if (ended_) return;
    app_->context().input->FeedKey(key, true);
    app_->context().input->FeedKey(key, false);
}

}  // namespace engine

// The page's calls into the session it was given (web/page.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* chalkdust_run_line(void* session, const char* line) {
    // The page copies the text out before its next call.
    return static_cast<engine::BrowserSession*>(session)->RunLine(line).c_str();
}

EMSCRIPTEN_KEEPALIVE int chalkdust_last_status(void* session) {
    return static_cast<engine::BrowserSession*>(session)->lastStatus();
}

EMSCRIPTEN_KEEPALIVE const char* chalkdust_element_rect(void* session, const char* name) {
    return static_cast<engine::BrowserSession*>(session)->ElementRect(name).c_str();
}

EMSCRIPTEN_KEEPALIVE void chalkdust_type_text(void* session, const char* text) {
    static_cast<engine::BrowserSession*>(session)->TypeText(text);
}

EMSCRIPTEN_KEEPALIVE void chalkdust_type_key(void* session, int which) {
    static_cast<engine::BrowserSession*>(session)->TypeKey(which == 0 ? engine::Key::Backspace
                                                                      : engine::Key::Return);
}
}
