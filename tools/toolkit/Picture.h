#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/toolkit/Canvas.h"

namespace assetgen {

/// A painted picture and what the manifest needs to know about it: its frames (one cell each,
/// side by side) and its attributes (pivot, pixels per unit, tiling, unlit...).
struct Picture {
    Canvas canvas{1, 1};
    int frameWidth = 0;
    int frameHeight = 0;
    std::vector<std::string> frameNames;
    std::map<std::string, std::string> attributes;
};

}  // namespace assetgen
