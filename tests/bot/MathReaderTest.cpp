/*
 * Checks how on-screen text becomes typed answers. MathReader turns a problem string into an
 * answer string, or into an empty optional when it can't read one. TaskAnswerer takes the named
 * texts of a Percept and returns the answer with the steps that enter it: click a field, type,
 * then press return. A question it can't solve still gets an answer, while a screen without a
 * question gets none.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bot/MathReader.h"
#include "bot/TaskAnswerer.h"

namespace bot {
namespace {

TEST(MathReader, WorksOutEveryKindOfProblemAsTheGameWritesIt) {
    struct Case {
        const char* problem;
        // Empty means no answer at all, which is different from the answer "0".
        std::optional<std::string> answer;
    };
    const Case cases[] = {
        {"3 + 4 = ?", "7"},
        {"2 - 9 = ?", "-7"},
        {"6 x 7 = ?", "42"},
        // Division gives the game's seven digits, not a rounded or exact fraction.
        {"6 \u00F7 7 = ?", "0.8571429"},
        {"3 \u00F7 4 = ?", "0.75"},
        {"0 \u00F7 9 = ?", "0"},
        // Products before sums, then left to right.
        {"1 + 2 x 3 - 4 = ?", "3"},
        {"9 - 3 x 4 = ?", "-3"},
        {"2 x 5 - 1 - 8 = ?", "1"},
        {"4 - 5 + 6 = ?", "5"},
        // The learning game's heading and its closing "=".
        {"SOLVE MATH Q2: \n \n7-3=", "4"},
        {"SOLVE MATH Q1: \n \n0+0=", "0"},
        // Its impossible problems and anything else: no answer.
        {"SOLVE MATH Q3: 5+(3X4=", std::nullopt},
        {"SOLVE MATH Q3:  (5/2)+9=", std::nullopt},
        {"3 + = ?", std::nullopt},
        {"WOW! YOU EXIST!", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(MathReader::Arithmetic(c.problem), c.answer) << c.problem;
}

TEST(MathReader, SolvesForXAndAddsColumns) {
    // (70 - 34) / 12 = 3; the next two lines cover a negative result and zero.
    EXPECT_EQ(MathReader::Linear("12x+34=70"), "3");
    EXPECT_EQ(MathReader::Linear("11x+99=-66"), "-15");
    EXPECT_EQ(MathReader::Linear("50x+20=20"), "0");
    // A bare x with no number before it is refused, although x = 2 would fit.
    EXPECT_EQ(MathReader::Linear("x+3=5"), std::nullopt);
    EXPECT_EQ(MathReader::Column("3       5", "+"), "8");
    EXPECT_EQ(MathReader::Column("3       5", "-"), "-2");
    EXPECT_EQ(MathReader::Column("3       5", "x"), std::nullopt);
    // Without the gap this is the single number 35, so there is no second one to add.
    EXPECT_EQ(MathReader::Column("35", "+"), std::nullopt);
}

TEST(TaskAnswerer, ClicksTheFieldTypesTheAnswerAndSubmits) {
    Percept p;
    p.texts = {{"QuestionText", "What is pi rounded to two decimal places?\nWrite it with a dot"}};
    auto pi = TaskAnswerer::Read(p);
    ASSERT_TRUE(pi);
    EXPECT_EQ(pi->answer, "3.14");
    // One click, four characters of "3.14" and the closing return make six.
    ASSERT_EQ(pi->steps.size(), 6u);
    EXPECT_EQ(pi->steps.front().what, "PlayerAnswer");
    EXPECT_EQ(pi->steps.back().what, "return");

    p.texts = {{"QuestionText_Top", "3       5"},
               {"QuestionText_Bottom", "9       2"},
               {"SymbolText", "-"}};
    auto fractions = TaskAnswerer::Read(p);
    ASSERT_TRUE(fractions);
    // Top and bottom are worked out separately, not as fractions: 3 - 5 = -2 over 9 - 2 = 7.
    EXPECT_EQ(fractions->answer, "-2/7");
    std::string typed;
    for (const BotStep& step : fractions->steps) typed += step.what + " ";
    EXPECT_EQ(typed, "PlayerAnswer1 - 2 PlayerAnswer2 7 return ");

    p.texts = {{"QuestionText", "SOLVE MATH Q3: 5+(3X4="}};
    auto impossible = TaskAnswerer::Read(p);
    ASSERT_TRUE(impossible) << "an unanswerable problem still gets an answer, to go on";
    EXPECT_EQ(impossible->answer, "?");

    p.texts = {{"HUD", "3/7 SchoolWorks"}};
    EXPECT_FALSE(TaskAnswerer::Read(p));
}

}  // namespace
}  // namespace bot
