/*
 * Converts between script text and FieldValue in both directions. FormatValue writes a value;
 * ParseValueLike reads text as the kind of an existing value, while GuessValues lists the possible
 * readings when no kind is known. Both parsers build on the same small helpers, with ParseNumber
 * as the one place that decides what counts as a floating-point number. Lists recurse: ParseList
 * splits the items and sends each back through ParseValueLike or GuessValues.
 */
#include "engine/automation/ValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/automation/ScriptLineParser.h"
#include "engine/core/FloatChars.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Strips spaces and tabs only and returns a view into the given text, so the text must outlive the
// result.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds only A to Z, so the comparison does not depend on the locale.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::optional<bool> ParseBool(std::string_view text) {
    if (EqualsNoCase(text, "true") || text == "1") return true;
    if (EqualsNoCase(text, "false") || text == "0") return false;
    return std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    // std::from_chars does not accept a leading plus, so it is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: 12a and 3.0 are not whole numbers here. A number outside the
    // int range, such as 3000000000, is refused as well and is left for callers to read as a
    // float.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::optional<double> number = ParseNumber(text);
    if (!number) return std::nullopt;
    // Beyond the float range the conversion would be undefined; such numbers read as infinite.
    constexpr double kMax = std::numeric_limits<float>::max();
    // NaN fails both comparisons and goes through the cast as NaN.
    if (*number > kMax) return std::numeric_limits<float>::infinity();
    if (*number < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(*number);
}

/// Splits "a, b, c" at the commas that are outside quotes, parentheses and brackets.
std::vector<std::string_view> SplitItems(std::string_view text) {
    // The items are trimmed views into text. For example a, (1, 2), "x,y" gives three items,
    // because the other commas sit inside parentheses or quotes.
    std::vector<std::string_view> items;
    int depth = 0;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Skips the character after a backslash, so an escaped quote does not end the quoted
            // part.
            if (c == '\\')
                ++i;
            else if (c == '"')
                quoted = false;
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == '(' || c == '[')
            ++depth;
        else if (c == ')' || c == ']')
            --depth;
        else if (c == ',' && depth == 0) {
            items.push_back(Trim(text.substr(start, i - start)));
            start = i + 1;
        }
    }
    const std::string_view last = Trim(text.substr(start));
    // Blank text gives no items, which makes [] an empty list. After a comma the last item is kept
    // even when blank, so "a," gives two items and the second is left for the parser of its kind
    // to judge.
    if (!last.empty() || !items.empty()) items.push_back(last);
    return items;
}

/// "(1, 2, 3)", "1, 2, 3" or "1 2 3" as N floats.
template <int N>
std::optional<glm::vec<N, float>> ParseVector(std::string_view text) {
    text = Trim(text);
    // Parentheses are removed only as a pair; a single one stays attached to its number and makes
    // that component fail.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')')
        text = text.substr(1, text.size() - 2);
    glm::vec<N, float> v{0.0f};
    int count = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        // A run of commas, spaces and tabs counts as one separator, so the three spellings above
        // need no separate cases.
        while (pos < text.size() && (text[pos] == ' ' || text[pos] == ',' || text[pos] == '\t'))
            ++pos;
        if (pos >= text.size()) break;
        std::size_t end = pos;
        while (end < text.size() && text[end] != ' ' && text[end] != ',' && text[end] != '\t')
            ++end;
        const auto component = ParseFloat(text.substr(pos, end - pos));
        // The count is tested before v is written, which keeps a surplus component from being
        // stored past the end. Reading (1, 2, 3, 4) with N = 3 stops at the 4, while 1 2 is caught
        // by the count test after the loop.
        if (!component || count == N) return std::nullopt;
        v[count++] = *component;
        pos = end;
    }
    if (count != N) return std::nullopt;
    return v;
}

/// The text of a quoted string as FormatValue writes it, unescaped; nullopt if it is not one.
std::optional<std::string> Unquote(std::string_view text) {
    // Text that starts and ends with quotes may still be several words, as in "a" "b", so the
    // split result must be exactly one word. The line number 0 passed to Split does not matter,
    // because its error is dropped here.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    auto split = ScriptLineParser::Split(text, 0);
    auto* words = std::get_if<std::vector<std::string>>(&split);
    if (words == nullptr || words->size() != 1) return std::nullopt;
    return words->front();
}

