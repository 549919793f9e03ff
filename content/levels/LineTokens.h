#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct LineToken {
    std::string text;  // without the quotes of a quoted token
    int column = 0;    // 1-based column of its first character
    bool quoted = false;
};

// Splits one line of the map into words. A word in double quotes may hold spaces; '#' outside
// quotes starts a comment. An unterminated quote is reported by its column.
class LineTokens {
public:
    static LineTokens Split(std::string_view line);

    std::vector<LineToken> tokens;
    std::optional<int> unterminatedQuoteColumn;
};

}  // namespace game
