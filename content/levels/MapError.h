#pragma once

#include <string>

namespace game {

// Where a map element was written: 1-based line and column in the map file.
struct SourcePos {
    int line = 0;
    int column = 0;
};

// One reason a map was rejected. `Format()` gives "file:line:column: message".
struct MapError {
    std::string file;
    SourcePos pos;
    std::string message;

    std::string Format() const;
};

}  // namespace game