std::string FormatNumber(float value) {
    return NumberText(value);
}

// Writes each kind in a form the parsers above take back. Parentheses keep a vector in one piece
// inside a list, and quotes do the same for text that contains commas.
struct Formatter {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const { return NumberText(i); }
    std::string operator()(float f) const { return FormatNumber(f); }
    std::string operator()(const std::string& s) const { return ScriptLineParser::QuoteAlways(s); }
    std::string operator()(const Vec3& v) const {
        return "(" + FormatNumber(v.x) + ", " + FormatNumber(v.y) + ", " + FormatNumber(v.z) + ")";
    }
    std::string operator()(const Vec4& v) const {
        return "(" + FormatNumber(v.x) + ", " + FormatNumber(v.y) + ", " + FormatNumber(v.z) +
               ", " + FormatNumber(v.w) + ")";
    }
    std::string operator()(const ObjectLink& link) const {
        // Names of linked objects are written bare, unlike text, which is quoted.
        return link.object == nullptr ? "null" : link.object->name;
    }
    std::string operator()(const FieldList& list) const {
        std::string text = "[";
        for (std::size_t i = 0; i < list.items.size(); ++i) {
            if (i > 0) text += ", ";
            text += FormatValue(list.items[i]);
        }
        return text + "]";
    }
};

std::optional<FieldValue> ParseList(std::string_view text, const FieldList& like,
                                    const ObjectLookup& findObject, std::string& error) {
    text = Trim(text);
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') {
        error = "expected a list like [a, b, c]";
        return std::nullopt;
    }
    FieldList list;
    for (std::string_view item : SplitItems(text.substr(1, text.size() - 2))) {
        // Items are written as FormatValue writes them: strings inside a list are quoted.
        const std::optional<std::string> unquoted = Unquote(item);
        // item now points into unquoted, which lives until the end of this pass. The calls below
        // must therefore copy what they keep.
        if (unquoted) item = *unquoted;
        if (!like.items.empty()) {
            // The first item of the existing list sets the kind for all the new ones. With [1, 2]
            // as the model, [3, x] fails as a whole, and error carries the message about x.
            auto value = ParseValueLike(item, like.items.front(), findObject, error);
            if (!value) return std::nullopt;
            list.items.push_back(std::move(*value));
        } else {
            // An empty list shows no element kind: take the most specific reading.
            list.items.push_back(unquoted ? FieldValue{*unquoted}
                                          : GuessValues(item, findObject).front());
        }
    }
    return FieldValue{std::move(list)};
}

}  // namespace

// Yields nullopt for text that is not one complete number, including empty text. Infinity and NaN
// are accepted in exactly this spelling, so callers that need a finite number have to test for it.
std::optional<double> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text == "Infinity" || text == "+Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // from_chars reads "inf" and "nan" too; only the words above are the game's spelling.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.back())) || text.back() == '.')) {
        return std::nullopt;
    }
    double value = 0.0;
    const auto [end, ec] = engine::FloatFromChars(text.data(), text.data() + text.size(), value);
    // Characters left over make it fail, so 1 2 is not a number and can still be read as part of a
    // vector.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FormatValue(const FieldValue& value) {
    return std::visit(Formatter{}, value);
}

// Kinds that hold no floating-point number count as finite, and so does an empty list.
bool IsFiniteValue(const FieldValue& value) {
    if (const float* f = std::get_if<float>(&value)) return std::isfinite(*f);
    if (const Vec3* v = std::get_if<Vec3>(&value))
        return std::isfinite(v->x) && std::isfinite(v->y) && std::isfinite(v->z);
    if (const Vec4* c = std::get_if<Vec4>(&value))
        return IsFiniteValue(FieldValue{Vec3(*c)}) && std::isfinite(c->w);
    if (const FieldList* list = std::get_if<FieldList>(&value))
        return std::all_of(list->items.begin(), list->items.end(), IsFiniteValue);
    return true;
}

// The phrases are worded to follow "expected" in ParseValueLike and to stand in brackets in the
// message of ScriptRunner::Set.
std::string KindName(const FieldValue& value) {
    struct Namer {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool) const { return "true or false"; }
        std::string operator()(int) const { return "a whole number"; }
        std::string operator()(float) const { return "a number"; }
        std::string operator()(const std::string&) const { return "text"; }
        std::string operator()(const Vec3&) const { return "a vector (x, y, z)"; }
        std::string operator()(const Vec4&) const { return "a colour (r, g, b, a)"; }
        std::string operator()(const ObjectLink&) const { return "an object's name or null"; }
        std::string operator()(const FieldList&) const { return "a list [a, b, c]"; }
    };
    return std::visit(Namer{}, value);
}

