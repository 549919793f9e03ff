/*
 * Checks the arithmetic tasks without opening them in a scene. The table tests write chosen
 * operands into a task's fields, call ComposeProblem, then compare the question text and the
 * answer with literal strings. ComposeProblem takes its operands from the fields, so a row can fix
 * them where GenerateProblem would draw them. The remaining tests run the random side many times
 * with fixed seeds or contexts and check how the draws spread and which limits they keep.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "engine/core/Context.h"
#include "engine/core/NumberText.h"
#include "engine/services/NullServices.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/schoolwork/ProblemDraws.h"
#include "game/schoolwork/SchoolWorkTemplates.h"
#include "game/schoolwork/SchoolWork_AddAndSub.h"
#include "game/schoolwork/SchoolWork_Alge.h"
#include "game/schoolwork/SchoolWork_Fractions.h"
#include "game/schoolwork/SchoolWork_MoreMath.h"
#include "game/schoolwork/SchoolWork_MultAndDiv.h"

namespace game {
namespace {

// The component pointer is dereferenced unchecked, so the template must carry a Task. The object
// belongs to the world of `ctx`, and the returned reference is good only while that context lives.
template <class Task>
Task& Build(engine::Context& ctx, const engine::Template& make) {
    return *ctx.world.Instantiate(make).GetComponent<Task>();
}

// One row for the two-operand tasks. `kind` goes into the task's ID: 0 asks for the sum or
// product, 1 for the difference or quotient. `expected` is text because a typed answer is judged
// as text too.
struct TwoOperands {
    float num1, num2, kind;
    const char* text;
    const char* expected;
};

TEST(ProblemGenerators, AddAndSubTable) {
    // Operands keep their order, so a difference may go below zero: 3 - 8 gives -5 and is not
    // swapped to 5.
    const TwoOperands cases[] = {
        {3, 8, 1, "3 - 8 = ?", "-5"},     {0, 0, 0, "0 + 0 = ?", "0"},
        {10, 10, 0, "10 + 10 = ?", "20"}, {0, 10, 1, "0 - 10 = ?", "-10"},
        {10, 0, 1, "10 - 0 = ?", "10"},   {4, 5, 0, "4 + 5 = ?", "9"},
    };
    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    auto& task = Build<SchoolWork_AddAndSub>(ctx, SchoolWorkAddAndSubTemplate);
    // One task serves all rows, so ComposeProblem has to replace both the text and the answer left
    // by the row before.
    for (const auto& c : cases) {
        task.num1 = c.num1;
        task.num2 = c.num2;
        task.ID = c.kind;
        task.ComposeProblem();
        EXPECT_EQ(task.questionText->text, c.text);
        EXPECT_EQ(engine::NumberText(task.answer), c.expected) << c.text;
    }
}

TEST(ProblemGenerators, MultAndDivTable) {
    // Quotients keep seven significant digits, rounded, with no padding zeros: 7 / 3 reads
    // 2.333333, 2 / 3 reads 0.6666667 because the leading zero does not count, and 10 / 4 reads
    // just 2.5.
    const TwoOperands cases[] = {
        {10, 4, 1, "10 \u00F7 4 = ?", "2.5"},
        {7, 3, 1, "7 \u00F7 3 = ?", "2.333333"},
        {2, 3, 1, "2 \u00F7 3 = ?", "0.6666667"},
        {1, 3, 1, "1 \u00F7 3 = ?", "0.3333333"},
        {0, 7, 1, "0 \u00F7 7 = ?", "0"},
        {0, 5, 1, "0 \u00F7 5 = ?", "0"},
        {9, 7, 1, "9 \u00F7 7 = ?", "1.285714"},
        {10, 10, 0, "10 x 10 = ?", "100"},
        {0, 1, 0, "0 x 1 = ?", "0"},
        {6, 7, 0, "6 x 7 = ?", "42"},
    };
    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    auto& task = Build<SchoolWork_MultAndDiv>(ctx, SchoolWorkMultAndDivTemplate);
    for (const auto& c : cases) {
        task.num1 = c.num1;
        task.num2 = c.num2;
        task.ID = c.kind;
        task.ComposeProblem();
        EXPECT_EQ(task.questionText->text, c.text);
        EXPECT_EQ(engine::NumberText(task.answer), c.expected) << c.text;
    }
}

TEST(ProblemGenerators, AlgeTable) {
    // `x` is the solution the pupil must find, and the right-hand side is worked out from it: 23 *
    // -3 + 45 = -24.
    struct Case {
        float num1, num2, x;
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {23, 45, -3, "23x+45=-24", "-3"},
        {99, 11, -15, "99x+11=-1474", "-15"},
        {99, 99, 15, "99x+99=1584", "15"},
        {11, 40, 0, "11x+40=40", "0"},
        // A draw that rounds to zero from below is negative zero; it still reads 0.
        {11, 40, -0.0f, "11x+40=40", "0"},
    };
    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    auto& task = Build<SchoolWork_Alge>(ctx, SchoolWorkAlgeTemplate);
    for (const auto& c : cases) {
        task.num1 = c.num1;
        task.num2 = c.num2;
        // Here the answer is an input. It must be set before ComposeProblem, which needs it for
        // the number after the equals sign.
        task.answer = c.x;
        task.ComposeProblem();
        EXPECT_EQ(task.questionText->text, c.text);
        EXPECT_EQ(engine::NumberText(task.answer), c.expected) << c.text;
    }
}

// Tops and bottoms are handled as two separate sums: 1/2 + 1/3 becomes 2 over 5, and 9/9 + 9/9
// stays 18 over 18. No quotient is formed, so a bottom of 0 is an ordinary value.
TEST(ProblemGenerators, FractionsGoColumnByColumnAndAreNeverReduced) {
    struct Case {
        float top1, top2, bottom1, bottom2, kind;
        const char* top;
        const char* bottom;
        const char* symbol;
        const char* expectedTop;
        const char* expectedBottom;
    };
    const Case cases[] = {
        {1, 1, 2, 3, 0, "1       1", "2       3", "+", "2", "5"},
        {4, 7, 6, 2, 1, "4       7", "6       2", "-", "-3", "4"},
        {2, 5, 1, 8, 1, "2       5", "1       8", "-", "-3", "-7"},
        {3, 0, 0, 0, 0, "3       0", "0       0", "+", "3", "0"},
        {9, 9, 9, 9, 0, "9       9", "9       9", "+", "18", "18"},
    };
    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    auto& task = Build<SchoolWork_Fractions>(ctx, SchoolWorkFractionsTemplate);
    for (const auto& c : cases) {
        task.num1_Top = c.top1;
        task.num2_Top = c.top2;
        task.num1_Bottom = c.bottom1;
        task.num2_Bottom = c.bottom2;
        task.ID = c.kind;
        task.ComposeProblem();
        EXPECT_EQ(task.questionText_Top->text, c.top);
        EXPECT_EQ(task.questionText_Bottom->text, c.bottom);
        EXPECT_EQ(task.symbolText->text, c.symbol);
        EXPECT_EQ(engine::NumberText(task.answer_Top), c.expectedTop) << c.top;
        EXPECT_EQ(engine::NumberText(task.answer_Bottom), c.expectedBottom) << c.bottom;
    }
}

TEST(ProblemGenerators, MoreMathMultipliesFirstInEveryShape) {
    struct Case {
        float a, b, c, d, kind;
        const char* text;
        const char* expected;
    };
    // Multiplication binds first: 2 + 3 x 4 - 5 is 9, where working left to right would give 15.
    // Kinds 0, 1, 3 and 4 show three numbers and leave `d` out, so the 4 in the first row must not
    // change the result. In kind 5 the subtractions run left to right: 0 - 10 - 10 is -20.
    const Case cases[] = {
        {1, 2, 3, 4, 0, "1 + 2 - 3 = ?", "0"},
        {0, 10, 0, 4, 1, "0 - 10 + 0 = ?", "-10"},
        {2, 3, 4, 5, 2, "2 + 3 x 4 - 5 = ?", "9"},
        {0, 10, 10, 0, 3, "0 - 10 x 10 = ?", "-100"},
        {10, 10, 10, 0, 4, "10 + 10 x 10 = ?", "110"},
        {0, 0, 10, 10, 5, "0 x 0 - 10 - 10 = ?", "-20"},
        {10, 10, 0, 0, 5, "10 x 10 - 0 - 0 = ?", "100"},
    };
    engine::Context ctx;
    engine::NullServices ctxServices{ctx};
    auto& task = Build<SchoolWork_MoreMath>(ctx, SchoolWorkMoreMathTemplate);
    for (const auto& c : cases) {
        task.num1 = c.a;
        task.num2 = c.b;
        task.num3 = c.c;
        task.num4 = c.d;
        task.ID = c.kind;
        task.ComposeProblem();
        EXPECT_EQ(task.questionText->text, c.text);
        EXPECT_EQ(engine::NumberText(task.answer), c.expected) << c.text;
    }
}

// Rounding a uniform draw from 0 to 10 gives 0 only the stretch up to 0.5, while 1 gets 0.5 to
// 1.5. Each end therefore has a share near 5%, each inner number one near 10%.
TEST(ProblemDraws, RoundedDrawGivesTheEndsHalfAsOften) {
    engine::Random random(2024);
    std::array<int, 11> counts{};
    constexpr int kDraws = 200000;
    for (int i = 0; i < kDraws; ++i) {
        const float v = RoundedDraw(random, 0.0f, 10.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 10.0f);
        // The round trip through int drops any fraction, so equality means a whole number. With
        // the range checks above, which leave the test on failure, it also keeps the array index
        // within 0 to 10.
        ASSERT_EQ(v, static_cast<float>(static_cast<int>(v)));
        ++counts[static_cast<std::size_t>(v)];
    }
    // Seeded, so the counts are fixed; the bounds only say what they must look like.
    for (int end : {0, 10}) EXPECT_NEAR(counts[end] / double(kDraws), 0.05, 0.005) << end;
    // With 200000 draws, an inner number should come up about 20000 times, give or take 1200.
    for (int inner = 1; inner <= 9; ++inner) {
        EXPECT_NEAR(counts[inner] / double(kDraws), 0.10, 0.006) << inner;
    }
}

TEST(ProblemDraws, KindDrawNeverReachesTheCount) {
    engine::Random random(5);
    std::map<float, int> seen;
    // The map sorts its keys, so its first and last entries are the smallest and largest kind
    // drawn. A count of 6 should give 0 to 5.
    for (int i = 0; i < 6000; ++i) ++seen[KindDraw(random, 6)];
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 0.0f);
    EXPECT_EQ(seen.rbegin()->first, 5.0f);
}

TEST(ProblemGenerators, DrawnProblemsStayInTheirRanges) {
    engine::Context ctx(99);
    engine::NullServices ctxServices{ctx};
    auto& mult = Build<SchoolWork_MultAndDiv>(ctx, SchoolWorkMultAndDivTemplate);
    auto& alge = Build<SchoolWork_Alge>(ctx, SchoolWorkAlgeTemplate);
    bool sawDivision = false;
    for (int i = 0; i < 3000; ++i) {
        mult.GenerateProblem();
        // The limit is checked on every draw, multiplications included, whatever kind came up.
        ASSERT_GE(mult.num2, 1.0f) << "never a division by zero";
        // Remembers whether kind 1 turned up at all; without one, the divisor check would have
        // said nothing about divisions.
        sawDivision = sawDivision || mult.ID == 1.0f;
        alge.GenerateProblem();
        ASSERT_GE(alge.answer, -15.0f);
        ASSERT_LE(alge.answer, 15.0f);
        ASSERT_GE(alge.num1, 11.0f);
        ASSERT_LE(alge.num2, 99.0f);
        // The stored right-hand side must satisfy the equation exactly, with no tolerance.
        ASSERT_EQ(alge.num3, alge.num1 * alge.answer + alge.num2);
    }
    EXPECT_TRUE(sawDivision);
}

}  // namespace
}  // namespace game
