#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/levels/MapError.h"

namespace game::testing {

// A room, a hall with a bend and a yard behind the main gate:
//
//   z 20..30   A A | .        the room A opens onto the hall through the door 'd'
//   z 10..20   . . .          the hall
//   z  0..10   , , ,          the yard, through entrance_0
inline const char* kSmallMap = R"(origin 0 0
legend
  . hall Hall
  A classroom Room
  , outside Yard
end
grid
+-+-+-+
|A A|.|
+-+d+ +
|. . .|
+-+0+-+
|, , ,|
+-+-+-+
end
objects
  start Player 15 4 15
end
)";

// The text with its 1-based line `number` replaced.
inline std::string WithLine(const std::string& text, int number, const std::string& line) {
    std::istringstream in(text);
    std::string out;
    std::string current;
    for (int i = 1; std::getline(in, current); ++i) out += (i == number ? line : current) + "\n";
    return out;
}

inline std::string Describe(const std::vector<MapError>& errors) {
    std::string text;
    for (const auto& error : errors) text += error.Format() + "\n";
    return text;
}

inline std::string SchoolMapPath() {
    return std::string(CHALKDUST_LEVELS_DIR) + "/school.map";
}

inline std::string ReadSchoolText() {
    std::ifstream file(SchoolMapPath());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace game::testing
