// SPDX-License-Identifier: MIT
#include "corrections/edit_scores.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "corrections/fixture.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// Drives the correction dialogue editScores with keys queued on a fake terminal, then checks the
// league it leaves, the bells it rings, the cells of its screens and the place it returns. Tables
// pair typed answers with a function that makes the same change on a copy of the league, so a
// change to any other compared field fails as well. Answers must be queued before the dialogue
// starts; a run ends by leaving the menu or by running out of keys, which throws OutOfKeys and
// leaves the waiting screen to be looked at.
const std::string ESC = "<ESC>";

// GoogleTest makes a new object of this class for each test, so tests share nothing. Runs inside
// one test do share the program and the terminal, so a loop over cases has to put back by hand
// whatever the case before it may have changed.
class EditScoresTest : public ::testing::Test {
   protected:
    // The two marks start at the opposite of what editScores leaves, saved against changed and 1
    // against 0, so a run that did not touch them would fail the checks.
    void SetUp() override {
        fillFixtureLeague(p.league);
        p.saveState = SaveState::saved;
        p.standingsSorted = 1;
        // A copy by value, taken once the fixture is filled. A test that alters the league's
        // settings afterwards must take it again, or the settings themselves would show up as
        // differences.
        before = p.league;
        // Row 3 is kept at each key because the menu's title stands there. A test that sets its
        // own onRead replaces this hook, and menuShownAtLastKey then has no new rows to judge by.
        t.terminal.onRead = [this] { rowThreeAtEachKey.push_back(screenRow(p, 3)); };
    }

    // Each answer is typed and ended with Enter; ESC stands for the Escape key.
    void answer(const std::vector<std::string>& answers) {
        // This only queues keys. Several calls in a row line up one after another, and nothing is
        // read until the dialogue runs.
        for (const std::string& a : answers) {
            if (a == ESC) {
                // Escape goes without an Enter, since a left-over Enter would be taken as an empty
                // answer by whatever asks next.
                t.terminal.keys({key::ESCAPE});
            } else {
                // An empty string sends Enter alone, which is how the tables leave a field empty
                // or press a key at "Press Any Key".
                t.terminal.line(a);
            }
        }
    }

    // Runs the dialogue over `answers`, then Escape at the menu.
    Place runThenLeave(const std::vector<std::string>& answers) {
        answer(answers);
        // This Escape is meant for the menu. If the answers stop at an earlier question, it merely
        // brings the dialogue back to the menu, and the run then throws OutOfKeys instead of
        // returning a place.
        t.terminal.keys({key::ESCAPE});
        return editScores(p);
    }

    // Runs the dialogue until its keys run out, to look at the screen it waits on.
    void runUntilWaiting(const std::vector<std::string>& answers) {
        answer(answers);
        // The throw comes when the dialogue wants a key and none is left, so the screen model
        // still holds what the user would be looking at. The next call starts again from the menu,
        // on the same league.
        EXPECT_THROW(editScores(p), OutOfKeys);
    }

    // Tells whether the dialogue stood at its menu when it read its last key. Other screens use
    // row 3 for other things, such as the team list, so the title's presence tells the menu from
    // them. Clear the list before a run, or a run that read no key would be judged by the rows of
    // the one before.
    bool menuShownAtLastKey() const {
        return !rowThreeAtEachKey.empty() &&
               rowThreeAtEachKey.back().find("Modify scores") != std::string::npos;
    }

    TestProgram t;
    // Refers into t, so t has to be declared above it: members are set up in the order of their
    // declaration.
    Program& p = t.p;
    League before;
    std::vector<std::string> rowThreeAtEachKey;
};

// 7 is not a choice, so the run stops at the menu's second reading of its field, after the bell
// and with the field cleared again.
TEST_F(EditScoresTest, MenuScreen) {
    runUntilWaiting({"7"});
    // No correction has been made yet: entering the dialogue is enough to mark the league as
    // changed and its standings as unsorted.
    EXPECT_EQ(p.saveState, SaveState::changed);
    EXPECT_EQ(p.standingsSorted, 0);
    EXPECT_EQ(textAt(p, 3, 34, 13), "Modify scores");
    EXPECT_EQ(foreAt(p, 3, 34), HIGHLIGHT_FORE);
    EXPECT_EQ(backAt(p, 3, 34), HIGHLIGHT_BACK);
    EXPECT_EQ(textAt(p, 2, 30, 1), "╔");
    EXPECT_EQ(textAt(p, 5, 20, 1), "╔");
    EXPECT_EQ(textAt(p, 11, 20, 1), "╚");
    const char* lines[] = {"1....Change a team name or score",
                           "2....Change a bowler's name or score",
                           "3....Change a sub's name or score",
                           "4....Swap a sub for a regular bowler", "5....Return to main menu"};
    // The width passed is a count of bytes, which equals the count of cells because these texts
    // are plain ASCII. A frame corner is asked for as one cell although it takes three bytes in
    // UTF-8.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(textAt(p, 6 + i, 23, int(std::string(lines[i]).size())), lines[i]);
    EXPECT_EQ(foreAt(p, 6, 23), p.league.foreColour);
    EXPECT_EQ(backAt(p, 6, 23), p.league.backColour);
    EXPECT_EQ(textAt(p, 24, 31, 18), "Enter choice (1-5)");
    // A wrong choice rings and the field is read again where it was.
    EXPECT_EQ(t.terminal.bells, 1);
    // The prompt's 18 characters fill columns 31 to 48, so the input field and its cursor stand at
    // 49.
    EXPECT_EQ(textAt(p, 24, 49, 1), "█");
    EXPECT_EQ(p.model.cursorRow, 24);
    EXPECT_EQ(p.model.cursorColumn, 49);
}

// The two ways out differ in the place they return: choice 5 asks for the averages to be refreshed
// on the way to the main menu, Escape goes straight there.
TEST_F(EditScoresTest, ReturnToMainMenuRefreshesEscapeDoesNot) {
    t.terminal.line("5");
    EXPECT_EQ(editScores(p), Place::refreshThenMainMenu);
    EXPECT_EQ(p.saveState, SaveState::changed);
    EXPECT_EQ(p.standingsSorted, 0);

    t.terminal.keys({key::ESCAPE});
    EXPECT_EQ(editScores(p), Place::mainMenu);
    // Checked once for both runs, as the second goes on with the league the first one left.
    EXPECT_EQ(differences(p.league, before), "");
}

// One correction each: the answers after the menu, and the one field it must change.
struct FieldCase {
    const char* what;
    // Starts with the menu choice itself: {"1", "2", "2", "1", "12250"} is correct a team, team 2,
    // its score, grand total, and the new value.
    std::vector<std::string> answers;
    // Makes the expected change in the league's own indexes. Team numbers are one more than their
    // index, so team 2 is teams[1], while bowlers and subs are stored from 1, so position 2 is
    // bowlers[2] and sub 2 is subs[2].
    std::function<void(League&)> change;
};

