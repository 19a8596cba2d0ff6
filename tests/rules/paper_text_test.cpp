// SPDX-License-Identifier: MIT
#include "rules/paper_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tenpin {
namespace {

// Checks the bytes a PaperText collects, and the column it believes it stands on, for centred
// text, plain numbers, fixed-width numbers and message lines. Columns count from 1, so text
// starting at column c has c - 1 spaces before it. Each piece starts from the column the last one
// left, which is why several tests print a second piece to prove that the first moved the column.
struct CentreCase {
    std::size_t length;
    int centre, column;
};
const CentreCase kCentres[] = {
    {1, 40, 40},
    {3, 40, 38},
    {5, 40, 38},
    {7, 40, 36},
    {18, 40, 31},
    {30, 40, 25},
    {77, 40, 2},
    {3, 20, 18},
    {5, 20, 18},
    {6, 20, 17},
    {30, 20, 5},
    {5, 60, 58},
    {20, 60, 50},
    // Too long for its centre: from column 1, on the same line.
    {50, 20, 1},
    {0, 40, 40},
};

TEST(PaperText, PrintCentredStartsAtCentreLessHalfTheLength) {
    for (const CentreCase& c : kCentres) {
        SCOPED_TRACE(std::to_string(c.length) + " on " + std::to_string(c.centre));
        PaperText paper;
        paper.centred(std::string(c.length, 'X'), c.centre);
        paper.lineEnd();
        EXPECT_EQ(paper.bytes(),
                  std::string(c.column - 1, ' ') + std::string(c.length, 'X') + "\r\n");
    }
}

TEST(PaperText, CentringFollowsWhatTheLineHoldsAlready) {
    PaperText paper;
    paper.text(std::string(30, 'A'));
    paper.centred("ABCDE", 20);  // column 18 passed: next line
    // ABCDE ends in column 22 and XY starts at 60 - 1 = 59, which leaves 36 spaces between them.
    paper.centred("XY", 60);
    paper.lineEnd();
    EXPECT_EQ(paper.bytes(), std::string(30, 'A') + "\r\n" + std::string(17, ' ') + "ABCDE" +
                                     std::string(36, ' ') + "XY\r\n");
}

// The plain form has a space or a minus sign in front, a space behind, and no 0 before a decimal
// point.
struct NumberCase {
    float value;
    std::string plain;
};
const NumberCase kNumbers[] = {{12, " 12 "}, {12.5, " 12.5 "}, {0.5, " .5 "},
                               {0, " 0 "},   {-5, "-5 "},      {2.5, " 2.5 "}};

TEST(PaperText, PrintNumberSendsThePlainFormAndMovesTheColumn) {
    for (const NumberCase& c : kNumbers) {
        SCOPED_TRACE(c.plain);
        PaperText paper;
        paper.number(c.value);
        // The bar lands on column 10 only if number() counted its own characters: \" 12.5 \" takes
        // 6, so 3 spaces follow.
        paper.tabTo(10);
        paper.text("|");
        EXPECT_EQ(paper.bytes(), c.plain + std::string(9 - c.plain.size(), ' ') + "|");
    }
}

struct FormatCase {
    double value;
    Fmt format;
    std::string text;
};
// A minus sign takes up one place of the width, so -5 fits in three and -100 does not. A number
// that does not fit is printed whole behind a % sign.
const FormatCase kFormats[] = {
    {7, FMT_3, "  7"},
    {1234, FMT_3, "%1234"},
    {-5, FMT_3, " -5"},
    {-100, FMT_3, "%-100"},
    {99, FMT_2, "99"},
    {100, FMT_2, "%100"},
    {0, FMT_4, "   0"},
    {99999, FMT_5, "99999"},
    {100000, FMT_5, "%100000"},
    {11850, FMT_6, " 11850"},
    {1234567, FMT_6, "%1234567"},
};

TEST(PaperText, PrintFormattedRightAlignsOrMarksTheOverflow) {
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.text);
        PaperText paper;
        paper.formatted(c.value, c.format);
        EXPECT_EQ(paper.bytes(), c.text);
        // The overflow mark and the extra digits count too: %1234 leaves the column at 6, not at
        // 4.
        EXPECT_EQ(paper.column(), 1 + int(c.text.size()));
    }
}

// A message line stands where a screen message would, then ends the line;
// past that column it starts a line of its own.
TEST(PaperText, AMessageIsCentredAsOnTheScreen) {
    PaperText paper;
    paper.message("LEAGUE");
    EXPECT_EQ(paper.bytes(), std::string(36, ' ') + "LEAGUE\r\n");
    EXPECT_EQ(paper.column(), 1);
    PaperText past;
    past.text(std::string(50, 'x'));
    past.message("AB");
    EXPECT_EQ(past.bytes(), std::string(50, 'x') + "\r\n" + std::string(38, ' ') + "AB\r\n");
    // An empty message prints nothing at all, not even the line end.
    PaperText none;
    none.message("");
    EXPECT_EQ(none.bytes(), "");
}

}  // namespace
}  // namespace tenpin
