#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "content/levels/LineTokens.h"
#include "content/levels/MapError.h"
#include "content/levels/PlacedObject.h"

namespace game {

// Reads one line of the object list:
//   <kind> <name> <x> <y> <z> [key=value ...]
// Values are numbers, vectors written x,y,z without spaces, or names. Which keys a kind takes,
// and which it needs, is fixed per kind (see docs/school.md).
class ObjectLineParser {
public:
    static std::variant<PlacedObject, MapError> Parse(const LineTokens& line, int lineNumber,
                                                      std::string_view fileName);

private:
    ObjectLineParser(const LineTokens& line, int lineNumber, std::string_view fileName);

    std::variant<PlacedObject, MapError> Run();
    std::optional<MapError> ReadParameter(const LineToken& token);
    std::optional<MapError> Assign(std::string_view key, std::string_view value, int column);
    MapError Error(int column, std::string message) const;

    const LineTokens& line_;
    int lineNumber_;
    std::string_view fileName_;
    PlacedObject object_;
    std::vector<std::string_view> seen_;
};

}  // namespace game
