/*
 * Pins how numbers turn into text, how random ranges treat their ends, and how halves are rounded.
 * The range test feeds random floats through the rounding function, so it depends on both.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/NumberText.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

TEST(NumberText, GeneralFormatWithSevenSignificantDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // Plain notation holds from 0.00001 up to seven integer digits: 9999999 stays as it is, while
    // 1e7 becomes 1E+07 and 0.000001 becomes 1E-06. Trailing zeros are dropped, and negative zero
    // loses its sign.
    const Case cases[] = {
        {12.0f, "12"},
        {-3.0f, "-3"},
        {7.0f / 3.0f, "2.333333"},
        {2.0f / 3.0f, "0.6666667"},
        {1.0f / 3.0f, "0.3333333"},
        {9.0f / 7.0f, "1.285714"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {1234.567f, "1234.567"},
        {-15.0f, "-15"},
        {0.5f, "0.5"},
        {-0.625f, "-0.625"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "0.00001"},
        {0.000012345678f, "0.00001234568"},
        {-0.00005f, "-0.00005"},
        {0.000001f, "1E-06"},
        {100.0f, "100"},
        {9999999.0f, "9999999"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << "for " << c.value;
}

TEST(Random, RangesKeepTheirEndsAsTheGameExpects) {
    Random random(1234);
    std::array<int, 5> counts{};
    for (int i = 0; i < 200000; ++i) {
        const int v = RoundHalfEvenToInt(random.Range(0.0f, 4.0f));
        // These have to be ASSERTs, because v indexes the five counters on the next lines and a
        // value outside 0 to 4 must stop the test first.
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 4);
        ++counts[static_cast<std::size_t>(v)];
    }
    // Ends cover half a unit each, inner values a whole one: expected 25000 and 50000. The
    // seed is fixed, so the margins only have to allow for the generator's known draws.
    EXPECT_NEAR(counts[0], 25000, 1500);
    EXPECT_NEAR(counts[4], 25000, 1500);
    for (int i = 1; i < 4; ++i) EXPECT_NEAR(counts[static_cast<std::size_t>(i)], 50000, 2000);

    bool sawLower = false;
    for (int i = 0; i < 1000; ++i) {
        const int v = random.Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6) << "the upper bound never comes out";
        sawLower |= v == 3;
    }
    EXPECT_TRUE(sawLower);
    // An empty range yields its lower bound, and so does a reversed one, so callers need no check
    // of their own.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(7, 2), 7);

    Random a(99);
    Random b(99);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextU32(), b.NextU32()) << "seeded runs repeat";
}

TEST(Random, RoundHalfEvenSendsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(0.5f), 0.0f);
    EXPECT_EQ(RoundHalfEven(1.5f), 2.0f);
    EXPECT_EQ(RoundHalfEven(2.5f), 2.0f);
    // Comparing with 0.0f would accept either zero; the sign bit shows that -0.5 rounds to
    // negative zero.
    EXPECT_TRUE(std::signbit(RoundHalfEven(-0.5f)));
    EXPECT_EQ(RoundHalfEven(2.6f), 3.0f);
}

}  // namespace
}  // namespace engine
