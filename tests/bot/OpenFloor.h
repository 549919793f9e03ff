#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace bot {

/// An open floor for the bot's planning tests: every way runs straight.
inline std::vector<engine::Vec3> StraightWay(engine::Vec3 from, engine::Vec3 to) {
    return {from, to};
}

}  // namespace bot
