/*
 * Checks Expectation::Evaluate, which compares a resolved value with expected text under an
 * operator. Holding wraps a plain value as a resolved path, so no world or script is needed. The
 * outcome keeps a failed comparison apart from an error, and the tests look at both.
 */
#include <gtest/gtest.h>

#include "engine/automation/Expectation.h"

namespace automation_test {
namespace {

using engine::Expectation;
using engine::FieldValue;
using engine::ResolvedPath;

ResolvedPath Holding(FieldValue value) {
    ResolvedPath path;
    // The lambda captures a copy, so the accessor stays valid after this function returns.
    path.value = engine::FieldAccess::Computed([value] { return value; });
    return path;
}

TEST(Expectation, ComparesNumbersWithinTheToleranceVectorsPerComponentAndText) {
    struct Case {
        FieldValue seen;
        std::string op;
        std::string expected;
        bool passes;
    };
    // The numbers bracket the default tolerance: 3.00009 is 0.00009 away and equals 3, while
    // 3.0002 is 0.0002 away and does not. Vectors fail if one component is off, as 3.001 is
    // against 3, and a bool is not matched by "0" or "1" style numbers here.
    const Case cases[] = {
        {3, "==", "3", true},
        {3, "==", "3.00009", true},
        {3, "==", "3.0002", false},
        {3, "!=", "4", true},
        {2.5f, "==", "2.50005", true},
        {2.5f, "<", "2.5", false},
        {2.5f, "<=", "2.5", true},
        {2.5f, ">", "-1E+07", true},
        {2.5f, ">=", "3", false},
        {true, "==", "true", true},
        {true, "==", "0", false},
        {engine::Vec3{1.0f, 2.0f, 3.0f}, "==", "(1, 2.00005, 3)", true},
        {engine::Vec3{1.0f, 2.0f, 3.0f}, "==", "1 2 3.001", false},
        {engine::Vec3{1.0f, 2.0f, 3.0f}, "!=", "(1, 2, 4)", true},
        {std::string("3/7 Notebooks"), "==", "3/7 Notebooks", true},
        {std::string("3/7 Notebooks"), "contains", "/7", true},
        {std::string("3/7 Notebooks"), "contains", "8/", false},
        {engine::FieldList{{1, 5, 9}}, "contains", "5", true},
        {engine::FieldList{{1, 5, 9}}, "==", "[1, 5, 9.00001]", true},
        {engine::ObjectLink{}, "==", "null", true},
        {engine::ObjectLink{}, "==", "Player", false},
        {engine::ObjectLink{}, "!=", "null", false},
        {FieldValue{}, "==", "null", true},
    };
    for (const Case& c : cases) {
        const auto outcome = Expectation::Evaluate(Holding(c.seen), c.op, c.expected, {});
        EXPECT_EQ(outcome.error, "") << c.op << " " << c.expected;
        EXPECT_EQ(outcome.passed, c.passes) << c.op << " " << c.expected;
    }
}

TEST(Expectation, AMissingObjectFailsEveryComparisonButWithNull) {
    ResolvedPath gone;
    gone.nullReason = "no object named \"Doomed\"";
    // Even "!=" fails, although a missing object is not "0"; otherwise a mistyped name could make
    // a check pass. Only a comparison with null can succeed.
    for (const std::string op : {"==", "!=", "<", "<=", ">", ">=", "contains"}) {
        const auto outcome = Expectation::Evaluate(gone, op, "0", {});
        EXPECT_FALSE(outcome.passed) << op;
        EXPECT_EQ(outcome.error, "") << op;
    }
    EXPECT_TRUE(Expectation::Evaluate(gone, "==", "null", {}).passed);
    EXPECT_TRUE(Expectation::Evaluate(Holding(0), "!=", "null", {}).passed);
}

}  // namespace
}  // namespace automation_test
