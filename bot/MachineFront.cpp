/*
 * Moves `kStandOff` out from a machine's centre along its yaw: at yaw 90, 4.5 units toward +x.
 */
#include "bot/MachineFront.h"

#include <cmath>
#include <glm/trigonometric.hpp>

namespace bot {

engine::Vec3 MachineFront::Of(engine::Vec3 centre, float yaw) {
    const float heading = glm::radians(yaw);
    return {centre.x + std::sin(heading) * kStandOff, centre.y,
            centre.z + std::cos(heading) * kStandOff};
}

}  // namespace bot
