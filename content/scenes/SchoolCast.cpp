#include "content/scenes/SchoolCast.h"

namespace game {

void BuildSchoolCast(engine::Context& /*ctx*/, const LevelMap& /*map*/) {}

}  // namespace game
