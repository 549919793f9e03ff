#pragma once

#include <optional>
#include <string>

#include "engine/core/Inspector.h"

namespace engine {

/// What a path names right now. Resolve again for every command: it points into live objects.
struct ResolvedPath {
    /// A value to read, and to write when it is writable.
    std::optional<FieldAccess> value;
    /// An operation, when one was asked for.
    std::optional<OperationAccess> operation;
    /// Why the path reads null: it runs into a missing or destroyed object, or a null reference.
    std::string nullReason;

    bool isNull() const { return !nullReason.empty(); }
    FieldValue Read() const { return value && !isNull() ? value->Get() : FieldValue{}; }
};

}  // namespace engine
