// SPDX-License-Identifier: MIT
#include "scoring/substitutes.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::rawRow;
using test::screenRow;
using test::TestProgram;
using test::textAt;

// Two teams of four and a sub list of `subs` entries, SUB1, SUB2, ...
void buildLeague(Program& p, int subs) {
    League& league = p.league;
    league.lastTeam = 1;
    league.bowlersPerTeam = 4;
    league.keepAverageOn = 1;
    league.leagueKind = 1;
    league.handicapBase = 200;
    league.handicapFactor = 0.8;
    league.teams[0].name = "ALLEYCATS";
    league.teams[1].name = "STRIKERS";
    // Bowlers are numbered from 1, so the first name is a filler that the loop skips.
    const char* names[] = {"", "ANN", "BOB", "CAROL", "DAVE"};
    for (int b = 1; b <= 4; ++b) league.teams[0].bowlers[b].name = names[b];
    // Entry 0 is left alone, since it holds the line for a sub who is not listed. Entries above
    // `subs` keep what they had, so building a smaller league over a larger one lowers only the
    // counts.
    for (int s = 1; s <= subs; ++s) league.subs[s].name = "SUB" + std::to_string(s);
    league.subCount = float(subs);
    // The two counts start equal. Adding a sub during the week raises savedSubCount and leaves
    // subCount, which sets the length of the list shown.
    p.savedSubCount = float(subs);
}

// What the screen showed when a field began: the cursor and row 23.
struct Seen {
    int row, column;
    std::string row23;
};

// True when the key about to be read is the first of a field.
bool atFieldStart(const Program& p) {
    // An empty field is drawn as one block followed by shade, and the cursor waits on the block.
    // Cursor positions count from 1 and the cells from 0, hence the two subtractions.
    return p.model.cells[p.model.cursorRow - 1][p.model.cursorColumn - 1].ch == BLOCK_CHAR;
}

// Each test queues its keys, calls choose() and then looks at the league, the final screen and
// `seen`, which gained one entry for each field as its first key was read.
class Substitutes : public ::testing::Test {
   protected:
    void SetUp() override {
        buildLeague(p, 7);
        t.terminal.onRead = [this] {
            if (atFieldStart(p))
                seen.push_back({p.model.cursorRow, p.model.cursorColumn, screenRow(p, 23)});
        };
    }
    // The snapshot is taken just before the call, so what a test sets up beforehand is the state
    // an Escape would restore.
    void choose() { chosen = chooseSubstitutes(p, 0, takeSubSnapshot(p, 0)); }
    int bells() const { return t.terminal.bells; }

    TestProgram t;
    // Must stay declared after `t`: members are initialised in order and this refers into it.
    Program& p = t.p;
    std::vector<int> chosen;  // what the last choose() returned
    std::vector<Seen> seen;
};

// `first` is the entry the list starts with: 0 includes the line for a sub not listed, 1 leaves it
// out.
struct SubListCase {
    int subCount, first;
    int bottomBorderRow;
    std::string row4Left, row4Right, row7Left, row7Right;
};

// Entries go in pairs from row 4, the first of a pair at column 15 and the second at column 45.
// From entry 1, seven subs need rows 4 to 7 and the box closes on row 8. From entry 0, the eight
// entries fill the same rows, but the box closes on row 9 and row 8 stays blank.
TEST_F(Substitutes, SubListShowsTwoColumnsFromTheFirstEntry) {
    const SubListCase cases[] = {
        {7, 0, 9, " 0...Sub not listed ", " 1...SUB1", " 6...SUB6", " 7...SUB7"},
        {7, 1, 8, " 1...SUB1", " 2...SUB2", " 7...SUB7", ""},
        {8, 1, 8, " 1...SUB1", " 2...SUB2", " 7...SUB7", " 8...SUB8"},
    };
    for (const SubListCase& c : cases) {
        buildLeague(p, c.subCount);
        p.league.subs[0].name = "Sub not listed ";
        showSubList(p, c.first);
        SCOPED_TRACE(c.subCount * 10 + c.first);
        // rawRow is indexed from 0 while textAt counts columns from 1, so index 9 is column 10.
        EXPECT_EQ(uint8_t(rawRow(p, 1)[9]), 201);
        EXPECT_EQ(uint8_t(rawRow(p, 3)[9]), 204);  // separator
        EXPECT_EQ(uint8_t(rawRow(p, c.bottomBorderRow)[9]), 200);
        EXPECT_EQ(uint8_t(rawRow(p, c.bottomBorderRow)[68]), 188);
        EXPECT_EQ(textAt(p, 2, 32, 15), "S U B   L I S T");
        EXPECT_EQ(test::foreAt(p, 2, 32), 15);
        EXPECT_EQ(test::backAt(p, 2, 32), 4);
        EXPECT_EQ(textAt(p, 4, 15, int(c.row4Left.size())), c.row4Left);
        EXPECT_EQ(textAt(p, 4, 45, int(c.row4Right.size())), c.row4Right);
        EXPECT_EQ(textAt(p, 7, 15, int(c.row7Left.size())), c.row7Left);
        // Padded to ten characters, so that an odd last entry must have blanks beside it;
        // comparing with an empty text would prove nothing.
        EXPECT_EQ(textAt(p, 7, 45, 10), c.row7Right + std::string(10 - c.row7Right.size(), ' '));
        EXPECT_EQ(textAt(p, 8, 15, 5), c.bottomBorderRow == 8 ? "═════" : "     ");
    }
}

