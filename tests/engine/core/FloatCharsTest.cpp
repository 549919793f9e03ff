// The browser build reads and writes floats through the stand-in; here it is held against the
// standard library on the texts the game's files and scripts hold, and on the awkward ones.
#include "engine/core/FloatChars.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

namespace {

// Raw bytes of a value, for comparing exact bit patterns. With == the values 0.0 and -0.0 would
// pass as equal, and a lost sign on "-0" would go unnoticed.
template <class T>
using Bytes = std::array<char, sizeof(T)>;

// Reads the text with both readers and compares the error code, the number of characters consumed
// and the value.
template <class T>
void ExpectSameReading(std::string_view text) {
    // Both results start at 42 because a failed parse leaves its output alone. For "abc" both must
    // still hold 42, so a reader that writes 0 on failure is caught.
    T fromStd = T{42};
    T fromStandIn = T{42};
    const auto a = std::from_chars(text.data(), text.data() + text.size(), fromStd);
    const auto b =
        engine::portable::FloatFromChars(text.data(), text.data() + text.size(), fromStandIn);
    EXPECT_EQ(a.ec, b.ec) << text;
    // Offsets show where parsing stopped: "12abc" ends after 2 characters, and "1e" after 1
    // because an exponent without digits is not part of the number.
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data()) << text;
    // NaN never equals itself and its bits may differ between readers, so being NaN is enough
    // here.
    if (std::isnan(fromStd)) {
        EXPECT_TRUE(std::isnan(fromStandIn)) << text;
    } else {
        EXPECT_EQ(std::bit_cast<Bytes<T>>(fromStd), std::bit_cast<Bytes<T>>(fromStandIn)) << text;
    }
}

TEST(FloatChars, TheStandInReadsWhatTheStandardLibraryReads) {
    for (std::string_view text : {"0",     "-0",        "1.5",    "2.5e3",
                                  "1e-06", "1E+07",     "0.1",    "3.4028235e38",
                                  "1e39",  "-1e400",    "1e-50",  "1e-400",
                                  "inf",   "-inf",      "nan",    "infinity",
                                  "12abc", ".5",        "5.",     "1e",
                                  "1e+",   "",          "-",      "+1",
                                  " 1",    "0x10",      "-0x1p3", "abc",
                                  "00012", "7.0000001", "1e-40",  "4.9406564584124654e-324",
                                  "2e-45"}) {
        // Each text goes through both widths because the limits differ: 1e39 overflows a float but
        // is an ordinary double, and 1e-40 is subnormal just for float.
        ExpectSameReading<float>(text);
        ExpectSameReading<double>(text);
    }
}

TEST(FloatChars, TheStandInWritesTheSameFixedAndGeneralTexts) {
    for (double value : {0.0, -0.0, 1.0, 0.1, 1234567.0, 12345678.0, 1e-5, 1e-6, 2.5, 1.0 / 3.0,
                         -98765.4321, 1e21}) {
        // General with 7 counts significant digits, so 12345678 becomes 1.234568e+07; fixed with
        // 11 counts decimals, so 0.1 becomes 0.10000000000.
        for (const auto& [format, precision] :
             {std::pair{std::chars_format::general, 7}, std::pair{std::chars_format::fixed, 11}}) {
            // The longest text here is 1e21 in fixed form, with 22 digits, a point and 11
            // decimals, which fits easily in 64 characters.
            std::array<char, 64> a{};
            std::array<char, 64> b{};
            const auto ra = std::to_chars(a.data(), a.data() + a.size(), value, format, precision);
            const auto rb = engine::portable::FloatToChars(b.data(), b.data() + b.size(), value,
                                                           format, precision);
            // The writers add no terminating zero, so the returned pointer marks the end of the
            // text.
            EXPECT_EQ(std::string(a.data(), ra.ptr), std::string(b.data(), rb.ptr)) << value;
        }
    }
}

TEST(FloatChars, TheStandInsShortestTextReadsBackExactly) {
    for (double value : {0.1, 1.0 / 3.0, 100.0, 1e300, 5e-324, -2.5, 0.30000000000000004}) {
        std::array<char, 32> text{};
        // Without a format or precision the writer picks the fewest digits that still read back to
        // the same value. 0.30000000000000004 needs all 17 digits, or it would come back as the
        // neighbouring 0.3.
        const auto written = engine::portable::FloatToChars(text.data(), text.data() + 32, value);
        double back = 0.0;
        engine::portable::FloatFromChars(text.data(), written.ptr, back);
        EXPECT_EQ(back, value) << std::string(text.data(), written.ptr);
        // Float needs its own pass: its shortest text is judged against float neighbours, so 0.1f
        // can be written as 0.1, although its value widened to double is not the double 0.1.
        const auto f = static_cast<float>(value);
        const auto writtenF = engine::portable::FloatToChars(text.data(), text.data() + 32, f);
        float backF = 0.0f;
        engine::portable::FloatFromChars(text.data(), writtenF.ptr, backF);
        EXPECT_EQ(backF, f) << std::string(text.data(), writtenF.ptr);
    }
    // One third takes far more than four characters, so the writer must report the lack of room
    // instead of returning a shortened number.
    std::array<char, 4> tooSmall{};
    EXPECT_EQ(engine::portable::FloatToChars(tooSmall.data(), tooSmall.data() + 4, 1.0 / 3.0).ec,
              std::errc::value_too_large);
}

}  // namespace
