// SPDX-License-Identifier: MIT
#include "corrections/high_game_edit.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "corrections/fixture.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// Stands for the Escape key in a list of answers; answer() turns it into the key press, while
// other texts are entered as lines.
const std::string ESC = "<ESC>";

// Pads a name with dots to the table's 25 columns: "HIGH 19" gets 18 of them. The name must not be
// longer than 25, because the unsigned subtraction would wrap to a huge count.
std::string dotted(const std::string& name) {
    return name + std::string(25 - name.size(), '.');
}

// Each test queues its answers first and then calls changeHighGames, either through showTable to
// look at the screen where the answers ran out, or directly with a closing Escape to look at the
// league it leaves.
class HighGameEditTest : public ::testing::Test {
   protected:
    void SetUp() override {
        fillFixtureLeague(p.league);
        // Starts as saved, so that finding it changed afterwards proves the call did it.
        p.saveState = SaveState::saved;
    }

    // Only queues the input; nothing is read until changeHighGames runs. An empty answer is an
    // empty line, which keeps the old name or score.
    void answer(const std::vector<std::string>& answers) {
        for (const std::string& a : answers) {
            if (a == ESC) {
                t.terminal.keys({key::ESCAPE});
            } else {
                t.terminal.line(a);
            }
        }
    }

    // Draws the table and stops at its question.
    void showTable() { EXPECT_THROW(changeHighGames(p), OutOfKeys); }

    TestProgram t;
    Program& p = t.p;
};

TEST_F(HighGameEditTest, TableOfAnUnmixedLeague) {
    // Twenty letters leave five dots of the 25 columns.
    p.league.highGames[1].highGameName = "ABCDEFGHIJKLMNOPQRST";
    p.league.highGames[2].highGameName = "";
    // The same score on both sides of the table: the left score has four columns and shows 1000
    // plainly, the right one has three and shows "%1000".
    p.league.highGames[20].highGameScore = 1000;
    p.league.highGames[3].highGameScore = 1000;
    p.league.highGames[4].highGameScore = -5;
    showTable();
    EXPECT_EQ(p.saveState, SaveState::changed);

    EXPECT_EQ(textAt(p, 1, 1, 1), "╔");
    EXPECT_EQ(textAt(p, 1, 78, 1), "╗");
    EXPECT_EQ(textAt(p, 3, 1, 1), "╠");
    EXPECT_EQ(textAt(p, 3, 78, 1), "╣");
    EXPECT_EQ(textAt(p, 2, 28, 23), "Change Hi Games Options");
    EXPECT_EQ(foreAt(p, 2, 28), HIGHLIGHT_FORE);
    EXPECT_EQ(backAt(p, 2, 28), HIGHLIGHT_BACK);

    // Entries 1 to 18 run down the left half from row 4, so entry n is on row n + 3; entry 19
    // starts the right half on row 4 again.
    EXPECT_EQ(screenRow(p, 4),
              "║   1  ABCDEFGHIJKLMNOPQRST..... 299    19 " + dotted("HIGH 19") + " 281     ║");
    // An empty name gets no dots: two blanks and the 25 name columns make the 27 spaces.
    EXPECT_EQ(textAt(p, 5, 3, 34), "  2" + std::string(27, ' ') + " 298");
    EXPECT_EQ(textAt(p, 5, 40, 35), " 20 " + dotted("HIGH 20") + " %1000");
    EXPECT_EQ(textAt(p, 6, 33, 4), "1000");
    EXPECT_EQ(textAt(p, 7, 33, 4), "  -5");
    EXPECT_EQ(foreAt(p, 4, 8), p.league.foreColour);
    EXPECT_EQ(backAt(p, 4, 8), p.league.backColour);
    EXPECT_EQ(textAt(p, 9, 40, 33), " 24 " + dotted("HIGH 24") + " 276");
    // Rows 10 to 21 hold entries 7 to 18 on the left. The right half is blank there, since an
    // unmixed league ends at entry 24 on row 9.
    for (int row = 10; row <= 21; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(textAt(p, row, 3, 3),
                  std::string(row - 3 < 10 ? "  " : " ") + std::to_string(row - 3));
        EXPECT_EQ(textAt(p, row, 38, 40), std::string(40, ' '));
    }
    EXPECT_EQ(textAt(p, 24, 32, 17), "Number to change ");
    EXPECT_EQ(textAt(p, 24, 49, 1), "█");
}

TEST_F(HighGameEditTest, TableOfAMixedLeagueShowsTheThirdGroup) {
    p.league.mixed = 2;
    p.league.highGames[36].highGameScore = 1000;
    showTable();
    // Right-half entries are on row n - 15, so the third group, 25 to 36, fills rows 10 to 21.
    EXPECT_EQ(textAt(p, 10, 40, 33), " 25 " + dotted("HIGH 25") + " 275");
    EXPECT_EQ(textAt(p, 21, 40, 35), " 36 " + dotted("HIGH 36") + " %1000");
}

