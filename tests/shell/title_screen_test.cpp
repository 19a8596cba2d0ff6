// SPDX-License-Identifier: MIT
#include "shell/title_screen.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::backAt;
using test::foreAt;
using test::textAt;
using test::TestProgram;

// Tests the title screen, which draws itself and then waits on the clock instead of on a key. Each
// test sets up the fake clock, lets showTitleScreen run to its end, and then inspects the drawn
// cells, the clock or the terminal's counters.
TEST(TitleScreen, FrameSeparatorsVersionAndBanner) {
    TestProgram t;
    showTitleScreen(t.p);
    Program& p = t.p;
    EXPECT_EQ(textAt(p, 1, 1, 1), "╔");
    EXPECT_EQ(textAt(p, 1, 79, 1), "╗");
    EXPECT_EQ(textAt(p, 24, 1, 1), "╚");
    EXPECT_EQ(textAt(p, 6, 1, 1), "╠");
    EXPECT_EQ(textAt(p, 6, 79, 1), "╣");
    EXPECT_EQ(textAt(p, 19, 1, 1), "╠");
    EXPECT_EQ(textAt(p, 19, 79, 1), "╣");
    EXPECT_EQ(foreAt(p, 1, 1), 10);
    EXPECT_EQ(textAt(p, 7, 39, 9), "VERSION 1");
    EXPECT_EQ(backAt(p, 7, 39), 4);
    EXPECT_EQ(foreAt(p, 7, 39), 15);

    // Row and column of each pin: rows of four, three, two and one, pointing down.
    const std::pair<int, int> pins[] = {{10, 40}, {10, 42}, {10, 44}, {10, 46}, {11, 41},
                                        {11, 43}, {11, 45}, {12, 42}, {12, 44}, {13, 43}};
    int pinCount = 0;
    for (int row = 9; row <= 15; ++row) {
        for (int column = 2; column <= 78; ++column) {
            const Cell& c = p.model.cells[row - 1][column - 1];
            EXPECT_EQ(c.fore, 14);
            EXPECT_EQ(c.back, 0);
            bool isPin = std::find(std::begin(pins), std::end(pins), std::pair{row, column}) != std::end(pins);
            if (isPin) ++pinCount;
            EXPECT_EQ(c.ch == 236, isPin) << row << "," << column;
            // The strip around the pins, columns 33 to 56, must be blank; further out the banner's
            // 219 cells are allowed as well.
            if (column >= 33 && column <= 56 && !isPin) {
                EXPECT_EQ(c.ch, ' ');
            }
            if (c.ch != 236) {
                EXPECT_TRUE(c.ch == ' ' || c.ch == 219);
            }
        }
    }
    // Guards the scan itself: a pin listed outside the scanned rows or columns would otherwise go
    // unchecked.
    EXPECT_EQ(pinCount, 10);
}

TEST(TitleScreen, WaitsALittleOverFifteenSecondsAndReadsNoKey) {
    TestProgram t;
    t.terminal.keys({"x", key::ENTER});
    t.clock.now = 1000;
    t.clock.step = 0.5;
    showTitleScreen(t.p);
    EXPECT_GT(t.clock.now, 1015);
    EXPECT_LT(t.clock.now, 1017);
    // Both keys are still queued, so typing neither shortens the wait nor gets lost.
    EXPECT_EQ(t.terminal.pending.size(), 2u);
    EXPECT_GT(t.clock.sleeps, 0);
}

// The terminal takes a change of the window's size when it is shown: the
// title is shown once drawn and again before every pause of its wait.
TEST(TitleScreen, IsShownAgainBeforeEveryPause) {
    TestProgram t;
    t.clock.step = 0.5;
    showTitleScreen(t.p);
    EXPECT_GT(t.clock.sleeps, 0);
    // Three pauses, for instance, need four showings.
    EXPECT_EQ(t.terminal.presents, t.clock.sleeps + 1);
    EXPECT_EQ(rowText(t.p, 7).substr(38, 9), "VERSION 1");
    for (int row = 0; row < SCREEN_ROWS; ++row)
        for (int column = 0; column < SCREEN_COLUMNS; ++column)
            ASSERT_EQ(t.terminal.lastPresented.cells[row][column], t.p.model.cells[row][column]);
}

TEST(TitleScreen, EndsAtMidnight) {
    TestProgram t;
    // The clock counts seconds within the day. Fifteen seconds from 86395 would be 86410, a
    // reading it can't give because it restarts at 0 after 86399.
    t.clock.now = 86400 - 5;
    t.clock.step = 1;
    showTitleScreen(t.p);
    EXPECT_EQ(t.clock.now, 1);  // stopped at the reading of 0
}

}  // namespace
}  // namespace tenpin
