#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace game {

class ObrikScript;

/// Sends a noise to the teacher that hunts by hearing. Every noise source keeps its own
/// reference to the teacher; a teacher that is gone, inactive or disabled hears nothing.
void TellTeacher(const engine::Ref<ObrikScript>& teacher, engine::Vec3 position, float priority);

}  // namespace game
