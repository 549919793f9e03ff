/*
 * Cuts a line of map text into plain and quoted words from left to right, noting where each starts
 * so that errors can point at it.
 */
#include "content/levels/LineTokens.h"

namespace game {

namespace {
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
}  // namespace

LineTokens LineTokens::Split(std::string_view line) {
    LineTokens result;
    size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        LineToken token;
        token.column = static_cast<int>(i) + 1;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                // Words before the quote stay in the result, so callers must check this column
                // before using them.
                result.unterminatedQuoteColumn = token.column;
                return result;
            }
            token.text = std::string(line.substr(i + 1, close - i - 1));
            token.quoted = true;
            i = close + 1;
        } else {
            // A quote inside a word is ordinary text: ab"c is one word.
            const size_t start = i;
            while (i < line.size() && !IsSpace(line[i]) && line[i] != '#') ++i;
            token.text = std::string(line.substr(start, i - start));
        }
        result.tokens.push_back(std::move(token));
    }
    return result;
}

}  // namespace game
