// SPDX-License-Identifier: MIT
#include "screen/report_viewer.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::screenRow;
using test::TestProgram;

struct LinesCase {
    const char* what;
    std::string text;
    std::vector<ReportLine> lines;
};

// A form feed becomes a line of its own, empty and with its flag set, and closes a line still open
// before it. Blank lines and page ends after the last text are dropped, while a blank line between
// texts stays.
const LinesCase kLines[] = {
    {"empty report", "", {}},
    {"printer line ends", "ONE\r\nTWO\r\n", {{"ONE"}, {"TWO"}}},
    {"blank line kept inside", "A\r\n\r\nB\r\n", {{"A"}, {""}, {"B"}}},
    {"bare line feeds", "A\nB\n", {{"A"}, {"B"}}},
    {"last line left open", "A\r\nB", {{"A"}, {"B"}}},
    {"form feed between pages", "A\r\n\fB\r\n", {{"A"}, {"", true}, {"B"}}},
    {"form feed ends an open line", "A\fB\r\n", {{"A"}, {"", true}, {"B"}}},
    {"page eject at the end shows nothing", "A\r\n\f\r\n", {{"A"}}},
    {"blank lines at the end", "A\r\n\r\n\r\n", {{"A"}}},
    {"blanks are kept", "  X  \r\n", {{"  X  "}}},
};

TEST(ReportViewer, ReportTextBecomesLines) {
    for (const LinesCase& c : kLines) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reportLines(c.text), c.lines);
    }
}

// A report of `count` numbered lines: "LINE 1" ...
std::string numberedReport(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "LINE " + std::to_string(i) + "\r\n";
    return text;
}

struct MoveCase {
    int lines;
    std::vector<std::string> keys;
    int firstShown;  // the line on row 2 before Escape; 0 when none
    const char* where;
};

// These stand before kMoves because it copies them, and constants in one file are initialised in
// the order written.
const std::string PGUP = key::special(73), PGDN = key::special(81);
const std::string HOME = key::special(71), END = key::special(79);

// The window holds 23 lines, and a page key moves by 23: from 1 to 24, then to 47, which is held
// at 60 - 23 + 1 = 38 so that the last page stays full. From there PGUP gives 38 - 23 = 15. Ten
// lines fit at once, so the top stays at 1.
const MoveCase kMoves[] = {
    {60, {}, 1, "Lines 1-23 of 60"},
    {60, {key::DOWN}, 2, "Lines 2-24 of 60"},
    {60, {key::DOWN, key::DOWN, key::UP}, 2, "Lines 2-24 of 60"},
    {60, {key::UP}, 1, "Lines 1-23 of 60"},
    {60, {PGDN}, 24, "Lines 24-46 of 60"},
    {60, {PGDN, PGDN}, 38, "Lines 38-60 of 60"},
    {60, {PGDN, PGDN, PGDN}, 38, "Lines 38-60 of 60"},
    {60, {END}, 38, "Lines 38-60 of 60"},
    {60, {END, key::DOWN}, 38, "Lines 38-60 of 60"},
    {60, {END, PGUP}, 15, "Lines 15-37 of 60"},
    {60, {END, HOME}, 1, "Lines 1-23 of 60"},
    {60, {PGDN, "x", "5", key::ENTER}, 24, "Lines 24-46 of 60"},
    {10, {PGDN, END, key::DOWN}, 1, "Lines 1-10 of 10"},
    {0, {key::DOWN}, 0, "No lines"},
};

TEST(ReportViewer, KeysMoveThroughTheReport) {
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines, " + std::to_string(c.keys.size()) + " keys");
        TestProgram t;
        for (const std::string& k : c.keys) t.terminal.keys({k});
        // Escape goes last in the queue; it is the key that makes viewReport return.
        t.terminal.keys({key::ESCAPE});
        std::string row1, row2;
        t.terminal.onRead = [&] {
            // With only Escape left, the moves have been drawn. The rows must be copied now,
            // because leaving clears the screen.
            if (t.terminal.pending.size() == 1) row1 = screenRow(t.p, 1), row2 = screenRow(t.p, 2);
        };
        viewReport(t.p, "Standing Sheet", numberedReport(c.lines));
        EXPECT_EQ(row2, c.firstShown ? "LINE " + std::to_string(c.firstShown) : "");
        EXPECT_EQ(row1.substr(0, 15), " Standing Sheet");
        EXPECT_TRUE(row1.ends_with(c.where)) << row1;
        EXPECT_TRUE(t.terminal.pending.empty());
    }
}

