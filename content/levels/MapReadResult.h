#pragma once

#include <optional>
#include <vector>

#include "content/levels/LevelMap.h"
#include "content/levels/MapError.h"

namespace game {

// A map, or why there is none. `errors` lists the problems in file order, at most a screenful.
struct MapReadResult {
    std::optional<LevelMap> map;
    std::vector<MapError> errors;
};

}  // namespace game