// A name from a league file may be longer than the 20 a user types: it is cut
// at its 25 columns, so that the score beside it stays readable; the widest
// scores take the "%" form without running into the next column.
TEST_F(HighGameEditTest, WidestNamesAndScoresKeepTheirColumns) {
    struct Widest {
        int entry;
        std::string name;
        int16_t score;
        int row, column;
        std::string shown;  // from the entry's number on
    };
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCD";
    // Names of 24, 25 and 26 letters lie on both sides of the cut: one dot, no dot, one letter
    // lost. The scores are the two ends of the 16-bit range and ones that fit.
    const Widest cases[] = {
        {1, letters.substr(0, 24), 300, 4, 3, "  1  " + letters.substr(0, 24) + ". 300"},
        {2, letters.substr(0, 25), 32767, 5, 3, "  2  " + letters.substr(0, 25) + "%32767"},
        {3, letters.substr(0, 26), -32768, 6, 3, "  3  " + letters.substr(0, 25) + "%-32768"},
        {19, letters, 32767, 4, 40, " 19 " + letters.substr(0, 25) + " %32767"},
        {20, letters.substr(0, 25), -32768, 5, 40, " 20 " + letters.substr(0, 25) + " %-32768"},
        {36, letters, 999, 21, 40, " 36 " + letters.substr(0, 25) + " 999"},
    };
    p.league.mixed = 2;
    // Replaces name and score together, after mixed is set to 2 so that entry 36 is shown.
    for (const Widest& c : cases) p.league.highGames[c.entry] = {c.name, c.score};
    showTable();
    for (const Widest& c : cases) {
        SCOPED_TRACE(c.entry);
        // The length in bytes serves as the number of columns only because these texts are plain
        // ASCII.
        EXPECT_EQ(textAt(p, c.row, c.column, int(c.shown.size())), c.shown);
    }
    // The left half's widest score ends before the right half's number.
    EXPECT_EQ(textAt(p, 6, 40, 4), " 21 ");
    // The widest right-hand score, "%-32768", ends in column 76, which leaves one blank before the
    // border.
    EXPECT_EQ(textAt(p, 5, 77, 2), " ║");
}

TEST_F(HighGameEditTest, NameAndScoreScreens) {
    p.league.highGames[4].highGameScore = -5;
    // Choosing an entry without answering further stops at the name question.
    answer({"5"});
    showTable();
    EXPECT_EQ(textAt(p, 12, 28, 1), "╔");
    EXPECT_EQ(textAt(p, 14, 28, 1), "╚");
    // The centred texts start at column 40 less half their length, rounded down: "HIGH 5" has 6
    // characters and starts at 37, "New Score" has 9 and starts at 36.
    EXPECT_EQ(textAt(p, 13, 37, 6), "HIGH 5");
    EXPECT_EQ(textAt(p, 16, 36, 8), "New Name");
    EXPECT_EQ(textAt(p, 15, 35, 1), "╔");
    EXPECT_EQ(textAt(p, 24, 28, 24), "<ENTER> To Keep Old Name");
    EXPECT_EQ(textAt(p, 18, 30, 1), "█");
    // Built in a loop because the shade character takes several bytes in UTF-8 and cannot be
    // repeated as a single char. With the cursor block before it the field is 20 columns wide.
    std::string shade;
    for (int i = 0; i < 19; ++i) shade += "░";
    EXPECT_EQ(textAt(p, 18, 31, 19), shade);
    // Only the prompt box's texts are highlighted.
    EXPECT_EQ(foreAt(p, 24, 28), HIGHLIGHT_FORE);
    EXPECT_EQ(backAt(p, 24, 28), HIGHLIGHT_BACK);
    for (auto [row, column] : {std::pair{13, 37}, {16, 36}, {15, 35}})
        EXPECT_EQ(backAt(p, row, column), p.league.backColour) << row << "," << column;

    // The empty name keeps the old one and moves on to the score question. showTable starts
    // changeHighGames afresh, so the entry is chosen again.
    answer({"5", ""});
    showTable();
    // The old score is 300 - 5. A positive number has a blank in the place of its sign, so it is
    // four characters wide, while -5 below is two.
    EXPECT_EQ(textAt(p, 13, 38, 4), " 295");
    EXPECT_EQ(textAt(p, 16, 36, 9), "New Score");
    EXPECT_EQ(textAt(p, 15, 33, 1), "╔");
    EXPECT_EQ(textAt(p, 24, 28, 25), "<ENTER> To Keep Old Score");
    EXPECT_EQ(textAt(p, 18, 38, 1), "█");
    EXPECT_EQ(backAt(p, 13, 39), p.league.backColour);
    EXPECT_EQ(backAt(p, 16, 36), p.league.backColour);

    answer({"4", ""});
    showTable();
    EXPECT_EQ(textAt(p, 13, 39, 2), "-5");
}

// Answers after the table's question and what they must leave in the table.
struct EntryCase {
    const char* what;
    int mixed;
    std::vector<std::string> answers;
    int bells;
    std::function<void(League&)> change;
};

