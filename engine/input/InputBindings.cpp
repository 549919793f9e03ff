/*
 * Builds axis sources by overwriting only the fields a kind needs, so an analog source keeps both
 * step buttons at GamepadButton::Count.
 */
#include "engine/input/InputBindings.h"

namespace engine {

AxisSource AxisSource::Analog(Kind kind, float scale) {
    AxisSource source;
    source.kind = kind;
    source.scale = scale;
    return source;
}

AxisSource AxisSource::ButtonSteps(GamepadButton negative, GamepadButton positive, float scale) {
    AxisSource source = Analog(Kind::GamepadButtonSteps, scale);
    source.negativeButton = negative;
    source.positiveButton = positive;
    return source;
}

}  // namespace engine
