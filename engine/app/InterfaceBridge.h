#pragma once

#include "engine/ui/UiInput.h"

namespace engine {

class Input;

/// What the interface sees of this frame's input, read from the input facade.
UiInput InterfaceInputFrom(const Input& input);

}  // namespace engine
