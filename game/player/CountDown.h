#pragma once

#include "engine/core/Routine.h"

namespace engine {
class Context;
}  // namespace engine

namespace game {

/// Waits frame by frame until `seconds` of scaled frame time have been counted off, testing
/// before each frame; await it inside a routine.
engine::Routine CountDown(const engine::Context& context, float seconds);

}  // namespace game
