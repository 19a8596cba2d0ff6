// SPDX-License-Identifier: MIT
#include "setup/colour_dialogue.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "setup/league_setup.hpp"
#include "setup/setup_keys.hpp"
#include "shell/main_menu.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// Runs the colour dialogue with scripted answers and checks its screens, the colours it leaves in
// p.league and the way it ends. The dialogue shows a chart, asks for a foreground and a background
// and then has the pair confirmed; a refused pair or an "n" leads back to the foreground question.
// Some tests call it directly, others reach it through the league setup, the main menu or the
// whole place loop, because the place Escape leads to depends on who started it. A test that wants
// to see a page lets the answers run out there, which ends the run with OutOfKeys and leaves the
// screen as it was.
const char* const SAME_COLOUR = " Forground and background can't be the same color";

// Runs the dialogue until its keys run out, to look at the screen there.
void runUntilOutOfKeys(Program& p) {
    // Running out of keys is the expected end here; a dialogue that returned by itself would fail
    // the check.
    EXPECT_THROW(runColourDialogue(p, Place::mainMenu), OutOfKeys);
}

TEST(ColourDialogue, ChartShowsEveryCombinationInItsOwnColours) {
    TestProgram t;
    runUntilOutOfKeys(t.p);
    Program& p = t.p;
    // The expected texts follow the dialogue's own spelling letter by letter, so a change of
    // spelling has to be made in both places.
    EXPECT_EQ(screenRow(p, 2),
              std::string(17, ' ') + "Numbers are forground, Blocks are background");
    EXPECT_EQ(screenRow(p, 3),
              std::string(15, ' ') + "So if you want a white on blue, Enter 15 then 1");
    for (int fore = 0; fore <= 15; ++fore) {
        int row = 4 + fore;
        // Eight columns in either case: six blanks and one digit, or five blanks and two digits,
        // then a blank. Eight such cells fill columns 1 to 64, and the 16 columns after them stay
        // blank.
        std::string cell = (fore < 10 ? "      " : "     ") + std::to_string(fore) + " ";
        for (int back = 0; back <= 7; ++back) {
            int column = 1 + 8 * back;
            EXPECT_EQ(textAt(p, row, column, 8), cell) << row << "," << column;
            // Offset 6 is the last digit of the number whether it has one digit or two, so the
            // colours are read from a visible character.
            EXPECT_EQ(foreAt(p, row, column + 6), fore) << row << "," << column;
            EXPECT_EQ(backAt(p, row, column + 6), back) << row << "," << column;
        }
        EXPECT_EQ(textAt(p, row, 65, 16), std::string(16, ' '));
    }
    EXPECT_EQ(screenRow(p, 20),
              "     0      1       2       3       4       5       6       7  background");
    EXPECT_EQ(foreAt(p, 20, 6), 7);
    EXPECT_EQ(backAt(p, 20, 6), 0);
    EXPECT_EQ(textAt(p, 24, 28, 23), "Forground Color (0-15) ");
    EXPECT_EQ(foreAt(p, 24, 28), 15);
    EXPECT_EQ(backAt(p, 24, 28), 4);
    // The answer field follows the prompt, in the chart's final 7 on 0.
    EXPECT_EQ(p.model.cursorRow, 24);
    // The prompt has 23 characters and starts in column 28, so the answer begins in 28 + 23 = 51.
    EXPECT_EQ(p.model.cursorColumn, 51);
    EXPECT_EQ(textAt(p, 24, 52, 1), "░");
    EXPECT_EQ(foreAt(p, 24, 52), 7);
    EXPECT_EQ(backAt(p, 24, 52), 0);
}

TEST(ColourDialogue, BackgroundAnswerEchoesInTheChosenForegroundOnBlack) {
    TestProgram t;
    answer(t.terminal, {"9"});
    runUntilOutOfKeys(t.p);
    EXPECT_EQ(textAt(t.p, 24, 28, 23), "Background Color (0-7) ");
    EXPECT_EQ(t.p.model.cursorColumn, 51);
    // The 9 was given just before: this answer already uses it as foreground, while the background
    // stays 0 until the answer is taken.
    EXPECT_EQ(foreAt(t.p, 24, 51), 9);
    EXPECT_EQ(backAt(t.p, 24, 51), 0);
}

