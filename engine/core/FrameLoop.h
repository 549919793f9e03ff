#pragma once

namespace engine {

class Context;

/// Runs one frame of a game, in the order the game relies on (docs/engine.md):
/// time, input and interface, fixed steps with physics and triggers, navigation, Update and the
/// delayed stage, LateUpdate, render, end-of-frame routines, destruction and scene change.
void RunFrame(Context& context, double unscaledSeconds);

}  // namespace engine
