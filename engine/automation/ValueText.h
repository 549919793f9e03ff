#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FieldValue.h"
#include "engine/core/NumberText.h"

namespace engine {

/// Looks an object up by name for a reference value; null when there is none.
using ObjectLookup = std::function<GameObject*(std::string_view name)>;

/// `text` between double quotes, as messages name what a script wrote.
std::string Quoted(std::string_view text);

/// A number as scripts write it: decimal or scientific ("1E+07"), an optional sign, and the
/// words NumberText prints for the non-finite ("Infinity", "-Infinity", "NaN").
std::optional<double> ParseNumber(std::string_view text);

/// A value as `get` prints it, so that it can be typed back: numbers as NumberText, vectors as
/// "(x, y, z)", booleans as true/false, references as the object's name or null, strings in
/// double quotes with \" \\ \n \t escaped, lists as "[a, b]".
std::string FormatValue(const FieldValue& value);

/// Reads text as a value of the same kind as `like` (the field's current value). Vectors take
/// "(1, 2, 3)" or "1 2 3"; references take an object's name or null; strings are taken as
/// they are, unless the whole text is one quoted string as FormatValue writes it.
std::optional<FieldValue> ParseValueLike(std::string_view text, const FieldValue& like,
                                         const ObjectLookup& findObject, std::string& error);

/// The ways an argument of `call` can be read, most specific first: bool, int, float, vector,
/// object, and always as a string last.
std::vector<FieldValue> GuessValues(std::string_view text, const ObjectLookup& findObject);

/// False when a number in the value (a float, a part of a vector or colour, a list's item) is
/// NaN or infinite.
bool IsFiniteValue(const FieldValue& value);

/// The name of a value's kind for messages ("a number", "a vector of 3").
std::string KindName(const FieldValue& value);

}  // namespace engine