// like supplies the kind, not a default: its content is ignored except for a list, whose first
// item gives the item kind. error is written only on failure. Text and the failure message use the
// untrimmed input, while the other kinds are read from the trimmed one.
std::optional<FieldValue> ParseValueLike(std::string_view text, const FieldValue& like,
                                         const ObjectLookup& findObject, std::string& error) {
    const std::string_view trimmed = Trim(text);
    const auto fail = [&]() -> std::optional<FieldValue> {
        error = "expected " + KindName(like) + ", got \"" + std::string(text) + "\"";
        return std::nullopt;
    };
    if (std::holds_alternative<bool>(like)) {
        if (auto b = ParseBool(trimmed)) return FieldValue{*b};
        return fail();
    }
    if (std::holds_alternative<int>(like)) {
        // Whole numbers are tried first because a float cannot hold every int: 16777217 would
        // become 16777216. 3.0 is then passed on as a float.
        if (auto i = ParseInt(trimmed)) return FieldValue{*i};
        // A whole float still fits an int field; the field decides.
        if (auto f = ParseFloat(trimmed)) return FieldValue{*f};
        return fail();
    }
    if (std::holds_alternative<float>(like)) {
        if (auto f = ParseFloat(trimmed)) return FieldValue{*f};
        return fail();
    }
    if (std::holds_alternative<std::string>(like)) {
        return FieldValue{std::string(text)};
    }
    if (std::holds_alternative<Vec3>(like)) {
        if (auto v = ParseVector<3>(trimmed)) return FieldValue{*v};
        return fail();
    }
    if (std::holds_alternative<Vec4>(like)) {
        if (auto v = ParseVector<4>(trimmed)) return FieldValue{*v};
        return fail();
    }
    if (std::holds_alternative<ObjectLink>(like)) {
        // The word null is taken before the lookup, so an object with that name cannot be linked
        // by name.
        if (trimmed == "null") return FieldValue{ObjectLink{}};
        const std::string name(trimmed);
        // An empty lookup finds nothing, so without one every name other than null ends in the
        // error below.
        if (GameObject* object = findObject ? findObject(name) : nullptr)
            return FieldValue{ObjectLink{object, nullptr}};
        error = "no object named \"" + name + "\"";
        return std::nullopt;
    }
    if (const auto* list = std::get_if<FieldList>(&like))
        return ParseList(trimmed, *list, findObject, error);
    // Reached when the current value is monostate, which shows no kind to parse as.
    error = "this field cannot be set from a script";
    return std::nullopt;
}

// Readings run from most to least specific, and callers rely on that order: Set and ParseList take
// the first, Call tries them in turn. The text itself is added last without condition, so the
// result is not empty. Lists and four-part vectors have no reading of their own here.
std::vector<FieldValue> GuessValues(std::string_view text, const ObjectLookup& findObject) {
    const std::string_view trimmed = Trim(text);
    std::vector<FieldValue> guesses;
    // 0 and 1 are left to the number readings, although ParseBool accepts them. So 1 yields a
    // whole number, a float and text, while true yields a bool and text.
    if (auto b = ParseBool(trimmed); b && trimmed != "0" && trimmed != "1")
        guesses.emplace_back(*b);
    if (auto i = ParseInt(trimmed)) guesses.emplace_back(*i);
    if (auto f = ParseFloat(trimmed)) guesses.emplace_back(*f);
    if (auto v = ParseVector<3>(trimmed); v && !ParseFloat(trimmed)) guesses.emplace_back(*v);
    // An object's name ranks below numbers and vectors: for an object named 7, the text 7 still
    // reads as a whole number first.
    if (findObject && trimmed != "null") {
        if (GameObject* object = findObject(trimmed))
            guesses.emplace_back(ObjectLink{object, nullptr});
    }
    if (trimmed == "null") guesses.emplace_back(ObjectLink{});
    guesses.emplace_back(std::string(text));
    return guesses;
}

// Adds quotes without escaping, which suits messages meant for people. Values to be parsed again
// go through QuoteAlways in Formatter.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace engine