TEST_F(Substitutes, BowlersAndCountQuestion) {
    t.terminal.keys({key::ENTER});
    choose();
    EXPECT_EQ(textAt(p, 4, 36, 9), "ALLEYCATS");
    EXPECT_EQ(test::backAt(p, 4, 36), 4);
    EXPECT_EQ(uint8_t(rawRow(p, 5)[24]), 204);   // separator under the name
    EXPECT_EQ(uint8_t(rawRow(p, 10)[24]), 200);  // 4 bowlers: box rows 3 to 10
    EXPECT_EQ(textAt(p, 6, 38, 3), "ANN");
    EXPECT_EQ(textAt(p, 9, 38, 4), "DAVE");
    // A single field means that no sub number was asked after the empty answer.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].row23, "                 ║   How many subs? <ENTER> for no subs █░║");
    EXPECT_EQ(seen[0].column, 57);
    EXPECT_EQ(p.league.teams[0].subsThisWeek, 0);
    EXPECT_NE(screenRow(p, 2), "S U B   L I S T");
}

// `subsThisWeek` also tells how many sub numbers must follow the accepted count.
struct CountCase {
    std::vector<std::string> answers;  // each followed by Enter; the last one is taken
    int bells;
    float subsThisWeek;
};

// With four bowlers per team, 4 is the highest count taken. For ".5", "9", "" the first two ring
// once each and the empty answer is then taken as 0, giving two bells.
TEST_F(Substitutes, CountsOutsideZeroToBowlersPerTeamAreRefused) {
    const CountCase cases[] = {
        {{""}, 0, 0},        {{"0"}, 0, 0},           {{"5", ""}, 1, 0},
        {{"-1", "0"}, 1, 0}, {{".5", "9", ""}, 2, 0}, {{"4"}, 0, 4},
    };
    for (const CountCase& c : cases) {
        TestProgram fresh;
        buildLeague(fresh.p, 7);
        for (const std::string& answer : c.answers) fresh.terminal.line(answer);
        // An accepted count is followed by that many number questions; these answers pick entries
        // 1, 2 and so on, so that the call can finish.
        for (int k = 1; k <= int(c.subsThisWeek); ++k) fresh.terminal.line(std::to_string(k));
        chooseSubstitutes(fresh.p, 0, takeSubSnapshot(fresh.p, 0));
        SCOPED_TRACE(c.answers.front());
        EXPECT_EQ(fresh.terminal.bells, c.bells);
        EXPECT_EQ(fresh.p.league.teams[0].subsThisWeek, c.subsThisWeek);
        // Nothing may be left over: an answer still queued would mean that a question was not
        // asked.
        EXPECT_TRUE(fresh.terminal.pending.empty());
    }
}

// The result holds entry numbers in the order they were typed. Picking listed subs adds nothing,
// so savedSubCount stays at 7.
TEST_F(Substitutes, SubsChosenByNumber) {
    t.terminal.line("2");
    t.terminal.line("3");
    t.terminal.line("7");
    choose();
    EXPECT_EQ(chosen.at(0), 3);
    EXPECT_EQ(chosen.at(1), 7);
    EXPECT_EQ(p.savedSubCount, 7);
    EXPECT_EQ(p.league.subs[0].name, "Sub not listed ");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].row23, std::string(27, ' ') + "║ Input sub # 1 's number█░║");
    EXPECT_EQ(seen[2].row23, std::string(27, ' ') + "║ Input sub # 2 's number█░║");
    EXPECT_EQ(seen[2].column, 53);
    EXPECT_EQ(textAt(p, 4, 15, 20), " 0...Sub not listed ");
}

