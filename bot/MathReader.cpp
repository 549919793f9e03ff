/*
 * Turns a printed problem into the text to type as its answer. Arithmetic cuts the text into
 * tokens, checks that numbers and signs take turns, then adds up the products; Linear and Column
 * pick their numbers straight out with ReadNumber. A failure along the way comes back as an empty
 * optional, and each result is written by engine::NumberText. Nothing is kept between calls.
 */
#include "bot/MathReader.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/core/FloatChars.h"
#include "engine/core/NumberText.h"

namespace bot {

namespace {

struct Token {
    bool isNumber = false;
    float number = 0.0f;
    char sign = 0;  // + - x /
};

// Moves `at` past an optional minus and the run of digits and dots after it, also when the parse
// then fails. The parse must end exactly where the run does, so a run that is only partly a number
// is refused.
std::optional<float> ReadNumber(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    if (at < text.size() && text[at] == '-') ++at;
    while (at < text.size() && ((text[at] >= '0' && text[at] <= '9') || text[at] == '.')) ++at;
    float value = 0.0f;
    const auto [end, ec] = engine::FloatFromChars(text.data() + start, text.data() + at, value);
    if (ec != std::errc{} || end != text.data() + at) return std::nullopt;
    return value;
}

/// The problem's numbers and signs; empty on anything it does not know.
std::optional<std::vector<Token>> Tokens(std::string_view text) {
    static constexpr std::string_view kDivide = "\u00F7";
    std::vector<Token> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        // A minus belongs to a number only where a number is due: "7-3" gives 7, minus, 3, while
        // "7--3" gives 7, minus, -3.
        const bool wantNumber = tokens.empty() || !tokens.back().isNumber;
        if (c == ' ') {
            ++at;
        } else if ((c >= '0' && c <= '9') || (c == '-' && wantNumber)) {
            const auto n = ReadNumber(text, at);
            if (!n) return std::nullopt;
            tokens.push_back({true, *n, 0});
        } else if (c == '+' || c == '-' || c == 'x') {
            tokens.push_back({false, 0.0f, c});
            ++at;
        } else if (text.substr(at, kDivide.size()) == kDivide) {
            tokens.push_back({false, 0.0f, '/'});
            at += kDivide.size();
        } else {
            return std::nullopt;
        }
    }
    // number (sign number)*
    if (tokens.size() % 2 == 0) return std::nullopt;
    // Numbers sit at even places and signs at odd ones; with the odd count, Evaluate can then read
    // a number first and one after each sign unchecked.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].isNumber != (i % 2 == 0)) return std::nullopt;
    }
    return tokens;
}

// The sign at `signs[i]` joins `terms[i]` and `terms[i + 1]`. For 8 - 6 / 2 x 3 the last term goes
// 6, 3, 9, and the sum is 8 - 9 = -1.
float Evaluate(const std::vector<Token>& tokens) {
    // Products first, into a list of terms with their signs; then the sum left to right.
    std::vector<float> terms{tokens[0].number};
    std::vector<char> signs;
    for (std::size_t i = 1; i < tokens.size(); i += 2) {
        const char sign = tokens[i].sign;
        const float next = tokens[i + 1].number;
        if (sign == 'x') {
            terms.back() = terms.back() * next;
        } else if (sign == '/') {
            terms.back() = terms.back() / next;
        } else {
            terms.push_back(next);
            signs.push_back(sign);
        }
    }
    float total = terms[0];
    for (std::size_t i = 0; i < signs.size(); ++i) {
        total = signs[i] == '+' ? total + terms[i + 1] : total - terms[i + 1];
    }
    return total;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> MathReader::Arithmetic(std::string_view problem) {
    // The learning game heads its problem with a line of its own.
    if (const auto line = problem.rfind('\n'); line != std::string_view::npos)
        problem = problem.substr(line + 1);
    problem = Trim(problem);
    if (problem.ends_with("= ?")) {
        problem.remove_suffix(3);
    } else if (problem.ends_with('=')) {
        problem.remove_suffix(1);
    } else {
        return std::nullopt;
    }
    const auto tokens = Tokens(Trim(problem));
    if (!tokens) return std::nullopt;
    const float answer = Evaluate(*tokens);
    // A division by zero leaves infinity or not-a-number, which gives no answer to type.
    if (!std::isfinite(answer)) return std::nullopt;
    return engine::NumberText(answer);
}

// For "12x+34=70" it reads 12, 34 and 70 and gives (70 - 34) / 12 = 3. A zero before the x is
// refused, since it would be divided by.
std::optional<std::string> MathReader::Linear(std::string_view problem) {
    problem = Trim(problem);
    const auto x = problem.find("x+");
    const auto equals = problem.find('=');
    if (x == std::string_view::npos || equals == std::string_view::npos || equals < x) {
        return std::nullopt;
    }
    std::size_t at = 0;
    const auto a = ReadNumber(problem.substr(0, x), at);
    at = 0;
    const auto b = ReadNumber(problem.substr(x + 2, equals - x - 2), at);
    at = 0;
    const auto c = ReadNumber(problem.substr(equals + 1), at);
    if (!a || !b || !c || *a == 0.0f) return std::nullopt;
    return engine::NumberText((*c - *b) / *a);
}

// Splits at the first space and trims the rest, so the width of the gap does not matter: "3    5"
// with "-" gives -2.
std::optional<std::string> MathReader::Column(std::string_view column, std::string_view sign) {
    column = Trim(column);
    const auto gap = column.find(' ');
    if (gap == std::string_view::npos) return std::nullopt;
    std::size_t at = 0;
    const auto left = ReadNumber(column.substr(0, gap), at);
    at = 0;
    const auto right = ReadNumber(Trim(column.substr(gap)), at);
    if (!left || !right) return std::nullopt;
    sign = Trim(sign);
    if (sign == "+") return engine::NumberText(*left + *right);
    if (sign == "-") return engine::NumberText(*left - *right);
    return std::nullopt;
}

}  // namespace bot