// 12.5 must give 12 and 13.5 must give 14. Cutting the fraction off would give 12 and 13, and
// rounding halves up 13 and 14, so the pair together pins down half to even. 32767 is the largest
// value a signed 16-bit number holds and is taken for a bowler, while a team's total takes 99999.
// In the redraw case the 9 lies past the eight choices and is passed over without a bell.
const FieldCase FIELD_CASES[] = {
    // Team values are kept as typed.
    {"team name",
     {"1", "2", "1", "THE PIN PALS"},
     [](League& l) { l.teams[1].name = "THE PIN PALS"; }},
    {"team name on empty choice", {"1", "2", "", "AB"}, [](League& l) { l.teams[1].name = "AB"; }},
    {"team grand total",
     {"1", "2", "2", "1", "12250"},
     [](League& l) { l.teams[1].grandTotal = 12250; }},
    {"team series scratch",
     {"1", "1", "2", "2", "1650"},
     [](League& l) { l.teams[0].seriesScratch = 1650; }},
    {"team series handicap",
     {"1", "4", "2", "3", "-7"},
     [](League& l) { l.teams[3].seriesHandicap = -7; }},
    {"team game 1", {"1", "2", "2", "4", "610"}, [](League& l) { l.teams[1].game1 = 610; }},
    {"team game 2", {"1", "2", "2", "5", "1E3"}, [](League& l) { l.teams[1].game2 = 1000; }},
    {"team game 3", {"1", "2", "2", "6", "598"}, [](League& l) { l.teams[1].game3 = 598; }},
    {"team games won", {"1", "3", "2", "7", "10.5"}, [](League& l) { l.teams[2].gamesWon = 10.5; }},
    {"team games bowled",
     {"1", "3", "2", "8", "27"},
     [](League& l) { l.teams[2].gamesBowled = 27; }},
    {"team value after a redraw",
     {"1", "2", "2", "9", "1", "99999"},
     [](League& l) { l.teams[1].grandTotal = 99999; }},
    // Bowler values are rounded half to even.
    {"bowler name", {"2", "3", "2", "1", "J"}, [](League& l) { l.teams[2].bowlers[2].name = "J"; }},
    {"bowler name on a negative choice",
     {"2", "1", "3", "-1", "MARY"},
     [](League& l) { l.teams[0].bowlers[3].name = "MARY"; }},
    {"bowler game 1",
     {"2", "3", "2", "2", "1", "12.5"},
     [](League& l) { l.teams[2].bowlers[2].game1 = 12; }},
    {"bowler game 2",
     {"2", "3", "2", "2", "2", "13.5"},
     [](League& l) { l.teams[2].bowlers[2].game2 = 14; }},
    {"bowler game 3",
     {"2", "3", "2", "2", "3", "-3.5"},
     [](League& l) { l.teams[2].bowlers[2].game3 = -4; }},
    {"bowler series",
     {"2", "3", "2", "2", "4", "560"},
     [](League& l) { l.teams[2].bowlers[2].weekSeries = 560; }},
    {"bowler average",
     {"2", "3", "2", "2", "5", "171"},
     [](League& l) { l.teams[2].bowlers[2].average = 171; }},
    {"bowler games bowled",
     {"2", "4", "1", "2", "6", "33"},
     [](League& l) { l.teams[3].bowlers[1].gamesBowled = 33; }},
    {"bowler handicap",
     {"2", "4", "3", "2", "7", "21"},
     [](League& l) { l.teams[3].bowlers[3].handicapCopy = 21; }},
    {"bowler grand total",
     {"2", "1", "1", "2", "8", "32767"},
     [](League& l) { l.teams[0].bowlers[1].totalPins = 32767; }},
    // Sub values are rounded too, and 0 is a value for a sub.
    {"sub name", {"3", "2", "1", "K"}, [](League& l) { l.subs[2].name = "K"; }},
    {"sub name on a negative choice",
     {"3", "3", "-2", "JONES"},
     [](League& l) { l.subs[3].name = "JONES"; }},
    {"sub game 1", {"3", "2", "2", "1", "0"}, [](League& l) { l.subs[2].game1 = 0; }},
    {"sub game 2", {"3", "2", "2", "2", ""}, [](League& l) { l.subs[2].game2 = 0; }},
    {"sub game 3", {"3", "2", "2", "3", "12.5"}, [](League& l) { l.subs[2].game3 = 12; }},
    {"sub series", {"3", "1", "2", "4", "13.5"}, [](League& l) { l.subs[1].weekSeries = 14; }},
    {"sub average", {"3", "1", "2", "5", "144"}, [](League& l) { l.subs[1].average = 144; }},
    {"sub games bowled", {"3", "3", "2", "6", "9"}, [](League& l) { l.subs[3].gamesBowled = 9; }},
    {"sub handicap", {"3", "3", "2", "7", "-5"}, [](League& l) { l.subs[3].handicapCopy = -5; }},
    {"sub grand total",
     {"3", "3", "2", "8", "1234"},
     [](League& l) { l.subs[3].totalPins = 1234; }},
};

TEST_F(EditScoresTest, EachCorrectionChangesOnlyItsField) {
    for (const FieldCase& c : FIELD_CASES) {
        SCOPED_TRACE(c.what);
        // Filled afresh for each case, because the case before has stored its correction; the
        // marks are set back too, since each run leaves them at changed and 0.
        fillFixtureLeague(p.league);
        p.saveState = SaveState::saved;
        p.standingsSorted = 1;
        rowThreeAtEachKey.clear();
        // Copied after the refill, so that it differs from the program's league by nothing but
        // what c.change does.
        League expected = p.league;
        c.change(expected);

        EXPECT_EQ(runThenLeave(c.answers), Place::mainMenu);
        EXPECT_EQ(differences(p.league, expected), "");
        EXPECT_TRUE(menuShownAtLastKey());
        // The count is not set back between cases, so a bell rung in one case also fails those
        // after it.
        EXPECT_EQ(t.terminal.bells, 0);
        EXPECT_EQ(p.saveState, SaveState::changed);
        EXPECT_EQ(p.standingsSorted, 0);
        // Keys left over would mean the dialogue returned before the end of the answers, and the
        // next case would read them as its own.
        EXPECT_TRUE(t.terminal.pending.empty());
    }
}

// Answers that are refused or abandoned: the bells they ring, nothing stored,
// and back at the menu for its Escape.
struct RefusalCase {
    const char* what;
    std::vector<std::string> answers;
    // An exact count, because a wrong answer is met in two ways: some questions ring and read
    // again, others just redraw without a sound.
    int bells;
};