TEST_F(Substitutes, NumbersNeitherListedNorAddedThisWeekAreRefused) {
    // Entry 8 was added by an earlier sheet of this week: it is not listed but may be typed.
    p.league.subs[8].name = "EARLIER";
    p.savedSubCount = 8;
    // The limit is savedSubCount, now 8, so 9 is the first number too high. A negative number or a
    // fraction is refused too, and "-123" checks that the longest answer is wiped before the
    // question returns.
    const std::string refused[] = {"9", "-2", ".5", "31", "-123"};
    t.terminal.line("1");
    for (const std::string& number : refused) t.terminal.line(number);
    t.terminal.line("8");
    choose();
    EXPECT_EQ(bells(), 5);
    // Each time asked again in a clean box: nothing of "-123" beside it.
    ASSERT_EQ(seen.size(), 7u);
    for (size_t k = 1; k < seen.size(); ++k)
        EXPECT_EQ(seen[k].row23, std::string(27, ' ') + "║ Input sub # 1 's number█░║") << k;
    EXPECT_EQ(chosen.at(0), 8);
    EXPECT_EQ(p.savedSubCount, 8);
    EXPECT_EQ(p.league.subCount, 7);
}

// The new sub takes the entry after savedSubCount, here 8, and the typed name is stored in
// capitals. Only savedSubCount grows, so the sub can be picked by number this week without being
// on the list.
TEST_F(Substitutes, ZeroOrEmptyAddsANewSubInCapitals) {
    for (const char* answer : {"0", ""}) {
        TestProgram fresh;
        buildLeague(fresh.p, 7);
        std::vector<Seen> shown;
        Program& q = fresh.p;
        fresh.terminal.onRead = [&] {
            // The member called row23 holds row 24 in this test, because the Escape hint stands
            // there.
            if (atFieldStart(q))
                shown.push_back({q.model.cursorRow, q.model.cursorColumn, screenRow(q, 24)});
        };
        fresh.terminal.line("1");
        fresh.terminal.line(answer);
        fresh.terminal.line("jones");
        const std::vector<int> subs = chooseSubstitutes(q, 0, takeSubSnapshot(q, 0));
        EXPECT_EQ(q.league.subs[8].name, "JONES");
        EXPECT_EQ(subs, std::vector<int>{8});
        EXPECT_EQ(q.savedSubCount, 8);
        EXPECT_EQ(q.league.subCount, 7);
        // The three fields are the count, the number and the name.
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[2].row, 18);  // row 10 + 8
        EXPECT_EQ(shown[2].column, 40);
        EXPECT_EQ(textAt(q, 18, 20, 20), "Input new subs name ");
        EXPECT_EQ(test::backAt(q, 18, 20), 4);
        EXPECT_EQ(shown[2].row23,
                  std::string(19, ' ') + "║  Press ESC to restart this function  ║");
    }
}

// Where each prompt and its field stand, in which colours (the user's are 14 on 2).
TEST_F(Substitutes, PromptsHighlightedTheirFieldsInTheUsersColours) {
    p.league.foreColour = 14;
    p.league.backColour = 2;
    struct Colours {
        int fore, back;
    };
    std::vector<std::vector<Colours>> atFields;  // per field: prompt, field, extra
    t.terminal.onRead = [this, &atFields] {
        if (!atFieldStart(p)) return;
        const int row = p.model.cursorRow, column = p.model.cursorColumn;
        // Two columns left of the cursor lies the prompt's text, and one column right lies the
        // field's shade. The block under the cursor is not sampled.
        std::vector<Colours> seenHere = {
            {test::foreAt(p, row, column - 2), test::backAt(p, row, column - 2)},
            {test::foreAt(p, row, column + 1), test::backAt(p, row, column + 1)}};
        // Only the count question has its field at row 23, column 57; the name of the team and the
        // first bowler are looked at then.
        if (row == 23 && column == 57)  // the count: the team's name and a bowler's
            seenHere.insert(seenHere.end(), {{test::foreAt(p, 4, 36), test::backAt(p, 4, 36)},
                                             {test::foreAt(p, 6, 38), test::backAt(p, 6, 38)}});
        if (textAt(p, row, 20, 20) == "Input new subs name ")
            seenHere.push_back({test::foreAt(p, 24, 23), test::backAt(p, 24, 23)});
        atFields.push_back(seenHere);
    };
    t.terminal.line("1");
    t.terminal.line("0");
    t.terminal.line("kim");
    choose();
    ASSERT_EQ(atFields.size(), 3u);
    const std::vector<std::vector<std::pair<int, int>>> want = {
        {{15, 4}, {14, 2}, {15, 4}, {14, 2}},  // "How many subs?", field, name, bowler
        {{15, 4}, {14, 2}},                    // "Input sub # 1 's number", field
        {{15, 4}, {14, 2}, {15, 4}},           // "Input new subs name ", field, "Press ESC ..."
    };
    for (size_t f = 0; f < want.size(); ++f) {
        // The sizes must match before the loop below indexes both lists.
        ASSERT_EQ(atFields[f].size(), want[f].size()) << f;
        for (size_t k = 0; k < want[f].size(); ++k) {
            EXPECT_EQ(atFields[f][k].fore, want[f][k].first) << f << " " << k;
            EXPECT_EQ(atFields[f][k].back, want[f][k].second) << f << " " << k;
        }
    }
}

