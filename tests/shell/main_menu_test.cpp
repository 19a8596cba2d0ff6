// SPDX-License-Identifier: MIT
#include "shell/main_menu.hpp"

#include <gtest/gtest.h>

#include "corrections/fixture.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::backAt;
using test::foreAt;
using test::screenRow;
using test::TestProgram;
using test::textAt;

// Tests the main menu on its own and as the place other functions return to. The first two tests
// call showMainMenu directly, checking the drawn screen and the refusal of bad choices. The
// parameterized test goes through runProgram instead: it draws a reference menu in one program,
// leaves and re-enters the menu in another, and compares the two screens cell by cell. Both
// programs must start from the same league and colours for that comparison to hold.
TEST(MainMenu, DrawsTheBoxAndChoices) {
    TestProgram t;
    t.terminal.keys({"3", key::ENTER});
    EXPECT_EQ(showMainMenu(t.p), Place::saveWeek);
    Program& p = t.p;
    EXPECT_EQ(
        textAt(p, 2, 15, 50), "╔" + [] {
            // The line character takes several bytes in UTF-8, so it is appended 48 times as a
            // string; with the two corners the box is 50 columns wide.
            std::string s;
            for (int i = 0; i < 48; ++i) s += "═";
            return s;
        }() + "╗");
    EXPECT_EQ(textAt(p, 5, 15, 1), "╠");
    EXPECT_EQ(textAt(p, 4, 32, 17), "M A I M  M E N U ");
    EXPECT_EQ(foreAt(p, 4, 32), 15);
    EXPECT_EQ(backAt(p, 4, 32), 4);
    const char* lines[] = {"1... Input Scores",
                           "2... Print Standing Sheet",
                           "3... Save Data",
                           "4... Edit Scores",
                           "5... Print Games With Handicap",
                           "6... Change Hi Game",
                           "7... Quit",
                           "8... Change Colors"};
    // The choices stand on every second row, from row 6 for the first to row 20 for the eighth.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(textAt(p, 6 + 2 * i, 30, int(strlen(lines[i]))), lines[i]);
    // The text starts in column 27 and the typed 3 is its 23rd character, which puts the entry
    // field in column 49.
    EXPECT_EQ(textAt(p, 22, 27, 23), "[ Enter Choice (1-8) :3");
    EXPECT_EQ(textAt(p, 22, 50, 3), ": ]");
    EXPECT_EQ(backAt(p, 6, 30), 1);
    EXPECT_EQ(backAt(p, 1, 1), 0);  // outside the box is black
    EXPECT_EQ(backAt(p, 22, 27), 4);
}

TEST(MainMenu, WrongAnswersRingAndAskAgainWithAnEmptyField) {
    struct Case {
        std::vector<std::string> keys;
    };
    // Besides wrong or missing digits, these cover a valid 3 ended with Up or Escape: just Enter
    // accepts a choice.
    const Case cases[] = {
        {{"9", key::ENTER}},  {{"0", key::ENTER}},  {{"a", key::ENTER}},      {{" ", key::ENTER}},
        {{key::ENTER}},       {{key::UP}},          {{key::ESCAPE}},          {{"3", key::UP}},
        {{"3", key::ESCAPE}}, {{key::special(59)}}, {{"-", "1", key::ENTER}},
    };
    for (const auto& c : cases) {
        TestProgram t;
        for (const auto& k : c.keys) t.terminal.keys({k});
        t.terminal.onRead = [&] {
            // Two keys left means that the wrong answer has been used up and the final 3 and Enter
            // are still waiting, which is when the field must be empty again.
            if (t.terminal.pending.size() == 2) {
                EXPECT_EQ(textAt(t.p, 22, 27, 26), "[ Enter Choice (1-8) :█: ]");
            }
        };
        t.terminal.keys({"3", key::ENTER});
        EXPECT_EQ(showMainMenu(t.p), Place::saveWeek);
        // One bell for the whole wrong answer, however many keys it took, and none for the 3 that
        // follows.
        EXPECT_EQ(t.terminal.bells, 1) << c.keys[0];
    }
}

