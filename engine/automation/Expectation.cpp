/*
 * Judges one comparison between a value read through a resolved path and the text a script
 * expects. Evaluate checks the operator, reads the value, settles the null cases, and then parses
 * the text into the kind of the value seen. Equality goes to Equal, which works within a
 * tolerance, and ordering goes to Compare, which is exact.
 */
#include "engine/automation/Expectation.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Widening both kinds to double lets an int field be compared with a float one.
std::optional<double> AsNumber(const FieldValue& v) {
    if (const auto* i = std::get_if<int>(&v)) return *i;
    if (const auto* f = std::get_if<float>(&v)) return *f;
    return std::nullopt;
}

// Null has three sources: the path led nowhere, the field read as empty, or the field is a link
// without an object.
bool IsNullValue(const ResolvedPath& seen, const FieldValue& value) {
    if (seen.isNull() || std::holds_alternative<std::monostate>(value)) return true;
    const auto* link = std::get_if<ObjectLink>(&value);
    return link != nullptr && link->object == nullptr;
}

// With a tolerance of 0.0001, 1.00005 equals 1 and 1.001 does not. A NaN on either side makes the
// test false.
bool Near(double a, double b) {
    return std::fabs(a - b) <= Expectation::kTolerance;
}

template <class V>
bool NearVector(const V& a, const V& b) {
    for (int i = 0; i < V::length(); ++i) {
        if (!Near(a[i], b[i])) return false;
    }
    return true;
}

// The last return stands for >= and takes whatever is left, so the caller must have checked the
// operator. No tolerance applies: 1.00001 <= 1 is false although == accepts the pair.
bool Compare(double a, std::string_view op, double b) {
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

Expectation::Outcome Error(std::string message) {
    return {false, std::move(message)};
}

Expectation::Outcome Contains(const FieldValue& value, std::string_view expected,
                              const ObjectLookup& findObject) {
    if (const auto* s = std::get_if<std::string>(&value))
        return {s->find(expected) != std::string::npos, {}};
    if (const auto* list = std::get_if<FieldList>(&value)) {
        for (const FieldValue& item : list->items) {
            std::string error;
            // The text is parsed again for each item, as that item's kind. An item it does not fit
            // is passed over and its error dropped, so an empty list or one without a match gives
            // a plain false.
            auto wanted = ParseValueLike(expected, item, findObject, error);
            if (wanted && Expectation::Equal(item, *wanted)) return {true, {}};
        }
        return {false, {}};
    }
    return Error("contains needs text or a list, and this value is " + KindName(value));
}

}  // namespace

bool Expectation::IsOperator(std::string_view op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=" ||
           op == "contains";
}

bool Expectation::Equal(const FieldValue& a, const FieldValue& b) {
    const auto na = AsNumber(a);
    const auto nb = AsNumber(b);
    // Numbers are tried first so that int 3 equals float 3.0; the variant comparison at the end
    // would call them different.
    if (na && nb) return Near(*na, *nb);
    if (const auto* va = std::get_if<Vec3>(&a)) {
        const auto* vb = std::get_if<Vec3>(&b);
        return vb != nullptr && NearVector(*va, *vb);
    }
    if (const auto* va = std::get_if<Vec4>(&a)) {
        const auto* vb = std::get_if<Vec4>(&b);
        return vb != nullptr && NearVector(*va, *vb);
    }
    if (const auto* la = std::get_if<ObjectLink>(&a)) {
        // Objects compare by name: a script names them, and names repeat.
        const auto* lb = std::get_if<ObjectLink>(&b);
        if (lb == nullptr) return false;
        // Two null links are equal and a null one differs from a set one. This also guards the
        // name access that follows.
        if (la->object == nullptr || lb->object == nullptr) return la->object == lb->object;
        return la->object->name == lb->object->name;
    }
    if (const auto* la = std::get_if<FieldList>(&a)) {
        const auto* lb = std::get_if<FieldList>(&b);
        if (lb == nullptr || la->items.size() != lb->items.size()) return false;
        for (std::size_t i = 0; i < la->items.size(); ++i) {
            // Lists match item by item in order, and the recursion gives nested numbers and
            // vectors the same tolerance.
            if (!Equal(la->items[i], lb->items[i])) return false;
        }
        return true;
    }
    return a == b;
}

Expectation::Outcome Expectation::Evaluate(const ResolvedPath& seen, std::string_view op,
                                           std::string_view expected,
                                           const ObjectLookup& findObject) {
    if (!IsOperator(op)) {
        return Error("expected an operator (== != < <= > >= contains), got \"" + std::string(op) +
                     "\"");
    }
    const FieldValue value = seen.Read();
    const bool isNull = IsNullValue(seen, value);
    // The result passes when nullness agrees with the operator: a null value under != compares
    // true with false and fails.
    if (expected == "null" && (op == "==" || op == "!=")) return {isNull == (op == "=="), {}};
    if (isNull) return {false, {}};
    if (op == "contains") return Contains(value, expected, findObject);

    if (const auto* link = std::get_if<ObjectLink>(&value)) {
        if (op != "==" && op != "!=")
            return Error(std::string(op) + " needs a number; this value is an object");
        // The early return for null values guarantees an object here. Names are compared directly,
        // so the expected name need not belong to an existing object.
        return {(link->object->name == expected) == (op == "=="), {}};
    }
    std::string parseError;
    const std::optional<FieldValue> wanted =
        ParseValueLike(expected, value, findObject, parseError);
    if (!wanted) return Error("cannot compare: " + parseError);
    if (op == "==" || op == "!=") return {Equal(value, *wanted) == (op == "=="), {}};

    const auto a = AsNumber(value);
    const auto b = AsNumber(*wanted);
    if (!a || !b)
        return Error(std::string(op) + " needs a number; this value is " + KindName(value));
    return {Compare(*a, op, *b), {}};
}

}  // namespace engine
