#pragma once

namespace engine {

/// Keeps SDL's event and game-controller subsystems running while a window is open, so
/// gamepads are announced and hot-plugged. Headless runs never start SDL.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return ok_; }

private:
    bool ok_ = false;
};

}  // namespace engine
