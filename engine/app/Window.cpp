/*
 * Opens an SDL window with a GL context, paces its frames and handles quit, close and full-screen
 * keys. Open picks the video driver, then tries the GL versions in turn and hands the finished
 * handles to a Window. After that the caller feeds events to HandleEvent and calls Swap once a
 * frame. Vertical sync and the target rate share state: applied_ remembers the last settings, and
 * framePeriod_ is zero whenever Swap should not wait.
 */
#include "engine/app/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

namespace {

// A variable that is set but empty counts as unset.
bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

/// Holds SDL's video subsystem for as long as the window lives (SDL counts the holders).
class SdlVideo {
public:
    SdlVideo() : ok_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    // SDL counts successful starts, so a failed one must not be matched by a quit, which could
    // take the subsystem from another holder.
    ~SdlVideo() {
        if (ok_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
// SDL's GL context is a plain void pointer, which unique_ptr cannot delete without being told how.
struct ContextDeleter {
    void operator()(void* c) const { SDL_GL_DeleteContext(c); }
};
using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using ContextPtr = std::unique_ptr<void, ContextDeleter>;

void RequestContext(bool es, int depthBits) {
    // SDL keeps these attributes globally, so whatever an earlier attempt or window asked for is
    // cleared first.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    // Together with the major version this asks for ES 3.0 or desktop 3.3.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
}

}  // namespace

// The order matters: members are destroyed last to first, so the context goes before its window
// and the video subsystem goes last.
struct Window::Handles {
    std::unique_ptr<SdlVideo> video;
    WindowPtr window;
    ContextPtr context;
};

// make_unique calls this from outside the class, so it has to be public.
Window::Window(Key, std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

// Defined here because unique_ptr needs the full Handles type to delete it.
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    const bool driverChosen = EnvSet("SDL_VIDEODRIVER");
    // Without a session SDL would fall back to its offscreen driver and "open" a window no one
    // sees; say so instead, before SDL tries Wayland and prints its own complaints.
    if (!options.offscreen && !driverChosen && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) {
        error = "no display to open a window on (neither X11 nor Wayland is running)";
        return nullptr;
    }
    // With only X11 about, SDL is kept from trying Wayland, which complains on stderr.
    const char* wanted = options.offscreen
                             ? "offscreen"
                             : (!driverChosen && !EnvSet("WAYLAND_DISPLAY") ? "x11" : nullptr);
    const char* hint = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Copied, because the text SDL returned may not survive the SDL_SetHint below.
    const std::string previousHint = hint != nullptr ? hint : "";
    if (wanted != nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, wanted);
    auto handles = std::make_unique<Handles>();
    handles->video = std::make_unique<SdlVideo>();
    // The driver is chosen now; a later window in this process picks its own.
    if (wanted != nullptr)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, previousHint.empty() ? nullptr : previousHint.c_str());
    if (!handles->video->ok()) {
        const char* display = std::getenv("DISPLAY");
        error = (wanted != nullptr && std::string_view(wanted) == "x11")
                    ? "cannot reach the display \"" +
                          std::string(display != nullptr ? display : "") + "\" (" + SDL_GetError() +
                          ")"
                    : std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    const char* driverName = SDL_GetCurrentVideoDriver();
    const std::string_view driver = driverName != nullptr ? driverName : "";
    // When WAYLAND_DISPLAY is set, SDL picks the driver itself and may settle on one that shows
    // nothing. That is an error unless the caller asked for offscreen or SDL_VIDEODRIVER named the
    // driver.
    if (!options.offscreen && !driverChosen && (driver == "offscreen" || driver == "dummy")) {
        error = "no display to open a window on (SDL found only its " + std::string(driver) +
                " driver)";
        return nullptr;
    }

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    // The desktop kind of full screen keeps the monitor's resolution instead of switching its
    // mode.
    if (options.fullscreen && !options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    bool es = true;
    std::string esError;
    const std::vector<bool> apis =
        options.desktopGl ? std::vector<bool>{false} : std::vector<bool>{true, false};
    for (bool tryEs : apis) {
        // The attributes must be set before the window is created, since SDL chooses the window's
        // pixel format from them.
        RequestContext(tryEs, options.depthBits);
        handles->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                               SDL_WINDOWPOS_CENTERED, options.width,
                                               options.height, flags));
        if (!handles->window) {
            error = std::string("cannot create the window: ") + SDL_GetError();
            // A failed window does not end the search; the next API gets its own try.
            continue;
        }
        handles->context.reset(SDL_GL_CreateContext(handles->window.get()));
        if (handles->context) {
            es = tryEs;
            break;
        }
        error = std::string(tryEs ? "no OpenGL ES 3.0 context ("
                                  : "no OpenGL 3.3 core context either (") +
                SDL_GetError() + ")";
        if (tryEs) esError = error;
        // This window was made for the API that just failed, so the next attempt starts with a new
        // one.
        handles->window.reset();
    }
    if (!handles->context) {
        // When both APIs fail the message gives both reasons, ES first, joined by a semicolon.
        if (!esError.empty() && esError != error) error = esError + "; " + error;
        return nullptr;
    }

    auto window = std::make_unique<Window>(Key{}, std::move(handles));
    window->glEs_ = es;
    window->offscreen_ = options.offscreen;
    window->fullscreen_ = options.fullscreen && !options.offscreen;
    // applied_ starts at -2, -2, which matches neither value here, so this first call is not
    // skipped as unchanged. The new context is already current, as setting the swap interval
    // requires.
    window->ApplyFrameSettings(FrameSettings{options.vsync ? 1 : 0, -1});
    return window;
}

bool Window::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            return false;
        case SDL_WINDOWEVENT:
            // The ID check keeps one window's close button from ending another window's game.
            if (event.window.windowID == SDL_GetWindowID(handles_->window.get()) &&
                event.window.event == SDL_WINDOWEVENT_CLOSE) {
                quitRequested_ = true;
            }
            return false;
        case SDL_KEYDOWN: {
            // Key repeats are ignored here; otherwise holding F11 would flip the mode over and
            // over.
            if (event.key.repeat != 0) return false;
            const SDL_Keycode key = event.key.keysym.sym;
            const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
            if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
                ToggleFullscreen();
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(handles_->window.get(), handles_->context.get());
}

void Window::Swap() {
    SDL_GL_SwapWindow(handles_->window.get());
    // Zero means no target rate is set, or vertical sync already does the waiting.
    if (framePeriod_.count() <= 0) return;
    const auto now = std::chrono::steady_clock::now();
    // A frame that ran late starts a fresh schedule instead of rushing to catch up.
    nextFrame_ = nextFrame_ + framePeriod_ < now ? now : nextFrame_ + framePeriod_;
    // With a 10 ms period and the last frame due at 100 ms, a call at 104 sleeps until 110; a call
    // at 115 moves the schedule to 115 and returns at once.
    std::this_thread::sleep_until(nextFrame_);
}

void Window::ApplyFrameSettings(const FrameSettings& settings) {
    if (settings.vSyncCount == applied_.vSyncCount &&
        settings.targetFrameRate == applied_.targetFrameRate)
        return;
    // Stored before the calls below, because SetVsync reads the target rate back from applied_.
    applied_ = settings;
    SetVsync(settings.vSyncCount > 0);
    SetTargetFrameRate(settings.targetFrameRate);
}

bool Window::SetVsync(bool on) {
    const bool ok = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
    // If the driver refuses, vsync_ stays false and the target rate takes over the pacing.
    vsync_ = on && ok;
    // Whether the rate counts depends on vsync_, so the frame period is worked out again.
    SetTargetFrameRate(applied_.targetFrameRate);
    return ok;
}

void Window::SetTargetFrameRate(int framesPerSecond) {
    applied_.targetFrameRate = framesPerSecond;
    // As in the reference engine, the target rate only counts while vertical sync is off.
    if (framesPerSecond <= 0 || vsync_) {
        framePeriod_ = std::chrono::steady_clock::duration{0};
        return;
    }
    // A rate of 60 gives about 16.67 ms, cut to the clock's whole ticks.
    framePeriod_ = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / framesPerSecond));
    // The schedule restarts now, so a deadline left from an earlier rate has no effect.
    nextFrame_ = std::chrono::steady_clock::now();
}

void Window::SetFullscreen(bool on) {
    if (offscreen_ || on == fullscreen_) return;
    // fullscreen_ changes only when SDL reports success, so a refused switch can be tried again.
    if (SDL_SetWindowFullscreen(handles_->window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) ==
        0)
        fullscreen_ = on;
}

// Asked of SDL on each call, so a resize needs no bookkeeping here.
int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(handles_->window.get(), &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(handles_->window.get(), &w, &h);
    return h;
}

int Window::windowWidth() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles_->window.get(), &w, &h);
    return w;
}

int Window::windowHeight() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles_->window.get(), &w, &h);
    return h;
}

GlProcLoader Window::glLoader() const {
    return &SDL_GL_GetProcAddress;
}

// SDL gives null when no video driver is running; that becomes an empty string.
std::string Window::videoDriver() const {
    const char* name = SDL_GetCurrentVideoDriver();
    return name != nullptr ? name : "";
}

}  // namespace engine