struct ColourCase {
    const char* name;
    std::vector<std::string> answers;
    int fore, back;
    int bells;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

// The two range errors differ. A foreground of 16 or -1 is asked again at once, without a bell. A
// background of 8 rings, waits for a key and starts over at the foreground, which is why "15" and
// "1" both follow; two equal colours do the same without the bell.
const ColourCase COLOUR_CASES[] = {
    {"WhiteOnBlue", {"15", "1", ""}, 15, 1, 0},
    {"NineOnOneDiffer", {"9", "1", ""}, 9, 1, 0},
    {"EmptyForegroundIsBlack", {"", "3", ""}, 0, 3, 0},
    {"SixteenAsksAgainSilently", {"16", "15", "1", ""}, 15, 1, 0},
    {"NegativeForegroundAsksAgain", {"-1", "14", "2", ""}, 14, 2, 0},
    {"SameColoursRefused", {"7", "7", ANY_KEY, "15", "1", ""}, 15, 1, 0},
    {"BackgroundEightRings", {"7", "8", ANY_KEY, "15", "1", ""}, 15, 1, 1},
    {"LowerCaseNStartsAgain", {"15", "1", "n", "14", "2", ""}, 14, 2, 0},
    {"UpperCaseNStartsAgain", {"15", "1", "N", "14", "2", "y"}, 14, 2, 0},
    {"EscapeAtConfirmationAccepts", {"12", "5", key::ESCAPE}, 12, 5, 0},
    {"ArrowAtConfirmationAccepts", {"12", "5", key::UP}, 12, 5, 0},
};

class ColourAnswers : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourAnswers, SetTheUsersColours) {
    const ColourCase& c = GetParam();
    TestProgram t;
    // No case expects 3 as foreground or 6 as background, so the values checked below must come
    // from the dialogue.
    t.p.league.foreColour = 3;
    t.p.league.backColour = 6;
    answer(t.terminal, c.answers);
    // Only Escape at the confirmation says so to the caller.
    EXPECT_EQ(runColourDialogue(t.p, Place::mainMenu), c.answers.back() != key::ESCAPE);
    EXPECT_EQ(t.p.league.foreColour, c.fore);
    EXPECT_EQ(t.p.league.backColour, c.back);
    EXPECT_EQ(t.terminal.bells, c.bells);
    // Nothing may be left over: a dialogue that ended too early would leave answers unread.
    EXPECT_TRUE(t.terminal.pending.empty());
}

// The case names become parts of test names, so they must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ColourDialogue, ColourAnswers, ::testing::ValuesIn(COLOUR_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// Started by setup (the files menu's STARTUP) or by the main menu's choice 8.
struct EscapeCase {
    const char* name;
    std::vector<std::string> answers;
    bool duringSetup;
    Place place;
    int fore, back;
};
void PrintTo(const EscapeCase& c, std::ostream* os) {
    *os << c.name;
}

// Escape does not bring back the former 10 on 2. At the foreground question it sets 15 on 1, at
// the background question 7 on 0, and the 12 already typed is dropped. After a refusal the
// foreground is being asked again, so 15 on 1 applies.
const EscapeCase ESCAPE_CASES[] = {
    {"ForegroundFromMainMenu", {key::ESCAPE}, false, Place::mainMenu, 15, 1},
    {"ForegroundDuringSetup", {key::ESCAPE}, true, Place::filesMenu, 15, 1},
    {"BackgroundFromMainMenu", {"12", key::ESCAPE}, false, Place::mainMenu, 7, 0},
    {"BackgroundDuringSetup", {"12", key::ESCAPE}, true, Place::filesMenu, 7, 0},
    {"ForegroundAfterARefusal", {"4", "4", ANY_KEY, key::ESCAPE}, false, Place::mainMenu, 15, 1},
};

class ColourEscape : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(ColourEscape, SetsFixedColoursAndLeaves) {
    const EscapeCase& c = GetParam();
    TestProgram t;
    t.p.league.foreColour = 10;
    t.p.league.backColour = 2;
    if (!c.duringSetup) answer(t.terminal, std::vector<std::string>{"8"});
    answer(t.terminal, c.answers);
    // Both ways out are jumps, not returns, so jumpOf is needed to learn the place.
    EXPECT_EQ(jumpOf([&] { c.duringSetup ? runLeagueSetup(t.p) : showMainMenu(t.p); }), c.place);
    EXPECT_EQ(t.p.league.foreColour, c.fore);
    EXPECT_EQ(t.p.league.backColour, c.back);
}

