#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/render/FrameSettings.h"
#include "engine/render/GlProcLoader.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title = "Chalkdust";
    /// Size of the window when not full screen [px].
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    /// Needs no display: SDL's offscreen video driver with Mesa's EGL; nothing is ever shown.
    /// For headless runs that draw (--render) and for tests.
    bool offscreen = false;
    /// Skips OpenGL ES and asks for desktop OpenGL 3.3 core at once (drivers whose ES is
    /// broken; tests of the fallback).
    bool desktopGl = false;
    /// Depth bits of the window's own framebuffer, which the renderer draws into.
    int depthBits = 24;
};

/// The game's window and its GL context: OpenGL ES 3.0, or desktop OpenGL 3.3 core where ES
/// is not offered. F11 and Alt+Enter toggle full screen; closing it asks the game to quit.
class Window {
public:
    /// Opens the window and makes its context current on this thread. Null, with a one-line
    /// reason in `error`, when there is no display or no suitable GL context.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Handles what concerns the window (resize, close, F11, Alt+Enter). True when the event
    /// was a full-screen key the game should not also see.
    bool HandleEvent(const SDL_Event& event);
    /// Makes this window's GL context current on this thread (Open already did; needed only
    /// when one thread drives several windows).
    void MakeCurrent();
    /// Shows the frame, then waits out the rest of the frame time when a target rate is set
    /// and vertical sync is off.
    void Swap();

    /// Applies the game's vertical sync and target frame rate; cheap when nothing changed.
    void ApplyFrameSettings(const FrameSettings& settings);
    /// False when the driver refused (Xvfb cannot); the window then paces by the target rate.
    bool SetVsync(bool on);
    bool vsync() const { return vsync_; }
    /// Frames per second; 0 or less: unlimited.
    void SetTargetFrameRate(int framesPerSecond);

    void SetFullscreen(bool on);
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    bool fullscreen() const { return fullscreen_; }

    /// The size in pixels GL draws; the screen size the game sees.
    int drawableWidth() const;
    int drawableHeight() const;
    /// The size in the window system's units, in which mouse and touch positions come; on
    /// high-density screens smaller than the drawable.
    int windowWidth() const;
    int windowHeight() const;
    bool quitRequested() const { return quitRequested_; }
    bool offscreen() const { return offscreen_; }

    /// For Renderer::StartGl.
    GlProcLoader glLoader() const;
    bool glEs() const { return glEs_; }
    /// "x11", "wayland", "offscreen"...
    std::string videoDriver() const;

    struct Handles;
    /// Only Open can make the key.
    class Key {
        friend class Window;
        Key() = default;
    };
    Window(Key, std::unique_ptr<Handles> handles);

private:
    std::unique_ptr<Handles> handles_;
    bool glEs_ = true;
    bool offscreen_ = false;
    bool fullscreen_ = false;
    bool vsync_ = false;
    bool quitRequested_ = false;
    FrameSettings applied_{-2, -2};
    std::chrono::steady_clock::duration framePeriod_{0};
    std::chrono::steady_clock::time_point nextFrame_{};
};

}  // namespace engine