TEST_F(Substitutes, EmptyListGoesStraightToNewSubs) {
    // SetUp already built seven subs. Their names remain in the array, but with both counts at 0
    // they are neither listed nor accepted.
    buildLeague(p, 0);
    t.terminal.line("2");
    t.terminal.line("ann");
    t.terminal.line("bob");
    choose();
    // The count and two names: with nothing to pick from, the number question is left out. The
    // prompts stand on rows 11 and 12, that is 10 plus entry 1 and 2.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].row, 11);
    EXPECT_EQ(seen[2].row, 12);
    EXPECT_EQ(p.league.subs[1].name, "ANN");
    EXPECT_EQ(p.league.subs[2].name, "BOB");
    EXPECT_EQ(chosen.at(0), 1);
    EXPECT_EQ(chosen.at(1), 2);
    EXPECT_EQ(p.savedSubCount, 2);
    EXPECT_EQ(p.league.subCount, 0);
}

// Row 10 + n down to the screen's last row, over the foot box too; below the
// screen, the row above the foot box.
TEST_F(Substitutes, NewSubPromptStandsOnRowTenPlusItsNumber) {
    // The new entry is savedBefore + 1. With 14 saved it is entry 15 and row 25, the last one.
    // With 15 saved it would be row 26, so the prompt falls back to row 22 and stays there for
    // later entries.
    const struct {
        int savedBefore, row;
    } cases[] = {{0, 11},  {10, 21}, {11, 22}, {12, 23}, {13, 24},
                 {14, 25}, {15, 22}, {20, 22}, {29, 22}};
    for (const auto& c : cases) {
        TestProgram fresh;
        buildLeague(fresh.p, c.savedBefore);
        int promptRow = 0;
        fresh.terminal.onRead = [&] {
            // The prompt is recognised by its label on the cursor's row, since the row itself is
            // what the test is after.
            if (textAt(fresh.p, fresh.p.model.cursorRow, 20, 20) == "Input new subs name ")
                promptRow = fresh.p.model.cursorRow;
        };
        fresh.terminal.line("1");
        // An empty list asks no number, so a queued "0" would be read as part of the name.
        if (c.savedBefore > 0) fresh.terminal.line("0");
        fresh.terminal.line("new");
        chooseSubstitutes(fresh.p, 0, takeSubSnapshot(fresh.p, 0));
        EXPECT_EQ(promptRow, c.row) << c.savedBefore;
        EXPECT_EQ(fresh.p.league.subs[c.savedBefore + 1].name, "NEW");
    }
}

// The array of subs ends at entry 30. Answering 0 then rings and asks for a number again instead
// of a name, and entry 30 is not overwritten.
TEST_F(Substitutes, AThirtyFirstSubIsRefused) {
    buildLeague(p, 30);
    t.terminal.line("1");
    t.terminal.line("0");
    t.terminal.line("12");
    choose();
    EXPECT_EQ(bells(), 1);
    EXPECT_EQ(chosen.at(0), 12);
    EXPECT_EQ(p.savedSubCount, 30);
    EXPECT_EQ(p.league.subs[30].name, "SUB30");
}

TEST_F(Substitutes, AFullWeekListWithNoListedSubsAsksForANumber) {
    // Thirty subs were added this week to a league that had none.
    buildLeague(p, 30);
    p.league.subCount = 0;
    t.terminal.line("1");
    t.terminal.line("30");
    choose();
    // No typed answer is wrong here. The empty list leads straight to adding a sub, which rings
    // because no entry is free, and only then is a number asked. Entry 30 is accepted although
    // nothing is listed.
    EXPECT_EQ(bells(), 1);
    EXPECT_EQ(chosen.at(0), 30);
    EXPECT_EQ(p.savedSubCount, 30);
}

