// SPDX-License-Identifier: MIT
#include "platform/cp437.hpp"

#include <gtest/gtest.h>

namespace tenpin {
namespace {

struct GlyphCase {
    uint8_t byte;
    const char* utf8;
};
// A few of every kind: the fakes draw through the same table, so only these
// catch a wrong entry.
const GlyphCase GLYPHS[] = {
    {0x03, "\u2665"},  // the heart of a control code
    {0x20, " "},       {0x41, "A"},       {0x7F, "\u2302"},
    {0x81, "\u00FC"},  {0xB0, "\u2591"},  {0xC9, "\u2554"},
    {0xCD, "\u2550"},  {0xDB, "\u2588"},  {0xE1, "\u00DF"},
    {0xEC, "\u221E"},  {0xFF, "\u00A0"},
};

TEST(Cp437, GlyphsAreThePcsOwn) {
    for (const GlyphCase& g : GLYPHS) {
        std::string byte(1, char(g.byte));
        EXPECT_EQ(cp437ToUtf8(byte), g.utf8) << int(g.byte);
        EXPECT_EQ(utf8ToCp437(g.utf8), byte) << int(g.byte);
    }
}

TEST(Cp437, EveryByteButTheBlankOfZeroComesBack) {
    for (int b = 1; b < 256; ++b) {
        std::string byte(1, char(b));
        if (b == '\r' || b == '\n' || b == '\f' || b == '\t') continue;
        EXPECT_EQ(utf8ToCp437(cp437ToUtf8(byte)), byte) << b;
    }
}

TEST(Cp437, LineEndsFormFeedsAndTabsStayWhatTheyAreOnPaper) {
    EXPECT_EQ(cp437ToUtf8("A\r\n\f\tB"), "A\r\n\f\tB");
}

TEST(Cp437, CharactersTheCodePageLacksAreDropped) {
    EXPECT_EQ(utf8ToCp437("a\u20ACb"), "ab");  // the euro sign
    EXPECT_EQ(unicodeToCp437(U'\u20AC'), -1);
}

}  // namespace
}  // namespace tenpin
