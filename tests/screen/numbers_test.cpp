// SPDX-License-Identifier: MIT
#include "screen/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tenpin {
namespace {

TEST(ReadNumber, TakesTheNumberAtTheStart) {
    struct Case {
        std::string text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number: "12-" gives 12,
    // "1.2.3" gives 1.2, and "2E" gives 2 because no digits follow the exponent letter. Without a
    // number at the start the result is 0, as for "--3".
    const Case cases[] = {
        {"", 0},      {"abc", 0},     {"12", 12},  {"12-", 12}, {"-5", -5},
        {"  7", 7},   {"12.5", 12.5}, {".5", 0.5}, {"3x4", 3},  {"-", 0},
        {"1E2", 100}, {"2E", 2},      {"--3", 0},  {"+4", 4},   {"1.2.3", 1.2},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(readNumber(c.text), c.value) << c.text;
}

TEST(PlainNumber, BlankOrMinusThenShortestFormThenBlank) {
    struct Case {
        float value;
        std::string text;
    };
    // The first place is a blank or the minus sign, and one blank follows. A zero before the point
    // is left out, so 0.5 becomes " .5 ".
    const Case cases[] = {
        {0, " 0 "},      {12, " 12 "},   {12.5f, " 12.5 "},      {0.5f, " .5 "},    {-5, "-5 "},
        {-0.5f, "-.5 "}, {150, " 150 "}, {1234567, " 1234567 "}, {10.5f, " 10.5 "}, {166, " 166 "},
    };
    for (const auto& c : cases) EXPECT_EQ(plainNumber(c.value), c.text) << c.value;
}

TEST(PlainNumber64, KeepsSixteenDigits) {
    // A float holds 0.8 only as about 0.800000012, which would show at this many digits; the value
    // has to stay a double throughout.
    EXPECT_EQ(plainNumber64(0.8), " .8 ");
    EXPECT_EQ(plainNumber64(0.85), " .85 ");
    EXPECT_EQ(plainNumber64(1), " 1 ");
    EXPECT_EQ(plainNumber64(70 / 100.0), " .7 ");
}

TEST(FormatNumber, RightAlignedOrPercent) {
    struct Case {
        double value;
        int width;
        std::string text;
    };
    // A number too wide is printed whole after a percent sign, and the minus sign counts: -50
    // needs three places, so width 2 gives "%-50". Halves go to the even neighbour, 12.5 to 12 and
    // 13.5 to 14, and -0.4 loses its sign.
    const Case cases[] = {
        {7, 3, "  7"},     {1234, 3, "%1234"}, {-5, 3, " -5"},    {-50, 2, "%-50"},
        {0, 4, "   0"},    {999, 3, "999"},    {12.4, 4, "  12"}, {12.5, 4, "  12"},
        {13.5, 4, "  14"}, {-0.4, 2, " 0"},    {1000, 4, "1000"}, {10000, 4, "%10000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.width), c.text) << c.value << " in " << c.width;
}

TEST(ToInt16, RoundsHalfToEvenWithinRange) {
    EXPECT_EQ(toInt16(12.5), 12);
    EXPECT_EQ(toInt16(13.5), 14);
    EXPECT_EQ(toInt16(-2.5), -2);
    EXPECT_EQ(toInt16(32767.4), 32767);
    EXPECT_EQ(toInt16(-32768), -32768);
    // The range applies to the rounded value: 32767.4 becomes 32767 and fits, while 32767.5
    // becomes 32768 and gives no result.
    EXPECT_FALSE(toInt16(32767.5));
    EXPECT_FALSE(toInt16(-32769));
}

TEST(TruncateWhole, TowardZero) {
    EXPECT_EQ(truncateWhole(500.0 / 3), 166);
    // Rounding down would give -3 here; the fraction is simply dropped.
    EXPECT_EQ(truncateWhole(-2.7), -2);
}

// No average, handicap or total is ever infinite: it would reach a file that
// cannot be read back, the screen and the printer.
TEST(HeldFloat, NeverInfiniteNorNoNumber) {
    const float LARGEST = std::numeric_limits<float>::max();
    const double INF = std::numeric_limits<double>::infinity();
    const struct {
        // 3e38 / 1e-30 is finite as a double but far beyond a float, so it is held at the limit,
        // just like infinity. Not-a-number becomes 0, and the tiny 1e-45 is kept, not flushed to
        // zero.
        double value;
        float held;
    } cases[] = {{3e38 / 1e-30, LARGEST}, {-1e39, -LARGEST}, {INF, LARGEST},     {-INF, -LARGEST},
                 {std::nan(""), 0},       {150.0, 150},      {-3e38, -3e38f}, {1e-45, 1e-45f}};
    for (const auto& c : cases) {
        EXPECT_EQ(heldFloat(c.value), c.held) << c.value;
        // truncateWhole is bound by the same limits, so its result is the whole part of the held
        // value.
        EXPECT_EQ(truncateWhole(c.value), std::trunc(c.held)) << c.value;
    }
    for (double value : {INF, -INF, std::nan("")}) {
        // The cast keeps infinity and not-a-number as they are, so plainNumber has to deal with
        // them itself. The letter E is not in the set, since an exponent may appear.
        EXPECT_EQ(plainNumber(float(value)).find_first_of("INFAinfa"), std::string::npos);
        EXPECT_EQ(formatNumber(value, 4).find_first_of("INFAinfa"), std::string::npos);
    }
    EXPECT_EQ(plainNumber(float(INF)), " 3.402823E+38 ");
}

}  // namespace
}  // namespace tenpin