// The numbers sit close to the limits. 1E-45 is not zero, yet it is neither whole nor a half; 2E7
// is whole but lies past 16777216, up to which a 32-bit float holds each whole number; 32768 is
// one more than a signed 16-bit number can hold. An answer that ends the dialogue's question, such
// as team number 0, needs no ESC after it, while the others need one to get back to the menu.
const RefusalCase REFUSALS[] = {
    {"menu choices out of range", {"0", "6", "", "a", "-1"}, 5},
    {"team number 0 leaves quietly", {"1", "0"}, 0},
    {"empty team number leaves quietly", {"1", ""}, 0},
    {"team number past the last redraws quietly", {"1", "5", "-1", ESC}, 0},
    {"escape at the team number", {"1", ESC}, 0},
    {"team name or score choice", {"1", "2", "3", "0", ESC}, 2},
    // Unlike a bowler's or a sub's, a team's name is not chosen by a negative number.
    {"team name or score choice negative", {"1", "2", "-1", ESC}, 1},
    {"team name too short", {"1", "2", "1", "A", "", ESC}, 2},
    {"team score choice", {"1", "2", "2", "0", "", "a", "9", ESC}, 3},
    {"team value 0 or empty", {"1", "2", "2", "1", "0", "", ESC}, 2},
    {"team games bowled 0", {"1", "2", "2", "8", "0", ESC}, 1},
    // Pins and games bowled are whole, games won whole or half, and none of
    // them beyond the whole numbers a 32-bit number holds exactly.
    {"team games bowled not whole", {"1", "2", "2", "8", "1E-45", "2.5", "-.5", ESC}, 3},
    {"team games bowled too many", {"1", "2", "2", "8", "2E7", "3E38", ESC}, 2},
    {"team pins not whole", {"1", "2", "2", "1", "12.5", "1E-45", ESC}, 2},
    {"team pins too many", {"1", "2", "2", "1", "3E38", "-2E7", ESC}, 2},
    {"team game not whole", {"1", "2", "2", "5", "13.5", ESC}, 1},
    {"team games won not a half", {"1", "2", "2", "7", "10.25", "1E-45", "1E30", ESC}, 3},
    {"escape at a team's new score", {"1", "2", "2", "4", ESC}, 0},
    {"bowler's team number", {"2", "0", "5", "", ESC}, 3},
    {"bowler position", {"2", "1", "0", "4", "", ESC}, 3},
    {"escape at the bowler position", {"2", "1", ESC}, 0},
    {"bowler name or score choice", {"2", "1", "1", "3", "0", "", ESC}, 3},
    {"bowler name empty", {"2", "1", "1", "1", "", ESC}, 1},
    {"bowler score choice", {"2", "1", "1", "2", "9", "0", ESC}, 2},
    {"bowler value 0, empty or beyond 16 bits",
     {"2", "1", "1", "2", "1", "0", "", "32768", "99999", ESC},
     4},
    {"escape at a bowler's new score", {"2", "1", "1", "2", "8", ESC}, 0},
    {"sub number 0 rings, past the last redraws", {"3", "0", "", "4", ESC}, 2},
    {"sub name or score choice", {"3", "1", "0", "3", "", ESC}, 3},
    {"sub name empty", {"3", "1", "1", "", ESC}, 1},
    {"sub score choice", {"3", "1", "2", "9", "0", ESC}, 2},
    {"sub value beyond 16 bits", {"3", "1", "2", "1", "32768", ESC}, 1},
    {"escape at a sub's new score", {"3", "1", "2", "6", ESC}, 0},
    {"swap team number redraws quietly", {"4", "0", "5", "", ESC}, 0},
    {"swap position", {"4", "1", "4", ESC}, 1},
    {"swap sub number", {"4", "1", "1", "0", "", "4", ".5", ESC}, 4},
};

TEST_F(EditScoresTest, RefusedAndAbandonedAnswersStoreNothing) {
    for (const RefusalCase& c : REFUSALS) {
        SCOPED_TRACE(c.what);
        // Set back here, unlike in the test of corrections, because each case expects a number of
        // its own.
        t.terminal.bells = 0;
        p.saveState = SaveState::saved;
        p.standingsSorted = 1;
        rowThreeAtEachKey.clear();

        EXPECT_EQ(runThenLeave(c.answers), Place::mainMenu);
        EXPECT_EQ(t.terminal.bells, c.bells);
        // The league is not filled again between cases: as each must leave it equal to before, the
        // next can start from it. A case that did store something would make later ones fail too.
        EXPECT_EQ(differences(p.league, before), "");
        EXPECT_TRUE(menuShownAtLastKey());
        EXPECT_EQ(p.saveState, SaveState::changed);
        EXPECT_EQ(p.standingsSorted, 0);
        EXPECT_TRUE(t.terminal.pending.empty());
    }
}

TEST_F(EditScoresTest, TeamChoicePromptAndNameScreen) {
    // The same walk is made three times, one answer further each time, to stop at each screen on
    // the way to a team's new name.
    runUntilWaiting({"1"});
    EXPECT_EQ(textAt(p, 23, 29, 22), "[ Press ESC to abort ]");
    EXPECT_EQ(textAt(p, 24, 26, 28), "Team which needs correcting ");
    EXPECT_EQ(foreAt(p, 24, 26), HIGHLIGHT_FORE);
    EXPECT_EQ(textAt(p, 22, 24, 1), "╔");
    // The prompt is 28 characters long with its closing blank, columns 26 to 53, which puts the
    // field at 54.
    EXPECT_EQ(textAt(p, 24, 54, 1), "█");

    runUntilWaiting({"1", "2"});
    EXPECT_EQ(textAt(p, 3, 37, 6), "TEAM B");
    EXPECT_EQ(foreAt(p, 3, 37), HIGHLIGHT_FORE);
    EXPECT_EQ(textAt(p, 11, 33, 8), "1...Name");
    EXPECT_EQ(textAt(p, 12, 33, 9), "2...Score");
    EXPECT_EQ(textAt(p, 24, 26, 27), "<1) Name Or <2> Score (1-2)");

    runUntilWaiting({"1", "2", "1", "Z"});
    // Bells add up over the three runs of this test, and the one-letter name is the single answer
    // that rings.
    EXPECT_EQ(t.terminal.bells, 1);
    EXPECT_EQ(textAt(p, 10, 37, 6), "TEAM B");
    EXPECT_EQ(textAt(p, 24, 36, 9), "Team Name");
    EXPECT_EQ(textAt(p, 15, 26, 9), "New Name ");
    // The refused Z has been wiped and the cursor is back at the first column of the field, right
    // after the nine characters of the prompt at 26.
    EXPECT_EQ(textAt(p, 15, 35, 1), "█");
}

// Which texts of each screen are highlighted and which are in the user's
// colours (here 14 on 2, so that neither is the start-up pair).
struct ColourCase {
    const char* what;
    std::vector<std::string> answers;
    // Each pair picks one cell, not a whole text. Where the extent of a colour matters, two cells
    // of one text are given: {24, 26} and {24, 53} are the first and last cells of the prompt for
    // the team to correct.
    std::vector<std::pair<int, int>> highlighted, plain;  // (row, column)
};

// The line with the old value is not coloured alike everywhere: it is highlighted for a team's
// grand total, but plain for its games bowled and for game 1 of a bowler or a sub.
const ColourCase COLOUR_CASES[] = {
    {"menu", {}, {{3, 34}, {23, 30}, {24, 31}}, {{2, 30}, {6, 23}, {10, 23}, {22, 25}, {24, 49}}},
    {"team to correct", {"1"}, {{23, 29}, {24, 26}, {24, 53}}, {{22, 24}, {23, 24}, {24, 54}}},
    {"team name or score", {"1", "2"}, {{3, 37}, {24, 26}}, {{2, 30}, {11, 33}, {12, 33}}},
    {"team name", {"1", "2", "1"}, {{10, 37}, {24, 36}}, {{9, 30}, {15, 26}, {15, 35}}},
    {"team value",
     {"1", "2", "2", "1"},
     {{5, 37}, {19, 32}, {19, 42}, {19, 44}, {20, 32}, {24, 32}},
     {{8, 30}, {15, 30}, {18, 25}, {20, 42}}},
    {"team games bowled",
     {"1", "2", "2", "8"},
     {{24, 32}},
     {{19, 32}, {19, 45}, {20, 32}, {20, 49}}},
    {"bowler position", {"2", "2"}, {{24, 34}}, {{10, 25}, {11, 30}, {11, 36}}},
    {"bowler name or score", {"2", "2", "1"}, {{24, 34}}, {{8, 35}, {10, 32}, {11, 32}}},
    {"bowler name", {"2", "2", "1", "1"}, {{24, 33}}, {{10, 35}, {12, 27}, {12, 36}}},
    {"bowler score menu", {"2", "2", "1", "2"}, {{6, 35}, {24, 32}}, {{8, 30}, {9, 33}, {16, 33}}},
    {"bowler value",
     {"2", "2", "1", "2", "1"},
     {{24, 33}},
     {{10, 35}, {12, 32}, {13, 32}, {13, 42}}},
    {"sex of a renamed bowler", {"2", "2", "1", "1", "JO"}, {{24, 31}}, {{13, 39}, {12, 28}}},
    {"sub name or score", {"3", "2"}, {{24, 26}}, {{8, 38}, {11, 33}, {12, 33}}},
    {"sub name", {"3", "2", "1"}, {{24, 26}}, {{15, 26}, {15, 35}}},
    {"sub value",
     {"3", "2", "2", "1"},
     {{6, 38}, {24, 34}},
     {{9, 33}, {19, 32}, {20, 32}, {20, 42}}},
    {"roster after a swap", {"4", "2", "1", "3", "F"}, {{24, 33}}, {{10, 25}, {11, 30}, {11, 36}}},
};

TEST_F(EditScoresTest, HighlightedAndPlainTexts) {
    for (const ColourCase& c : COLOUR_CASES) {
        SCOPED_TRACE(c.what);
        // Needed for each case, as some of them store a new name or make a swap before they stop.
        fillFixtureLeague(p.league);
        // The last swap case and the renamed bowler need a mixed league, since the question about
        // the bowler's sex is asked in no other.
        p.league.mixed = 2;
        p.league.foreColour = 14;
        p.league.backColour = 2;
        runUntilWaiting(c.answers);
        for (auto [row, column] : c.highlighted) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            EXPECT_EQ(foreAt(p, row, column), HIGHLIGHT_FORE);
            EXPECT_EQ(backAt(p, row, column), HIGHLIGHT_BACK);
        }
        for (auto [row, column] : c.plain) {
            SCOPED_TRACE(std::to_string(row) + "," + std::to_string(column));
            EXPECT_EQ(foreAt(p, row, column), 14);
            EXPECT_EQ(backAt(p, row, column), 2);
        }
    }
}

