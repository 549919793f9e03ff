/*
 * Opens windows through Window::Open and checks the GL context, the failure messages, event
 * handling and the pacing of Swap. Tests that need a working window ask for an offscreen one,
 * while those that expect failure change the environment through ScopedEnv, which has to stay
 * alive across the call. Open reports failure with a null pointer and fills the error string.
 * Events are built by hand and passed to HandleEvent directly.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/app/Window.h"

namespace engine {
namespace {

/// Sets or clears an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because changing the variable can invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    // A copy would put the variable back a second time.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    // Empty when the variable was unset, which differs from being set to an empty string.
    std::optional<std::string> old_;
};

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    return e;
}

TEST(Window, OffscreenOpensAGlContextOfTheAskedSize) {
    std::string error;
    WindowOptions options;
    options.offscreen = true;
    options.width = 200;
    options.height = 100;
    auto window = Window::Open(options, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(window->drawableWidth(), 200);
    EXPECT_EQ(window->drawableHeight(), 100);
    EXPECT_EQ(window->videoDriver(), "offscreen");
    EXPECT_NE(window->glLoader()("glDrawElements"), nullptr);
    window->Swap();
}

TEST(Window, WithoutADisplayOpeningFailsWithOneLine) {
    // The driver variable is cleared too, since it could select a driver that needs no display.
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_EQ(Window::Open(WindowOptions{}, error), nullptr);
    EXPECT_NE(error.find("no display"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

TEST(Window, ADisplayThatCannotBeReachedCountsAsNone) {
    ScopedEnv display("DISPLAY", ":9876"), wayland("WAYLAND_DISPLAY", nullptr),
        driver("SDL_VIDEODRIVER", nullptr);
    std::string error;
    EXPECT_EQ(Window::Open(WindowOptions{}, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
}

TEST(Window, HandlesCloseAndFullScreenKeys) {
    std::string error;
    WindowOptions options;
    options.offscreen = true;
    auto window = Window::Open(options, error);
    ASSERT_NE(window, nullptr) << error;
    // True means the window used the key; a plain Return is left for others.
    EXPECT_TRUE(window->HandleEvent(Key(SDLK_F11)));
    EXPECT_TRUE(window->HandleEvent(Key(SDLK_RETURN, KMOD_LALT)));
    EXPECT_FALSE(window->HandleEvent(Key(SDLK_RETURN)));
    EXPECT_FALSE(window->HandleEvent(Key(SDLK_a)));
    EXPECT_FALSE(window->fullscreen()) << "an offscreen window never goes full screen";
    SDL_Event repeat = Key(SDLK_F11);
    // Repeats of a held key must not toggle full screen again.
    repeat.key.repeat = 1;
    EXPECT_FALSE(window->HandleEvent(repeat));

    EXPECT_FALSE(window->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    window->HandleEvent(quit);
    EXPECT_TRUE(window->quitRequested());
}

TEST(Window, TargetFrameRatePacesSwapsWhenVsyncIsOff) {
    std::string error;
    WindowOptions options;
    options.offscreen = true;
    options.vsync = false;
    auto window = Window::Open(options, error);
    ASSERT_NE(window, nullptr) << error;
    // At 50 per second a period is 20 ms, so five take 100 ms; the check allows 5 ms for timer
    // rounding.
    window->ApplyFrameSettings(FrameSettings{0, 50});
    const Uint64 start = SDL_GetTicks64();
    for (int i = 0; i < 6; ++i) window->Swap();
    // Six swaps at 50 per second take at least five periods after the first.
    EXPECT_GE(SDL_GetTicks64() - start, 95u);
}

}  // namespace
}  // namespace engine