// Every function that goes back to the main menu leaves nothing of its own
// screens behind: the menu is drawn whole, each cell as a first drawing of it
// in the user's colours has it.
struct ReturnCase {
    const char* name;
    std::vector<std::string> keys;  // from the choice on, until the menu is back
    int fore, back;                 // the user's colours then
};
// Most cases keep the starting 11 on 5. NewColours types 14 and 2 and accepts them with a further
// Enter; escaping from the colours gives 15 on 1, not the colours in use before.
const ReturnCase RETURNS[] = {
    {"InputScoresLeftAtTheDateConfirmation",
     {"1", key::ENTER, "X", key::ENTER, key::ESCAPE},
     11,
     5},
    {"StandingSheetEscapedAtThePrinterCheck", {"2", key::ENTER, key::ESCAPE}, 11, 5},
    {"SaveDataEscaped", {"3", key::ENTER, key::ESCAPE}, 11, 5},
    {"EditScoresEscaped", {"4", key::ENTER, key::ESCAPE}, 11, 5},
    {"EditScoresLeftWithChoice5", {"4", key::ENTER, "5", key::ENTER}, 11, 5},
    {"HandicapSheetEscapedAtThePrinterCheck", {"5", key::ENTER, key::ESCAPE}, 11, 5},
    {"HighGamesEscaped", {"6", key::ENTER, key::ESCAPE}, 11, 5},
    {"QuitNotConfirmed", {"4", key::ENTER, key::ESCAPE, "7", key::ENTER, "n", key::ENTER}, 11, 5},
    {"NewColours", {"8", key::ENTER, "1", "4", key::ENTER, "2", key::ENTER, key::ENTER}, 14, 2},
    {"ColoursEscaped", {"8", key::ENTER, key::ESCAPE}, 15, 1},
};

class MainMenuReturns : public ::testing::TestWithParam<ReturnCase> {};

TEST_P(MainMenuReturns, DrawTheWholeMenuInTheUsersColours) {
    const ReturnCase& c = GetParam();
    auto start = [](TestProgram& t) {
        test::fillFixtureLeague(t.p.league);
        t.p.league.foreColour = 11;
        t.p.league.backColour = 5;
        t.p.menuCursor = 3;  // the league was opened from the files menu
    };
    TestProgram first;
    start(first);
    // No keys are queued, so the loop stops at the menu's first read and leaves the reference
    // screen.
    EXPECT_THROW(runProgram(first.p, Place::mainMenu), test::OutOfKeys);

    TestProgram t;
    start(t);
    for (const auto& k : c.keys) t.terminal.keys({k});
    EXPECT_THROW(runProgram(t.p, Place::mainMenu), test::OutOfKeys);
    // Stops here if the keys ended on some other screen, where comparing cells would say little.
    ASSERT_EQ(textAt(t.p, 4, 32, 17), "M A I M  M E N U ");
    EXPECT_EQ(t.p.league.foreColour, c.fore);
    EXPECT_EQ(t.p.league.backColour, c.back);
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            // A copy, so recolouring it leaves the reference intact. Rows and columns count from
            // 1, the cell arrays from 0.
            Cell wanted = first.p.model.cells[row - 1][column - 1];
            // Cells in the first menu's user colours are in the user's colours now.
            if (wanted.fore == 11 && wanted.back == 5)
                wanted.fore = uint8_t(c.fore), wanted.back = uint8_t(c.back);
            ASSERT_EQ(t.p.model.cells[row - 1][column - 1], wanted) << row << ", " << column;
        }
    }
    // The cursor waits in the entry field, where the choice is typed.
    EXPECT_EQ(t.p.model.cursorRow, 22);
    EXPECT_EQ(t.p.model.cursorColumn, 49);
}

INSTANTIATE_TEST_SUITE_P(MainMenu, MainMenuReturns, ::testing::ValuesIn(RETURNS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenpin
