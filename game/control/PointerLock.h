#pragma once

namespace game {

class GameControllerScript;

/// The controller's hold on the pointer: locked and hidden with the reticle shown while the
/// player walks, free while a menu or a learning game needs it.
class PointerLock {
public:
    explicit PointerLock(GameControllerScript& gc) : gc_(gc) {}

    /// Does nothing while learning: the answer field needs the pointer.
    void Lock();
    void Unlock();

private:
    GameControllerScript& gc_;
};

}  // namespace game
