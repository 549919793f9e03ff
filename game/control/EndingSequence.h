#pragma once

#include "engine/core/Routine.h"

namespace game {

class GameControllerScript;

/// The ending, once the player walks out with every notebook: the lights go out, the items
/// and the HUD go, the player is held, turned and walked by the game while the teacher comes
/// out to speak, and at last the player is walked backwards to the bus for good. The routine
/// only throws the controller's switches; EndingMotions carries them out every frame. Its
/// waits are game time.
class EndingSequence {
public:
    /// Runs on whichever component starts it (the exit's trigger).
    static engine::Routine Play(GameControllerScript& gc);
    /// The crafters leave the game.
    static void DespawnCrafters(GameControllerScript& gc);

private:
    /// Step 0: everything that stops at once when the ending begins.
    static void LightsOut(GameControllerScript& gc);
    static void HoldThePlayer(GameControllerScript& gc);
    static float EndingClipSeconds(const GameControllerScript& gc);
};

}  // namespace game
