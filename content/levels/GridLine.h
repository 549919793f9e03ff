#pragma once

#include <string>

namespace game {

// A line of the grid block as written, with its 1-based line number in the file.
struct GridLine {
    std::string text;
    int number = 0;
};

}  // namespace game
