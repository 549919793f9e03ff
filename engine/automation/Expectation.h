#pragma once

#include <string>
#include <string_view>

#include "engine/automation/ResolvedPath.h"
#include "engine/automation/ValueText.h"

namespace engine {

/// Decides `expect PATH OP VALUE` on a value that was read.
class Expectation {
public:
    /// Numbers (and vector components) within this compare equal.
    static constexpr float kTolerance = 1e-4f;

    struct Outcome {
        bool passed = false;
        /// Non-empty when the comparison cannot be made at all (a script error, not a failure).
        std::string error;
    };

    static bool IsOperator(std::string_view op);
    /// VALUE is read as the kind of the value seen. `== null` and `!= null` test for a missing
    /// or destroyed object or a null reference; any other comparison with such a path fails.
    static Outcome Evaluate(const ResolvedPath& seen, std::string_view op,
                            std::string_view expected, const ObjectLookup& findObject);
    /// Equality with the tolerance on numbers and per component on vectors.
    static bool Equal(const FieldValue& a, const FieldValue& b);
};

}  // namespace engine