TEST_F(Substitutes, NewSubStartsWithAnEmptyRecord) {
    // Entry 8 lies just past the seven saved subs, so it is the next to be handed out, with these
    // old figures still in it.
    Sub& dropped = p.league.subs[8];
    dropped.name = "DROPPED";
    dropped.average = 180;
    dropped.gamesBowled = 3;
    dropped.totalPins = 540;
    dropped.averageMode = 2;
    dropped.handicap = 16;
    t.terminal.line("1");
    t.terminal.line("0");
    t.terminal.line("Kim");
    choose();
    const Sub& sub = p.league.subs[8];
    EXPECT_EQ(sub.name, "KIM");
    EXPECT_EQ(sub.average, 0);
    EXPECT_EQ(sub.gamesBowled, 0);
    EXPECT_EQ(sub.totalPins, 0);
    EXPECT_EQ(sub.averageMode, 0);
    EXPECT_EQ(sub.handicap, 0);
}

struct RestartCase {
    const char* name;
    std::vector<std::string> keys;  // the abandoned attempt, up to its Escape
};

// In the last two cases the sub "aa" has been added as entry 8 before Escape, so savedSubCount has
// to come back from 8 to 7.
TEST_F(Substitutes, EscapeRestartsAndDropsTheAddedSubs) {
    const std::string& E = key::ENTER;
    const RestartCase cases[] = {
        {"at the count", {"2", key::ESCAPE}},
        {"at a sub number", {"2", E, "0", E, "a", "a", E, "7", key::ESCAPE}},
        {"at a new name", {"2", E, "0", E, "a", "a", E, "0", E, "b", key::ESCAPE}},
    };
    for (const RestartCase& c : cases) {
        TestProgram fresh;
        buildLeague(fresh.p, 7);
        Program& q = fresh.p;
        // Not 0, so that the final 0 can only come from the second attempt's answer.
        q.league.teams[0].subsThisWeek = 1;  // last week's count
        const SubSnapshot snapshot = takeSubSnapshot(q, 0);
        for (const std::string& k : c.keys) fresh.terminal.pending.push_back(k);
        fresh.terminal.keys({key::ENTER});  // the second attempt: no subs
        int countQuestions = 0;
        fresh.terminal.onRead = [&] {
            // The cursor stands at column 57 only for the field's first key, so typing an answer
            // does not count the question twice.
            if (q.model.cursorRow == 23 && q.model.cursorColumn == 57 &&
                screenRow(q, 23).find("How many subs?") != std::string::npos)
                ++countQuestions;
        };
        chooseSubstitutes(q, 0, snapshot);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countQuestions, 2);
        EXPECT_EQ(q.savedSubCount, 7);
        EXPECT_EQ(q.league.subCount, 7);
        EXPECT_EQ(q.league.teams[0].subsThisWeek, 0);
        EXPECT_EQ(fresh.terminal.bells, 0);
        EXPECT_TRUE(fresh.terminal.pending.empty());
    }
}

TEST_F(Substitutes, RestartingTheSheetReusesTheEntryOfADroppedSub) {
    // Taken once and used for both calls. A second snapshot after the first call would hold
    // savedSubCount 8, and the restart would then add entry 9.
    const SubSnapshot opened = takeSubSnapshot(p, 0);
    t.terminal.keys({"1", key::ENTER, "0", key::ENTER});
    t.terminal.line("first");
    chooseSubstitutes(p, 0, opened);
    ASSERT_EQ(p.savedSubCount, 8);
    // Choice 1 of the sheet's correction menu starts again from the same snapshot.
    t.terminal.keys({"1", key::ENTER, "0", key::ENTER});
    t.terminal.line("second");
    chosen = chooseSubstitutes(p, 0, opened);
    EXPECT_EQ(p.savedSubCount, 8);
    EXPECT_EQ(p.league.subs[8].name, "SECOND");
    EXPECT_EQ(chosen.at(0), 8);
}

TEST_F(Substitutes, KeptAverageGivesAnUnclampedHandicapForTheSheet) {
    // With a keep period set, adding a sub goes on to ask whether to calculate or keep the
    // average. "K" sets averageMode 2 and asks for the figure.
    p.league.keepAverageOn = 2;
    p.league.keepAverageGames = 9;
    t.terminal.line("1");
    t.terminal.line("0");
    t.terminal.line("lee");
    t.terminal.line("K");
    t.terminal.line("210");
    choose();
    const Sub& sub = p.league.subs[8];
    EXPECT_EQ(sub.name, "LEE");
    EXPECT_EQ(sub.averageMode, 2);
    EXPECT_EQ(sub.average, 210);
    // (200 - 210) * 0.8 = -8: an average above the base gives a negative handicap, which is stored
    // as it is and not raised to 0.
    EXPECT_EQ(sub.handicap, -8);
}

}  // namespace
}  // namespace tenpin
