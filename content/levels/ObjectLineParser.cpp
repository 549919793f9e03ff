/*
 * Turns the tokens of one object line into a PlacedObject, or into a MapError that carries file,
 * line and column. Parse makes a parser for that line alone, and Run reads kind, name and position
 * in order, then hands each further token to ReadParameter, which checks the key against the
 * kind's rules and passes the value to Assign. The kind has to be stored first, because the rules
 * are looked up from it. The first fault ends the parse, so a caller gets one error per line.
 */
#include "content/levels/ObjectLineParser.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FloatChars.h"

namespace game {

namespace {

// Coordinates beyond this are typing slips, not schools.
constexpr float kMaxCoordinate = 100000.0f;

// The number must fill the whole text, so "12x" fails. NaN needs the isfinite test: it compares
// false with everything and would slip past the range check below. The range binds yaw and vector
// parts as well as positions.
std::optional<float> ParseNumber(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = engine::FloatFromChars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    if (std::fabs(value) > kMaxCoordinate) return std::nullopt;
    return value;
}

// Text that is empty, overflows an int or has anything left over gives nothing: "7.5" stops at the
// point and is refused.
std::optional<int> ParseInteger(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<glm::vec3> ParseVector(std::string_view text) {
    std::array<float, 3> parts{};
    size_t start = 0;
    for (size_t i = 0; i < 3; ++i) {
        const size_t comma = text.find(',', start);
        const bool last = i == 2;
        // The first two parts must end at a comma and the third must not. "1,2" fails on the
        // second part, where no comma follows, and "1,2,3,4" on the third, where one does.
        if (last != (comma == std::string_view::npos)) return std::nullopt;
        const auto part = ParseNumber(text.substr(start, last ? text.npos : comma - start));
        if (!part) return std::nullopt;
        parts[i] = *part;
        // After the last part comma is npos, so this wraps to 0; the loop ends there and the value
        // goes unused.
        start = comma + 1;
    }
    return glm::vec3(parts[0], parts[1], parts[2]);
}

// The views point at string literals from RulesFor, so they stay valid after the rules object is
// gone.
struct KeyRules {
    std::vector<std::string_view> required;
    std::vector<std::string_view> optional;
};

KeyRules RulesFor(ObjectKind kind) {
    switch (kind) {
        case ObjectKind::Wander:
            return {{"index"}, {}};
        case ObjectKind::Notebook:
            return {{"id", "paper"}, {"yaw"}};
        case ObjectKind::EndlessNotebook:
            return {{"id"}, {"yaw"}};
        case ObjectKind::NearExit:
            return {{"gate", "size"}, {}};
        case ObjectKind::Exit:
            return {{"size"}, {}};
        case ObjectKind::StartTrigger:
            return {{"size", "pair"}, {}};
        case ObjectKind::Bus:
            return {{"size"}, {"yaw"}};
        case ObjectKind::CrafterZone:
            return {{"size", "meet", "flee"}, {}};
        case ObjectKind::Pickup:
            return {{}, {"yaw", "phase"}};
        // Kinds without a case of their own need no key and accept only yaw.
        default:
            return {{}, {"yaw"}};
    }
}

bool Contains(const std::vector<std::string_view>& keys, std::string_view key) {
    for (const auto k : keys) {
        if (k == key) return true;
    }
    return false;
}

}  // namespace

std::variant<PlacedObject, MapError> ObjectLineParser::Parse(const LineTokens& line, int lineNumber,
                                                             std::string_view fileName) {
    return ObjectLineParser(line, lineNumber, fileName).Run();
}

ObjectLineParser::ObjectLineParser(const LineTokens& line, int lineNumber,
                                   std::string_view fileName)
    : line_(line), lineNumber_(lineNumber), fileName_(fileName) {}

std::variant<PlacedObject, MapError> ObjectLineParser::Run() {
    const auto& tokens = line_.tokens;
    if (tokens.empty()) return Error(1, "empty object line");
    const auto kind = ObjectKindFromWord(tokens[0].text);
    // A quoted first word is refused even when it spells a kind.
    if (!kind || tokens[0].quoted) {
        return Error(tokens[0].column, "unknown object kind '" + tokens[0].text + "'");
    }
    object_.kind = *kind;
    object_.source = {lineNumber_, tokens[0].column};
    // Checked before any fixed position is indexed: "spot a 1 2" has four words and stops here,
    // with the error placed at its last word.
    if (tokens.size() < 5) {
        return Error(tokens.back().column, "an object line needs: kind name x y z (this one has " +
                                               std::to_string(tokens.size()) + " words)");
    }
    object_.name = tokens[1].text;
    if (object_.name.empty()) return Error(tokens[1].column, "an object needs a name");
    for (size_t i = 0; i < 3; ++i) {
        const auto& token = tokens[2 + i];
        const auto value = ParseNumber(token.text);
        if (!value) return Error(token.column, "'" + token.text + "' is not a coordinate");
        object_.position[static_cast<int>(i)] = *value;
    }
    for (size_t i = 5; i < tokens.size(); ++i) {
        if (auto error = ReadParameter(tokens[i])) return *error;
    }
    // Keys may come in any order, so a missing one shows only after every parameter has been read.
    for (const auto key : RulesFor(object_.kind).required) {
        if (!Contains(seen_, key)) {
            return Error(tokens[0].column, std::string(ObjectKindWord(object_.kind)) + " '" +
                                               object_.name + "' needs " + std::string(key) +
                                               "=...");
        }
    }
    return object_;
}

std::optional<MapError> ObjectLineParser::ReadParameter(const LineToken& token) {
    const size_t eq = token.text.find('=');
    // Refuses a word without "=", one with nothing before it such as "=5", and any quoted word.
    if (eq == std::string::npos || eq == 0 || token.quoted) {
        return Error(token.column, "expected key=value, found '" + token.text + "'");
    }
    // Only the first "=" splits, so "pair=a=b" has the value "a=b". Both views point into the
    // caller's tokens, and seen_ keeps the key, so the tokens must outlive the parser.
    const std::string_view key = std::string_view(token.text).substr(0, eq);
    const std::string_view value = std::string_view(token.text).substr(eq + 1);
    const auto rules = RulesFor(object_.kind);
    if (!Contains(rules.required, key) && !Contains(rules.optional, key)) {
        return Error(token.column, std::string(ObjectKindWord(object_.kind)) + " takes no '" +
                                       std::string(key) + "'");
    }
    if (Contains(seen_, key)) {
        return Error(token.column, "'" + std::string(key) + "' is given twice");
    }
    seen_.push_back(key);
    // Errors about a value point at the value, not the key: for "size=1,2,3" at column 20, eq is 4
    // and the value starts at column 25.
    return Assign(key, value, token.column + static_cast<int>(eq) + 1);
}

// Relies on ReadParameter having checked that the kind takes this key; here the key alone decides
// how the value is read and which field it fills.
std::optional<MapError> ObjectLineParser::Assign(std::string_view key, std::string_view value,
                                                 int column) {
    if (key == "yaw") {
        const auto number = ParseNumber(value);
        if (!number) return Error(column, "yaw must be a number of degrees");
        object_.yaw = *number;
    } else if (key == "index" || key == "id" || key == "gate") {
        // The three keys can share one field because no kind in RulesFor takes more than one of
        // them. The limit of 99 is the same for all; narrower ranges per kind are not checked
        // here.
        const auto number = ParseInteger(value);
        if (!number || *number < 0 || *number > 99) {
            return Error(column, std::string(key) + " must be a whole number from 0 to 99");
        }
        object_.index = *number;
    } else if (key == "phase") {
        // The finale is the one phase that shows things lying in the school.
        if (value != "finale") return Error(column, "phase must be 'finale'");
        object_.finale = true;
    } else if (key == "pair") {
        if (value.empty()) return Error(column, "pair needs the partner's name");
        object_.pair = std::string(value);
    } else {
        // Only paper, size, meet and flee get this far, as other keys have a branch above or were
        // refused by ReadParameter. A new key added to RulesFor needs its own branch, or its value
        // would be read as a vector and stored in flee.
        const auto vector = ParseVector(value);
        if (!vector) return Error(column, std::string(key) + " must be x,y,z");
        if (key == "size" && (vector->x <= 0.0f || vector->y <= 0.0f || vector->z <= 0.0f)) {
            return Error(column, "size must be positive in every direction");
        }
        (key == "paper"  ? object_.paper
         : key == "size" ? object_.size
         : key == "meet" ? object_.meet
                         : object_.flee) = *vector;
    }
    return std::nullopt;
}

// Copies the file name into the error, which may therefore outlive the parser and the view it was
// given.
MapError ObjectLineParser::Error(int column, std::string message) const {
    return MapError{std::string(fileName_), {lineNumber_, column}, std::move(message)};
}

}  // namespace game