TEST_F(EditScoresTest, TeamScoreScreenShowsTheOldValueAsStored) {
    // Put in directly, because the dialogue refuses a fraction for a team's pins. The screen must
    // show the stored value without rounding it.
    p.league.teams[1].grandTotal = 12.5;
    runUntilWaiting({"1", "2", "2", "1"});
    EXPECT_EQ(textAt(p, 5, 37, 6), "TEAM B");
    const char* lines[] = {"1....Grand total", "2....Series scratch", "3....Series handicap",
                           "4....Game 1",      "5....Game 2",         "6....Game 3",
                           "7....Games won",   "8....Games bowled"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(textAt(p, 8 + i, 30, int(std::string(lines[i]).size())), lines[i]);
    // The number brings a blank in the place of a minus sign and another after it, hence two
    // blanks before 12.5 and 16 characters in all.
    EXPECT_EQ(textAt(p, 19, 32, 16), "Old score  12.5 ");
    EXPECT_EQ(foreAt(p, 19, 32), HIGHLIGHT_FORE);
    EXPECT_EQ(backAt(p, 19, 32), HIGHLIGHT_BACK);
    EXPECT_EQ(textAt(p, 20, 32, 10), "New score ");
    EXPECT_EQ(textAt(p, 20, 42, 1), "█");
    EXPECT_EQ(textAt(p, 24, 32, 17), "Enter Choice 1-8 ");

    p.league.teams[1].gamesBowled = 21;
    // Choice 8 has wording of its own and a plain old value. Its longer prompt of 17 characters
    // moves the field from column 42 to 49.
    runUntilWaiting({"1", "2", "2", "8"});
    EXPECT_EQ(textAt(p, 19, 32, 17), "Games Bowled  21 ");
    EXPECT_EQ(foreAt(p, 19, 32), p.league.foreColour);
    EXPECT_EQ(textAt(p, 20, 32, 17), "New Games Bowled ");
    EXPECT_EQ(textAt(p, 20, 49, 1), "█");
    EXPECT_EQ(textAt(p, 24, 32, 16), "Enter new score ");
}

TEST_F(EditScoresTest, BowlerRosterAndScoreScreens) {
    runUntilWaiting({"2", "2"});
    EXPECT_EQ(textAt(p, 10, 25, 1), "╔");
    // The frame fits the number of bowlers: three positions on rows 11 to 13 put its lower edge on
    // row 14.
    EXPECT_EQ(textAt(p, 14, 25, 1), "╚");
    EXPECT_EQ(textAt(p, 10, 54, 1), "╗");
    // A blank next to the corner shows that the frame ends at column 54.
    EXPECT_EQ(textAt(p, 10, 55, 1), " ");
    for (int position = 1; position <= 3; ++position)
        EXPECT_EQ(textAt(p, 10 + position, 30, 16),
                  " " + std::to_string(position) + " .. BOWLER 2-" + std::to_string(position));
    EXPECT_EQ(textAt(p, 24, 34, 11), "Bowlers No.");
    // Rows 2 and 3 held the team list while the team was being chosen; for a bowler's correction
    // it is cleared before the roster is drawn.
    EXPECT_EQ(screenRow(p, 2), "");
    EXPECT_EQ(screenRow(p, 3), "");

    runUntilWaiting({"2", "2", "3"});
    EXPECT_EQ(textAt(p, 8, 35, 10), "BOWLER 2-3");
    EXPECT_EQ(textAt(p, 10, 32, 14), "1..Change name");
    EXPECT_EQ(textAt(p, 11, 32, 15), "2..Change score");
    EXPECT_EQ(textAt(p, 24, 34, 13), "Enter Choice ");

    runUntilWaiting({"2", "2", "3", "2"});
    EXPECT_EQ(textAt(p, 6, 35, 10), "BOWLER 2-3");
    EXPECT_EQ(foreAt(p, 6, 35), HIGHLIGHT_FORE);
    const char* lines[] = {"1..Game 1",  "2..Game 2",       "3..Game 3",   "4..Series",
                           "5..Average", "6..No. of games", "7..Handicap", "8..Grand total"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(textAt(p, 9 + i, 33, int(std::string(lines[i]).size())), lines[i]);
    EXPECT_EQ(textAt(p, 24, 32, 16), "Score To Correct");

    p.league.teams[1].bowlers[3].average = 166;
    // The average is asked for like the other values here because the fixture has no keep period;
    // within one, choice 5 puts the Calculate/Keep question instead.
    runUntilWaiting({"2", "2", "3", "2", "5"});
    EXPECT_EQ(textAt(p, 10, 35, 10), "BOWLER 2-3");
    EXPECT_EQ(textAt(p, 12, 32, 15), "Old score  166 ");
    EXPECT_EQ(foreAt(p, 12, 32), p.league.foreColour);
    EXPECT_EQ(textAt(p, 13, 32, 10), "New score ");
    EXPECT_EQ(textAt(p, 13, 42, 1), "█");
    EXPECT_EQ(textAt(p, 24, 32, 15), "Enter new score");
}

TEST_F(EditScoresTest, SubScoreScreenShowsTheOldValue) {
    p.league.subs[2].totalPins = 1498;
    // A sub's old and new values stand on rows 19 and 20, as a team's do, and not on rows 12 and
    // 13 like a bowler's.
    runUntilWaiting({"3", "2", "2", "8"});
    EXPECT_EQ(textAt(p, 6, 38, 5), "SUB 2");
    EXPECT_EQ(textAt(p, 9, 33, 9), "1..Game 1");
    EXPECT_EQ(textAt(p, 19, 32, 16), "Old score  1498 ");
    EXPECT_EQ(textAt(p, 20, 32, 10), "New score ");
    EXPECT_EQ(textAt(p, 20, 42, 1), "█");
}

// The sub takes the bowler's place with its own record; the place keeps
// what belongs to it, and the sub's entry keeps its own mode and spare number.
void expectSwapped(const League& before, League& expected, int t, int position, int s) {
    // The old values are read from before and written to expected, so the two must be different
    // leagues: with one league for both, the bowler's name would be overwritten before it reached
    // the sub. The caller passes expected as a copy of before, since fields not named here, such
    // as sex and averageMode, are to stay as they are.
    const Bowler& b = before.teams[t].bowlers[position];
    const Sub& sub = before.subs[s];
    // t counts teams from 0, while position and s count from 1, as the arrays do.
    Bowler& nb = expected.teams[t].bowlers[position];
    Sub& ns = expected.subs[s];
    nb.name = sub.name, ns.name = b.name;
    nb.handicap = sub.handicap, ns.handicap = b.handicap;
    nb.game1 = sub.game1, ns.game1 = b.game1;
    nb.game2 = sub.game2, ns.game2 = b.game2;
    nb.game3 = sub.game3, ns.game3 = b.game3;
    nb.weekSeries = sub.weekSeries, ns.weekSeries = b.weekSeries;
    nb.average = sub.average, ns.average = b.average;
    nb.gamesBowled = sub.gamesBowled, ns.gamesBowled = b.gamesBowled;
    nb.handicapCopy = sub.handicapCopy, ns.handicapCopy = b.handicapCopy;
    nb.totalPins = sub.totalPins, ns.totalPins = b.totalPins;
}

// A number typed with a fraction is checked against the choices as typed and
// only then rounded: 0.6 is not 1, 8.4 is not 8. "-\b" first (a minus taken
// back) widens a field to four characters, so that a fraction fits.
struct FractionCase {
    const char* what;
    std::vector<std::string> answers;
    int bells;
    std::function<void(League&)> change;
};

// For the bowler's team, 2.5 lies between 1 and the last team, so it passes the check and is then
// rounded half to even to 2. 0.6 fails the check although it would round to 1, and 8.4 fails
// against a last choice of 8 although it would round to 8. The bell follows the question: for a
// sub's number 0.6 redraws quietly, though a plain 0 rings there.
const FractionCase FRACTIONS[] = {
    {"menu choice 0.6", {"-\b.6", "3", "1", "1", "K"}, 1, [](League& l) { l.subs[1].name = "K"; }},
    {"team to correct 0.6 redraws quietly",
     {"1", ".6", "2", "1", "AB"},
     0,
     [](League& l) { l.teams[1].name = "AB"; }},
    {"team name or score 2.4",
     {"1", "2", "-\b2.4", "1", "CD"},
     1,
     [](League& l) { l.teams[1].name = "CD"; }},
    {"team score choice 8.4",
     {"1", "2", "2", "-\b8.4", "8", "27"},
     1,
     [](League& l) { l.teams[1].gamesBowled = 27; }},
    {"bowler's team 0.6",
     {"2", ".6", "2", "1", "2", "1", "150"},
     1,
     [](League& l) { l.teams[1].bowlers[1].game1 = 150; }},
    {"bowler's team 2.5 is team 2",
     {"2", "-\b2.5", "1", "2", "1", "150"},
     0,
     [](League& l) { l.teams[1].bowlers[1].game1 = 150; }},
    {"bowler position 0.6",
     {"2", "2", ".6", "3", "1", "JO"},
     1,
     [](League& l) { l.teams[1].bowlers[3].name = "JO"; }},
    {"bowler name or score 2.6",
     {"2", "1", "1", "-\b2.6", "1", "JO"},
     1,
     [](League& l) { l.teams[0].bowlers[1].name = "JO"; }},
    {"bowler score choice 8.4",
     {"2", "1", "1", "2", "-\b8.4", "1", "150"},
     1,
     [](League& l) { l.teams[0].bowlers[1].game1 = 150; }},
    {"sub number 0.6 redraws quietly",
     {"3", ".6", "2", "1", "K"},
     0,
     [](League& l) { l.subs[2].name = "K"; }},
    {"sub name or score 2.6",
     {"3", "1", "-\b2.6", "1", "K"},
     1,
     [](League& l) { l.subs[1].name = "K"; }},
    {"sub score choice 8.4",
     {"3", "1", "2", "-\b8.4", "1", "7"},
     1,
     [](League& l) { l.subs[1].game1 = 7; }},
    {"swap team 0.6 redraws quietly",
     {"4", ".6", "2", "1", "3", ""},
     0,
     [](League& l) {
         // expectSwapped reads from its first league while it writes to the second, so it needs a
         // copy taken before the change.
         League b = l;
         expectSwapped(b, l, 1, 1, 3);
     }},
    {"swap position 0.6",
     {"4", "2", ".6", "1", "3", ""},
     1,
     [](League& l) {
         League b = l;
         expectSwapped(b, l, 1, 1, 3);
     }},
    {"swap sub 0.6",
     {"4", "2", "1", ".6", "3", ""},
     1,
     [](League& l) {
         League b = l;
         expectSwapped(b, l, 1, 1, 3);
     }},
};

TEST_F(EditScoresTest, FractionsAreCheckedAsTypedThenRounded) {
    for (const FractionCase& c : FRACTIONS) {
        SCOPED_TRACE(c.what);
        fillFixtureLeague(p.league);
        t.terminal.bells = 0;
        rowThreeAtEachKey.clear();
        League expected = p.league;
        // Applies the correction that follows the refused fraction, so the case also shows that
        // the question could still be answered properly.
        c.change(expected);

        EXPECT_EQ(runThenLeave(c.answers), Place::mainMenu);
        EXPECT_EQ(t.terminal.bells, c.bells);
        EXPECT_EQ(differences(p.league, expected), "");
        EXPECT_TRUE(menuShownAtLastKey());
        EXPECT_TRUE(t.terminal.pending.empty());
    }
}

// The first and last team, position and sub of the smallest and largest
// leagues are taken; one past the last is refused as each question refuses.
struct SizeCase {
    const char* what;
    // Plain counts, as a person would give them. The test turns the number of teams into the index
    // of the last one.
    struct {
        int teams, bowlers, subs;
    } size;
    std::vector<std::string> answers;
    int bells;
    std::function<void(League&)> change;
};

// Makes the copy expectSwapped needs, so that a row of the table can name a swap in one call. t is
// again an index from 0: 35 is team 36.
void swapped(League& l, int t, int position, int s) {
    League b = l;
    expectSwapped(b, l, t, position, s);
}

// One past the last is met differently by different questions. Team 37 redraws quietly when a team
// is corrected or a swap begun, but rings when a bowler is corrected; sub 31 redraws quietly when
// a sub is corrected, but rings in a swap. With no subs at all, a swap finds no number it can
// take, so both 1 and 0 ring and Escape is the way out.
const SizeCase SIZE_CASES[] = {
    {"36 teams: the last team's name",
     {36, 3, 3},
     {"1", "37", "36", "1", "ZZ"},
     0,
     [](League& l) { l.teams[35].name = "ZZ"; }},
    {"36 teams: a bowler of the last team",
     {36, 3, 3},
     {"2", "37", "36", "1", "1", "ANN"},
     1,
     [](League& l) { l.teams[35].bowlers[1].name = "ANN"; }},
    {"36 teams: a swap into the last team",
     {36, 3, 3},
     {"4", "37", "36", "2", "1", ""},
     0,
     [](League& l) { swapped(l, 35, 2, 1); }},
    {"2 teams: team 3 is refused, team 2 taken",
     {2, 3, 3},
     {"1", "3", "2", "2", "7", "4.5"},
     0,
     [](League& l) { l.teams[1].gamesWon = 4.5; }},
    {"2 teams: a bowler of team 3 is refused",
     {2, 3, 3},
     {"2", "3", "1", "3", "1", "AL"},
     1,
     [](League& l) { l.teams[0].bowlers[3].name = "AL"; }},
    {"5 bowlers: position 6 is refused, 5 taken",
     {4, 5, 3},
     {"2", "2", "6", "5", "1", "EVE"},
     1,
     [](League& l) { l.teams[1].bowlers[5].name = "EVE"; }},
    {"5 bowlers: a swap into position 5",
     {4, 5, 3},
     {"4", "1", "6", "5", "3", ""},
     1,
     [](League& l) { swapped(l, 0, 5, 3); }},
    {"no subs: 0 rings, any other number redraws the empty list",
     {4, 3, 0},
     {"3", "0", "1", ESC},
     1,
     [](League&) {}},
    {"no subs: no swap can be made", {4, 3, 0}, {"4", "1", "1", "1", "0", ESC}, 2, [](League&) {}},
    {"1 sub: sub 2 redraws, sub 1 taken",
     {4, 3, 1},
     {"3", "2", "1", "1", "ONE"},
     0,
     [](League& l) { l.subs[1].name = "ONE"; }},
    {"30 subs: sub 31 redraws, sub 30 taken",
     {4, 3, 30},
     {"3", "31", "30", "2", "6", "12"},
     0,
     [](League& l) { l.subs[30].gamesBowled = 12; }},
    {"30 subs: a swap with sub 30",
     {4, 3, 30},
     {"4", "3", "2", "31", "30", ""},
     1,
     [](League& l) { swapped(l, 2, 2, 30); }},
};

TEST_F(EditScoresTest, SmallestAndLargestLeagues) {
    for (const SizeCase& c : SIZE_CASES) {
        SCOPED_TRACE(c.what);
        fillFixtureLeague(p.league);
        // The league stores the index of its last team and not their number, so 36 teams are
        // stored as 35.
        p.league.lastTeam = int16_t(c.size.teams - 1);
        p.league.bowlersPerTeam = int16_t(c.size.bowlers);
        p.league.subCount = float(c.size.subs);
        // Subs beyond those of the fixture get a name and an average of their own, such as "SUB
        // 30" with 130, so that a swap with the wrong one would show up in the comparison.
        for (int s = FIXTURE_SUBS + 1; s <= c.size.subs; ++s) {
            p.league.subs[s].name = "SUB " + std::to_string(s);
            p.league.subs[s].average = float(100 + s);
        }
        t.terminal.bells = 0;
        rowThreeAtEachKey.clear();
        // Taken after the sizes and the added subs are set, so these do not count as differences.
        League expected = p.league;
        c.change(expected);

        EXPECT_EQ(runThenLeave(c.answers), Place::mainMenu);
        EXPECT_EQ(t.terminal.bells, c.bells);
        EXPECT_EQ(differences(p.league, expected), "");
        EXPECT_TRUE(menuShownAtLastKey());
        EXPECT_TRUE(t.terminal.pending.empty());
    }
}

// Each pass through the menu starts afresh from the league as the last one
// left it: a renamed team is listed by its new name, a swap made twice puts
// everybody back, and a later correction finds the bowler in his place.
TEST_F(EditScoresTest, LaterPassesWorkOnWhatEarlierOnesLeft) {
    // Each line is one whole pass and ends back at the menu by itself, so the first answer of the
    // next line is a menu choice again.
    answer({"1", "2", "1", "PIN PALS"});
    answer({"4", "2", "1", "3", ""});
    // The same numbers as the swap above: position 1 now holds the sub's record and entry 3 the
    // bowler's, so this exchanges them back.
    answer({"4", "2", "1", "3", ""});
    // Goes to position 1 of team 2, the place swapped twice, so the game must land on the bowler
    // who stood there at the start.
    answer({"2", "2", "1", "2", "1", "200"});
    answer({"3", "3", "2", "8", "0"});
    // Everything is queued already; the empty list adds just the Escape that leaves the menu.
    EXPECT_EQ(runThenLeave({}), Place::mainMenu);

    League expected = before;
    expected.teams[1].name = "PIN PALS";
    expected.teams[1].bowlers[1].game1 = 200;
    expected.subs[3].totalPins = 0;
    EXPECT_EQ(differences(p.league, expected), "");
    EXPECT_EQ(t.terminal.bells, 0);
    EXPECT_TRUE(menuShownAtLastKey());
    // Team 2 stands in the first line of the team list, which is row 3 of the screen, so the rows
    // kept at each key show whether a later pass listed it by its new name.
    bool listedByNewName = false;
    for (const std::string& row : rowThreeAtEachKey)
        listedByNewName |= row.find(" 2 PIN PALS") != std::string::npos;
    EXPECT_TRUE(listedByNewName);
}

// The swap draws the roster under the team list, which stays in view while
// the position is chosen (correcting a bowler clears the list first).
TEST_F(EditScoresTest, SwapRosterStandsUnderTheTeamList) {
    runUntilWaiting({"4", "3"});
    EXPECT_NE(screenRow(p, 2).find("[ Teams ]"), std::string::npos);
    // The list runs two teams to a line, at columns 15 and 45, which puts team 4 in the second
    // column of row 4.
    EXPECT_EQ(textAt(p, 3, 15, 9), " 1 TEAM A");
    EXPECT_EQ(textAt(p, 4, 45, 9), " 4 TEAM D");
    EXPECT_EQ(textAt(p, 10, 25, 1), "╔");
    EXPECT_EQ(textAt(p, 13, 30, 16), " 3 .. BOWLER 3-3");
    EXPECT_EQ(textAt(p, 24, 34, 11), "Bowlers No.");
}

TEST_F(EditScoresTest, SwapExchangesTheRecordAndKeepsThePlace) {
    answer({"4", "2", "1", "3"});
    // A key unlike the others in the queue, so the hook can tell when the dialogue has come to
    // "Press Any Key".
    t.terminal.keys({"x"});
    bool rosterShown = false;
    // Runs while the awaited key is still at the front of the queue. At that moment the swap must
    // already show: SUB 3 in position 1 and the neighbour in position 2 unmoved. The flag is set
    // inside the hook because the screen has changed again by the time editScores returns.
    t.terminal.onRead = [&] {
        if (!t.terminal.pending.empty() && t.terminal.pending.front() == "x") {
            rosterShown = textAt(p, 11, 30, 11) == " 1 .. SUB 3" &&
                          textAt(p, 12, 30, 16) == " 2 .. BOWLER 2-2" &&
                          textAt(p, 24, 33, 14) == "Press Any Key ";
        }
    };
    t.terminal.keys({key::ESCAPE});
    EXPECT_EQ(editScores(p), Place::mainMenu);
    EXPECT_TRUE(rosterShown);

    League expected = before;
    expectSwapped(before, expected, 1, 1, 3);
    EXPECT_EQ(differences(p.league, expected), "");
    // The two names are written out as well, as a check that does not go through expectSwapped.
    EXPECT_EQ(p.league.teams[1].bowlers[1].name, "SUB 3");
    EXPECT_EQ(p.league.subs[3].name, "BOWLER 2-1");
    EXPECT_EQ(t.terminal.bells, 0);
}

TEST_F(EditScoresTest, SwapInAMixedLeagueWithAKeepPeriodAsksTheQuestions) {
    // For these yes-or-no settings 2 is a yes. A mixed league brings the question about sex, and
    // the keep period, on and with games set, brings the one about averages.
    p.league.mixed = 2;
    p.league.keepAverageOn = 2;
    p.league.keepAverageGames = 9;
    // Taken again with the new settings, which are to be found unchanged after the swap.
    before = p.league;
    std::vector<std::string> prompts;
    // Questions are asked on row 24 and gone again by the end, so each is caught at the moment a
    // key is read.
    t.terminal.onRead = [&] { prompts.push_back(screenRow(p, 24)); };
    // The new bowler keeps 170, the old one, now a sub, 150; she is a woman.
    answer({"4", "3", "3", "1", "K", "170", "K", "150", "F"});
    // The x answers "Press Any Key" after the last question, and Escape then leaves the menu.
    t.terminal.keys({"x", key::ESCAPE});
    EXPECT_EQ(editScores(p), Place::mainMenu);

    League expected = before;
    // The swap comes first and the answers are laid over it: K stores 2 as the average's mode
    // along with the typed number, for the bowler and for the sub alike, and F stores 2 as the
    // sex.
    expectSwapped(before, expected, 2, 3, 1);
    expected.teams[2].bowlers[3].averageMode = 2;
    expected.teams[2].bowlers[3].average = 170;
    expected.subs[1].averageMode = 2;
    expected.subs[1].average = 150;
    expected.teams[2].bowlers[3].sex = 2;
    EXPECT_EQ(differences(p.league, expected), "");
    // Looks through the rows of all the keys, as one question may be on the screen for several of
    // them.
    auto asked = [&](const std::string& text) {
        for (const std::string& row : prompts)
            if (row.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(asked("Calculate/Keep average(C/K)"));
    EXPECT_TRUE(asked("Male or Female(M-F)"));
}

TEST_F(EditScoresTest, MixedLeagueAsksTheSexOfARenamedBowler) {
    p.league.mixed = 2;
    before = p.league;
    // The question about sex follows straight after the name. Its F ends the correction, so the
    // added Escape is read at the menu.
    runThenLeave({"2", "1", "1", "1", "ANNE", "F"});
    League expected = before;
    expected.teams[0].bowlers[1].name = "ANNE";
    expected.teams[0].bowlers[1].sex = 2;
    EXPECT_EQ(differences(p.league, expected), "");
    EXPECT_EQ(t.terminal.bells, 0);
}

TEST_F(EditScoresTest, AverageDuringTheKeepPeriodAsksCalculateOrKeep) {
    p.league.keepAverageOn = 2;
    p.league.keepAverageGames = 9;
    before = p.league;
    bool oldScoreShown = false;
    t.terminal.onRead = [&] {
        // Collected over all the keys with |=, because the words might have stood on an earlier
        // screen and been cleared since.
        oldScoreShown |= screenText(p).find("Old score") != std::string::npos;
    };
    // Two corrections in one run: bowler 2 of team 4 keeps 180, then sub 2 keeps 140. In both,
    // choice 5 leads to the K and not to a field for the new score.
    runThenLeave({"2", "4", "2", "2", "5", "K", "180", "3", "2", "2", "5", "K", "140"});
    EXPECT_FALSE(oldScoreShown);
    League expected = before;
    expected.teams[3].bowlers[2].averageMode = 2;
    expected.teams[3].bowlers[2].average = 180;
    expected.subs[2].average = 140;
    EXPECT_EQ(differences(p.league, expected), "");
}

TEST_F(EditScoresTest, OtherValuesDuringTheKeepPeriodAreTypedAsUsual) {
    p.league.keepAverageOn = 2;
    p.league.keepAverageGames = 9;
    before = p.league;
    // Choice 6, the number of games, takes its 4 directly. The keep period changes just the way
    // the average is asked for.
    runThenLeave({"2", "4", "2", "2", "6", "4"});
    League expected = before;
    expected.teams[3].bowlers[2].gamesBowled = 4;
    EXPECT_EQ(differences(p.league, expected), "");
}

// Escape at the questions asked after a correction goes back to the menu: the
// correction already made stays, the question's own field keeps its value.
struct QuestionEscapeCase {
    const char* what;
    // 2 turns a setting on and 1 turns it off, so each case chooses which questions can follow its
    // correction.
    int16_t mixed, keepAverageOn;
    std::vector<std::string> answers;
    // Takes the league twice because a swap is worked out from the untouched one and written into
    // the other.
    std::function<void(const League& before, League& expected)> change;
};

// After a swap the averages are asked before the sex: with both settings on, the new bowler's K
// and 150 are stored, Escape at the old bowler's question ends the round, and the sex is not
// asked. In the last case Escape comes after K but before a number, and the league stays as it
// was.
const QuestionEscapeCase QUESTION_ESCAPES[] = {
    {"sex of a renamed bowler",
     2,
     1,
     {"2", "2", "1", "1", "ROSE", ESC},
     [](const League&, League& l) { l.teams[1].bowlers[1].name = "ROSE"; }},
    {"sex after a swap",
     2,
     1,
     {"4", "1", "3", "2", ESC},
     [](const League& b, League& l) { expectSwapped(b, l, 0, 3, 2); }},
    {"average of the new bowler after a swap",
     1,
     2,
     {"4", "1", "3", "2", ESC},
     [](const League& b, League& l) { expectSwapped(b, l, 0, 3, 2); }},
    {"average of the old bowler after a swap",
     2,
     2,
     {"4", "1", "3", "2", "K", "150", ESC},
     [](const League& b, League& l) {
         // The swap is done by the time of the questions, so it stands, and the one question
         // answered adds its mode and average on top.
         expectSwapped(b, l, 0, 3, 2);
         l.teams[0].bowlers[3].averageMode = 2;
         l.teams[0].bowlers[3].average = 150;
     }},
    {"bowler's average during the keep period",
     1,
     2,
     {"2", "1", "1", "2", "5", ESC},
     [](const League&, League&) {}},
    {"sub's average during the keep period",
     1,
     2,
     {"3", "1", "2", "5", "K", ESC},
     [](const League&, League&) {}},
};

TEST_F(EditScoresTest, EscapeAtAQuestionAfterACorrectionGoesBackToTheMenu) {
    for (const QuestionEscapeCase& c : QUESTION_ESCAPES) {
        SCOPED_TRACE(c.what);
        fillFixtureLeague(p.league);
        p.league.mixed = c.mixed;
        p.league.keepAverageOn = c.keepAverageOn;
        // The keep period needs a number of games as well as the setting, so the 9 goes in just
        // where the setting is on.
        p.league.keepAverageGames = c.keepAverageOn == 2 ? 9 : 0;
        // Taken in each case in place of before, since the settings differ from case to case.
        League start = p.league;
        League expected = start;
        c.change(start, expected);
        rowThreeAtEachKey.clear();

        EXPECT_EQ(runThenLeave(c.answers), Place::mainMenu);
        EXPECT_TRUE(menuShownAtLastKey());
        EXPECT_EQ(differences(p.league, expected), "");
        EXPECT_TRUE(t.terminal.pending.empty());
    }
}

// Through the main menu: choice 5 works a hand-corrected average out again
// from the pins, Escape leaves it as typed until the next averages pass.
TEST_F(EditScoresTest, OnlyReturnToMainMenuWorksTheAveragesOutAgain) {
    struct Leave {
        const char* how;
        std::vector<std::string> keys;
        // What the bowler must have after the program has ended, once 180 has been typed as his
        // average.
        float average, handicap;
    };
    const Bowler& b = before.teams[0].bowlers[1];
    // The average is the pins divided by the games with the fraction dropped. The handicap is then
    // 80 per cent of what is missing to 200, cut off likewise: an average of 150 gives 50 * 0.8 =
    // 40.
    float calculated = std::trunc(b.totalPins / b.gamesBowled);
    const Leave leaves[] = {
        {"5....Return to main menu", {"5"}, calculated, std::trunc((200 - calculated) * 0.8f)},
        {"Escape", {ESC}, 180, b.handicap},
    };
    for (const Leave& leave : leaves) {
        SCOPED_TRACE(leave.how);
        // Undoes the case before. b refers to before and not to the program's league, so the
        // expected numbers do not move with it.
        p.league = before;
        // The first 4 is the main menu's choice that opens the corrections. The rest belongs to
        // the dialogue: a bowler, team 1, position 1, score, average, 180.
        answer({"4", "2", "1", "1", "2", "5", "180"});
        answer(leave.keys);
        // Typed at the main menu to end the program; without them runProgram would go on asking
        // and run out of keys.
        answer({"7", "y"});
        runProgram(p, Place::mainMenu);
        EXPECT_EQ(p.league.teams[0].bowlers[1].average, leave.average);
        // After Escape the handicap must still be the old one, although the average beside it now
        // says 180: typing an average does not work the handicap out.
        EXPECT_EQ(p.league.teams[0].bowlers[1].handicap, leave.handicap);
        EXPECT_TRUE(t.terminal.pending.empty());
    }
}

}  // namespace
}  // namespace tenpin::test
