#pragma once

namespace game {

class GameControllerScript;

/// Turns the player upside down onto the ceiling for the rest of the game: held higher, rolled
/// half a turn with its turning mirrored, and the camera hung below the capsule's centre.
class CeilingFlip {
public:
    explicit CeilingFlip(GameControllerScript& gc) : gc_(gc) {}

    void Flip();

private:
    void FlipPlayer();
    void HangCamera();

    GameControllerScript& gc_;
};

}  // namespace game