void noChange(League&) {}

// 12.5 must give 12 and 13.5 must give 14: together they pin rounding halves to even, as rounding
// up would give 13 for the first and cutting off would give 13 for the second. A refused answer
// costs one bell and the same question is asked again, so 32768 and 99999 ring twice before 300 is
// taken.
const EntryCase ENTRY_CASES[] = {
    {"name and score",
     1,
     {"5", "JONES", "250"},
     0,
     [](League& l) {
         l.highGames[5] = {"JONES", 250};
     }},
    {"enter on both keeps both", 1, {"5", "", ""}, 0, noChange},
    {"a score of 0 keeps the old score", 1, {"5", "", "0"}, 0, noChange},
    {"escape at the name", 1, {"7", ESC}, 0, noChange},
    {"escape at the score keeps the new name",
     1,
     {"7", "SMITH", ESC},
     0,
     [](League& l) { l.highGames[7].highGameName = "SMITH"; }},
    {"half down to even",
     1,
     {"3", "", "12.5"},
     0,
     [](League& l) { l.highGames[3].highGameScore = 12; }},
    {"half up to even",
     1,
     {"24", "", "13.5"},
     0,
     [](League& l) { l.highGames[24].highGameScore = 14; }},
    {"negative score", 1, {"1", "", "-5"}, 0, [](League& l) { l.highGames[1].highGameScore = -5; }},
    {"beyond 16 bits rings and asks again",
     1,
     {"6", "", "32768", "99999", "300"},
     2,
     [](League& l) { l.highGames[6].highGameScore = 300; }},
    {"largest score",
     1,
     {"6", "", "32767"},
     0,
     [](League& l) { l.highGames[6].highGameScore = 32767; }},
    {"entry past 24 rings in an unmixed league", 1, {"25", "0", "", "a"}, 4, noChange},
    {"entries 25 to 36 in a mixed league",
     2,
     {"36", "ANNE", "212"},
     0,
     [](League& l) {
         l.highGames[36] = {"ANNE", 212};
     }},
    {"entry past 36 rings in a mixed league", 2, {"37", "-1"}, 2, noChange},
    {"entry 0.6 rings, it is not entry 1",
     1,
     {".6", "3", "AL", "250"},
     1,
     [](League& l) {
         // Had .6 been rounded to entry 1, the next answer, "3", would have become that entry's
         // name instead of the new choice.
         l.highGames[3] = {"AL", 250};
     }},
    {"two changes in a row",
     1,
     {"2", "AL", "", "2", "", "199"},
     0,
     [](League& l) {
         // The second round's empty name keeps AL from the first, and its score replaces the 298
         // that the first round kept.
         l.highGames[2] = {"AL", 199};
     }},
};

TEST_F(HighGameEditTest, EachAnswerChangesOnlyItsEntry) {
    for (const EntryCase& c : ENTRY_CASES) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case. The fill sets mixed back to 1, so the case's own value has to
        // follow it.
        fillFixtureLeague(p.league);
        p.league.mixed = int16_t(c.mixed);
        p.saveState = SaveState::saved;
        t.terminal.bells = 0;
        // Copied once mixed is set, so that only the effect of the answers can differ.
        League expected = p.league;
        c.change(expected);
        bool tableAtLastKey = false;
        // Each read overwrites the flag, so after the run it tells whether the table was on screen
        // at the last key, the closing Escape.
        t.terminal.onRead = [&] {
            tableAtLastKey = screenRow(p, 2).find("Change Hi Games Options") != std::string::npos;
        };

        answer(c.answers);
        t.terminal.keys({key::ESCAPE});
        EXPECT_EQ(changeHighGames(p), Place::mainMenu);
        EXPECT_TRUE(tableAtLastKey);
        EXPECT_EQ(differences(p.league, expected), "");
        EXPECT_EQ(t.terminal.bells, c.bells);
        EXPECT_EQ(p.saveState, SaveState::changed);
        // A key left over would mean that an earlier answer, such as Escape at the name question,
        // had left the whole screen instead of returning to the table.
        EXPECT_TRUE(t.terminal.pending.empty());
    }
}

TEST_F(HighGameEditTest, EscapeAtOnceStillMarksTheLeagueChanged) {
    t.terminal.keys({key::ESCAPE});
    // Opening the table is enough to mark the league changed, even when no entry is chosen.
    EXPECT_EQ(changeHighGames(p), Place::mainMenu);
    EXPECT_EQ(p.saveState, SaveState::changed);
}

TEST_F(HighGameEditTest, TheTableIsDrawnAgainWithTheChange) {
    // The same call goes back to the table after the score and stops there, so the row comes from
    // the redraw and not from a new start.
    answer({"19", "BIG ED", "301"});
    showTable();
    EXPECT_EQ(textAt(p, 4, 40, 33), " 19 " + dotted("BIG ED") + " 301");
}

}  // namespace
}  // namespace tenpin::test