INSTANTIATE_TEST_SUITE_P(ColourDialogue, ColourEscape, ::testing::ValuesIn(ESCAPE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColourDialogue, SameColoursRefusedOnAClearedScreen) {
    TestProgram t;
    answer(t.terminal, {"7", "7"});
    runUntilOutOfKeys(t.p);
    EXPECT_EQ(screenRow(t.p, 10), std::string(15, ' ') + SAME_COLOUR);
    EXPECT_EQ(foreAt(t.p, 10, 20), 7);
    EXPECT_EQ(backAt(t.p, 10, 20), 0);
    EXPECT_EQ(screenRow(t.p, 5), "");
    EXPECT_EQ(textAt(t.p, 24, 33, 14), " Press Any Key");
    EXPECT_EQ(t.terminal.bells, 0);
}

TEST(ColourDialogue, BackgroundOutOfRangeRefusedOverTheChart) {
    TestProgram t;
    answer(t.terminal, {"7", "8"});
    runUntilOutOfKeys(t.p);
    EXPECT_EQ(t.terminal.bells, 1);
    // Compared by columns, as the message lies over the chart: it covers columns 16 to 64 of row
    // 10 and the chart's first cell is still left of it. Equal colours give the same words on a
    // cleared screen instead.
    EXPECT_EQ(textAt(t.p, 10, 16, 49), SAME_COLOUR);
    EXPECT_EQ(textAt(t.p, 5, 1, 8), "      1 ");
    EXPECT_EQ(textAt(t.p, 10, 1, 8), "      6 ");
}

TEST(ColourDialogue, ConfirmationIsShownInTheChosenColours) {
    TestProgram t;
    answer(t.terminal, {"14", "2"});
    runUntilOutOfKeys(t.p);
    const std::string question = "This is your color combination, OKAY? (Y/n) ";
    EXPECT_EQ(textAt(t.p, 10, 18, int(question.size())), question);
    // The question itself is the sample of the chosen pair, so it must not appear in the former
    // colours.
    EXPECT_EQ(foreAt(t.p, 10, 18), 14);
    EXPECT_EQ(backAt(t.p, 10, 18), 2);
    EXPECT_EQ(screenRow(t.p, 4), "");
    EXPECT_EQ(t.p.model.cursorRow, 10);
    EXPECT_EQ(t.p.model.cursorColumn, 62);
}

struct MenuCase {
    const char* name;
    std::vector<std::string> answers;  // after choosing 8
    int fore, back;
};
void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.name;
}

const MenuCase MENU_CASES[] = {
    {"NewColours", {"14", "2", ""}, 14, 2},
    {"EscapeAtForeground", {key::ESCAPE}, 15, 1},
    {"EscapeAtBackground", {"14", key::ESCAPE}, 7, 0},
};

class ColoursFromTheMainMenu : public ::testing::TestWithParam<MenuCase> {};

TEST_P(ColoursFromTheMainMenu, RedrawTheMenuInTheUsersColours) {
    const MenuCase& c = GetParam();
    TestProgram t;
    t.p.league.foreColour = 11;
    t.p.league.backColour = 5;
    t.p.menuCursor = 3;  // the league was opened from the files menu
    answer(t.terminal, std::vector<std::string>{"8"});
    answer(t.terminal, c.answers);
    // The place loop is needed here: it takes the return or the jump out of the dialogue and draws
    // the main menu again, where the keys run out.
    EXPECT_THROW(runProgram(t.p, Place::mainMenu), OutOfKeys);
    EXPECT_EQ(textAt(t.p, 20, 30, 18), "8... Change Colors");
    EXPECT_EQ(foreAt(t.p, 20, 30), c.fore);
    EXPECT_EQ(backAt(t.p, 20, 30), c.back);
    EXPECT_EQ(t.p.league.foreColour, c.fore);
    EXPECT_EQ(t.p.league.backColour, c.back);
}

INSTANTIATE_TEST_SUITE_P(ColourDialogue, ColoursFromTheMainMenu, ::testing::ValuesIn(MENU_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tenpin::test