TEST(ReportViewer, EscapeOrQLeavesWithTheScreenCleared) {
    // The letters are spelled out as std::string because a braced list in a range-based for needs
    // elements of one type.
    for (const std::string& leave : {key::ESCAPE, std::string("q"), std::string("Q")}) {
        TestProgram t;
        t.terminal.keys({key::DOWN, leave});
        viewReport(t.p, "Games With Handicap", numberedReport(40));
        // An empty queue shows that the second key, not the first, ended the viewer.
        EXPECT_TRUE(t.terminal.pending.empty());
        for (int row = 1; row <= SCREEN_ROWS; ++row) EXPECT_EQ(screenRow(t.p, row), "");
    }
}

TEST(ReportViewer, ScreenShowsHeadingLinesPageEndsAndFoot) {
    TestProgram t;
    t.terminal.keys({key::ESCAPE});
    std::vector<std::string> rows;
    int fore = 0, back = 0, headingFore = 0, headingBack = 0;
    // The screen has to be read while the viewer waits, since nothing of it is left after the
    // return.
    t.terminal.onRead = [&] {
        for (int row = 1; row <= SCREEN_ROWS; ++row) rows.push_back(screenRow(t.p, row));
        fore = test::foreAt(t.p, 2, 1), back = test::backAt(t.p, 2, 1);
        headingFore = test::foreAt(t.p, 1, 1), headingBack = test::backAt(t.p, 1, 1);
    };
    viewReport(t.p, "Standing Sheet  CITY LEAGUE", "FIRST\r\n\fSECOND\r\n");
    // The only key is Escape, so the hook runs once and collects 25 rows; a second read would make
    // 50. ASSERT stops here if the count is off, because the lines below index into the vector.
    ASSERT_EQ(rows.size(), 25u);
    // The page end counts as a line, which makes three with FIRST and SECOND. The heading takes 28
    // columns, the gap 37 and the position 14, so the row ends at column 79.
    EXPECT_EQ(rows[0], " Standing Sheet  CITY LEAGUE" + std::string(37, ' ') + "Lines 1-3 of 3");
    EXPECT_EQ(rows[1], "FIRST");
    std::string rule;
    // Built in a loop because the rule character is several bytes long in UTF-8.
    for (int i = 0; i < SCREEN_COLUMNS; ++i) rule += "\u2500";
    EXPECT_EQ(rows[2], rule);
    EXPECT_EQ(rows[3], "SECOND");
    EXPECT_EQ(rows[4], "");
    EXPECT_EQ(rows[24], " Up Down PgUp PgDn Home End: move      ESC or Q: back to the main menu");
    EXPECT_EQ(headingFore, HIGHLIGHT_FORE);
    EXPECT_EQ(headingBack, HIGHLIGHT_BACK);
    EXPECT_EQ(fore, *t.p.foreColour);
    EXPECT_EQ(back, *t.p.backColour);
}

TEST(ReportViewer, LeftAndRightMoveAcrossAWideLine) {
    TestProgram t;
    std::string wide;
    for (int i = 0; i < 100; ++i) wide += char('0' + i % 10);
    t.terminal.keys({key::RIGHT, key::RIGHT, key::RIGHT, key::ESCAPE});
    std::vector<std::string> shown;
    // The hook runs before each of the four keys is taken, so the first entry is the screen before
    // any move and the last one the screen after three.
    t.terminal.onRead = [&] { shown.push_back(screenRow(t.p, 2)); };
    // The wide line has 100 columns and a row shows 80, which leaves 20 columns to move across.
    // SHORT does not limit this, as the widest line decides.
    viewReport(t.p, "Wide", wide + "\r\nSHORT\r\n");
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], wide.substr(0, 80));
    EXPECT_EQ(shown[1], wide.substr(10, 80));
    EXPECT_EQ(shown[2], wide.substr(20, 80));
    EXPECT_EQ(shown[3], wide.substr(20, 80));  // no further than the widest line's end
}

}  // namespace
}  // namespace tenpin
