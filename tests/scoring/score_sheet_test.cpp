// SPDX-License-Identifier: MIT
#include "scoring/score_sheet.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::rawRow;
using test::screenRow;
using test::TestProgram;
using test::textAt;

// These go into leagueKind as a float. The tests use kind 1 for a handicap cell at the left of a
// first game and three total lines, and kind 2 for one total line and a Left key that leaves the
// first game for the row above.
constexpr int HANDICAP_LEAGUE = 1;
constexpr int SCRATCH_LEAGUE = 2;

// Team 0 on lane 0 with `bowlers` regulars named B1, B2, ..., none with a
// handicap or an average; a sub list of three.
void buildLeague(Program& p, int kind, int bowlers = 4) {
    League& league = p.league;
    // Team indices run from 0, so a last team of 1 means two teams. Bowlers and subs are filled
    // from index 1.
    league.lastTeam = 1;
    league.bowlersPerTeam = int16_t(bowlers);
    league.leagueKind = float(kind);
    league.keepAverageOn = 1;
    // With base 200 and factor 0.8, an average of 150 goes with (200 - 150) * 0.8 = 40, 180 with
    // 16 and 160 with 32. The tests set handicaps by hand, and the worked sheet's figures follow
    // this rule.
    league.handicapBase = 200;
    league.handicapFactor = 0.8;
    league.teams[0].name = "ALLEYCATS";
    league.teams[1].name = "STRIKERS";
    for (int b = 1; b <= bowlers; ++b) league.teams[0].bowlers[b].name = "B" + std::to_string(b);
    for (int s = 1; s <= 3; ++s) league.subs[s].name = "SUB" + std::to_string(s);
    league.subCount = 3;
    // Both counts start equal. A new sub typed on a sheet raises savedSubCount while subCount
    // stays, which the two-sheet week test relies on (4 against 3).
    p.savedSubCount = 3;
}

// Where each field began, as "row,column", or "totals" for the question.
std::vector<std::string>* recordFields(TestProgram& t, std::vector<std::string>& where) {
    Program& p = t.p;
    // The hook takes the place of any earlier one and holds references, so the caller's vector
    // must live as long as the terminal reads. The cursor counts from 1 and the cell array from 0,
    // hence the two subtractions. A read is recorded as a field when the cursor stands on a
    // BLOCK_CHAR cell; a read that finds neither that nor the question adds nothing.
    t.terminal.onRead = [&p, &where] {
        const ScreenCells& m = p.model;
        if (m.cells[m.cursorRow - 1][m.cursorColumn - 1].ch == BLOCK_CHAR)
            where.push_back(std::to_string(m.cursorRow) + "," + std::to_string(m.cursorColumn));
        else if (screenRow(p, 23).find("Is this correct (Y/n)?") != std::string::npos)
            where.push_back("totals");
    };
    return &where;
}

// The enumerators double as indices into FIELD_COLUMN and as the number of Right presses from the
// handicap cell, so their order matters. Where an array holds games alone, the index is the cell
// minus 1.
enum Cell { H, G1, G2, G3 };
// Cursor columns, counted from 1. The four-character value of a cell is printed one column further
// left: the first game is edited at 35 and shown in 34 to 37.
const int FIELD_COLUMN[] = {25, 35, 45, 55};

// An inner row of the sheet's frame with nothing in it.
const std::string EMPTY_FRAME_ROW = "║" + std::string(76, ' ') + "║";

// A total line from column 24: four-character values at columns 24, 34, 44, 54 and 65.
std::string totalLine(const std::string& h, const std::string& g1, const std::string& g2,
                      const std::string& g3, const std::string& series) {
    // With four-character parts the line is 5 * 4 + 3 * 6 + 7 = 45 characters, columns 24 to 68,
    // which is why the tests read 45 from column 24. A wider series just makes the line longer,
    // but a wider earlier part would shift what follows it.
    return h + std::string(6, ' ') + g1 + std::string(6, ' ') + g2 + std::string(6, ' ') + g3 +
           std::string(7, ' ') + series;
}

std::string at(int row, int cell) {
    // Row 1 of the sheet is screen row 7, so at(2, G1) gives "8,35".
    return std::to_string(row + 6) + "," + std::to_string(FIELD_COLUMN[cell]);
}

// One key press in one cell of a four-row sheet, with the cell it should lead to.
struct MoveCase {
    int kind;
    int row, cell;
    std::string key;
    int toRow, toCell;  // toRow 0: the sheet is totalled
};

// This must stay above MOVES: the table copies the string, and within one source file such objects
// are initialized in the order of their definitions.
const std::string F1 = key::special(59);

// Up and Down stop at the first and last row, and Left stays put in the handicap cell. Left in the
// first game goes to the handicap in a handicap league, but to the third game of the row above in
// a scratch league, where row 1 has no row above and goes to its own third game. F1 acts like
// Right and Enter. Moving on from the last cell of row 4 totals the sheet, as Escape does
// anywhere.
const MoveCase MOVES[] = {
    {HANDICAP_LEAGUE, 2, H, key::UP, 1, H},      {HANDICAP_LEAGUE, 1, H, key::UP, 1, H},
    {HANDICAP_LEAGUE, 1, H, key::DOWN, 2, H},    {HANDICAP_LEAGUE, 4, H, key::DOWN, 4, H},
    {HANDICAP_LEAGUE, 3, H, key::LEFT, 3, H},    {HANDICAP_LEAGUE, 3, H, key::RIGHT, 3, G1},
    {HANDICAP_LEAGUE, 3, H, key::ENTER, 3, G1},  {HANDICAP_LEAGUE, 2, H, key::ESCAPE, 0, H},
    {HANDICAP_LEAGUE, 2, G1, key::UP, 1, G1},    {HANDICAP_LEAGUE, 4, G1, key::DOWN, 4, G1},
    {HANDICAP_LEAGUE, 3, G1, key::LEFT, 3, H},   {SCRATCH_LEAGUE, 3, G1, key::LEFT, 2, G3},
    {SCRATCH_LEAGUE, 1, G1, key::LEFT, 1, G3},   {HANDICAP_LEAGUE, 3, G1, key::RIGHT, 3, G2},
    {HANDICAP_LEAGUE, 3, G1, key::ENTER, 3, G2}, {HANDICAP_LEAGUE, 1, G1, F1, 1, G2},
    {HANDICAP_LEAGUE, 2, G2, key::LEFT, 2, G1},  {HANDICAP_LEAGUE, 2, G2, key::RIGHT, 2, G3},
    {HANDICAP_LEAGUE, 1, G2, key::DOWN, 2, G2},  {SCRATCH_LEAGUE, 2, G2, key::UP, 1, G2},
    {HANDICAP_LEAGUE, 3, G2, key::ESCAPE, 0, H}, {HANDICAP_LEAGUE, 2, G3, key::LEFT, 2, G2},
    {HANDICAP_LEAGUE, 2, G3, key::UP, 1, G3},    {SCRATCH_LEAGUE, 3, G3, key::DOWN, 4, G3},
    {HANDICAP_LEAGUE, 2, G3, key::RIGHT, 3, H},  {SCRATCH_LEAGUE, 2, G3, key::ENTER, 3, H},
    {HANDICAP_LEAGUE, 4, G3, key::RIGHT, 0, H},  {SCRATCH_LEAGUE, 4, G3, key::ENTER, 0, H},
};

TEST(ScoreSheetCells, EveryMarkerInEveryCellMovesToItsNextCell) {
    for (const MoveCase& c : MOVES) {
        TestProgram t;
        buildLeague(t.p, c.kind);
        std::vector<std::string> where;
        recordFields(t, where);
        t.terminal.keys({key::ENTER});  // no subs
        // Walk down the handicap column first, then right. The bowlers have no handicap or
        // average, so the sheet opens in the handicap cell in both kinds of league and the number
        // of keys is known.
        for (int r = 1; r < c.row; ++r) t.terminal.keys({key::DOWN});
        for (int k = 0; k < c.cell; ++k) t.terminal.keys({key::RIGHT});
        t.terminal.keys({c.key});
        // A key that already totalled the sheet leads straight to the question; an Escape there
        // would ring the bell and fail the check below.
        if (c.toRow != 0) t.terminal.keys({key::ESCAPE});
        t.terminal.keys({"Y"});
        enterScoreSheet(t.p, 0);
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " row " << c.row << " cell "
                                          << c.cell << " key " << int(c.key.back()));
        // where[0] is the count field; one field for each key that moved there.
        const size_t start = size_t(1 + (c.row - 1) + c.cell);
        // For row 3, second game, the record is the count field, three handicap cells, the first
        // game and the second: start = 1 + 2 + 2 = 5. The entry after it is where the key under
        // test led, so it has to exist before it is read.
        ASSERT_GT(where.size(), start + 1);
        EXPECT_EQ(where[start], at(c.row, c.cell)) << "start cell";
        EXPECT_EQ(where[start + 1], c.toRow == 0 ? "totals" : at(c.toRow, c.toCell));
        EXPECT_EQ(t.terminal.bells, 0);
    }
}

// A handicap or an average above zero is enough to skip the handicap cell. Zero or a negative
// number is not, so -8 with no average starts in the handicap cell while -8 with 210 starts in the
// first game.
TEST(ScoreSheetCells, ARowWithAHandicapOrAnAverageStartsInTheFirstGame) {
    const struct {
        float handicap, average;
        int cell;
        std::string column24;
    } cases[] = {{0, 0, H, "   0"},     {12, 0, G1, "  12"}, {0, 205, G1, "   0"},
                 {40, 150, G1, "  40"}, {-8, 0, H, "  -8"},  {0, -50, H, "   0"},
                 {-8, 210, G1, "  -8"}};
    for (const auto& c : cases) {
        TestProgram t;
        buildLeague(t.p, SCRATCH_LEAGUE);
        Bowler& b2 = t.p.league.teams[0].bowlers[2];
        b2.handicap = c.handicap;
        b2.average = c.average;
        std::vector<std::string> where;
        recordFields(t, where);
        // Enter answers the count field, and four Rights cross row 1 from the handicap to the
        // third game and on into row 2. Entry 0 is the count and 1 to 4 are row 1, so entry 5 is
        // the starting cell of row 2, the bowler under test.
        t.terminal.keys({key::ENTER, key::RIGHT, key::RIGHT, key::RIGHT, key::RIGHT});
        t.terminal.keys({key::ESCAPE, "Y"});
        enterScoreSheet(t.p, 0);
        SCOPED_TRACE(::testing::Message() << c.handicap << " " << c.average);
        ASSERT_GE(where.size(), 6u);
        EXPECT_EQ(where[5], at(2, c.cell));
        EXPECT_EQ(textAt(t.p, 8, 24, 4), c.column24);
    }
}

// One answer typed into row 1, with the bells it rings, the value the bowler then holds and the
// text left on the screen.
struct ValueCase {
    int cell;
    std::string typed;
    int bells;
    float stored;
    std::string shown;  // from the cell's value column
};

TEST(ScoreSheetCells, TypedValuesAreStoredOrRefused) {
    // Games are taken from -300 to 300 and a handicap from 0 to 300. Text that is no number counts
    // as 0, and an empty answer keeps the stored value. The expected texts of five characters
    // check one place more than the value: four characters typed from the cursor column end one
    // column past it, and a refused answer must not leave its last character there.
    const ValueCase cases[] = {
        {G1, "300", 0, 300, " 300"}, {G1, "301", 1, 0, "   0"},  {G1, "-160", 0, -160, "-160"},
        {G2, "abc", 0, 0, "   0"},   {G3, "", 0, 7, "   7"},     {H, "25", 0, 25, "  25"},
        {H, "-5", 1, 0, "   0"},     {H, "-555", 1, 0, "   0 "}, {H, "301", 1, 0, "   0"},
        {G2, "-0", 0, 0, "   0"},     {G1, "-300", 0, -300, "-300"}, {G1, "-301", 1, 0, "   0"},
        {G2, "-999", 1, 0, "   0 "},
    };
    for (const ValueCase& c : cases) {
        TestProgram t;
        buildLeague(t.p, HANDICAP_LEAGUE);
        Bowler& b1 = t.p.league.teams[0].bowlers[1];
        b1.game3 = 7;  // a stored value for the empty answer
        std::vector<std::string> where;
        recordFields(t, where);
        t.terminal.keys({key::ENTER});
        for (int k = 0; k < c.cell; ++k) t.terminal.keys({key::RIGHT});
        t.terminal.line(c.typed);
        t.terminal.keys({key::ESCAPE, "Y"});
        // The sheet clears the regulars' games when it opens; put game 3 back.
        t.terminal.onRead = [&, inner = t.terminal.onRead] {
            if (where.empty()) b1.game3 = 7;
            inner();
        };
        enterScoreSheet(t.p, 0);
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(t.terminal.bells, c.bells);
        const float stored[] = {b1.handicap, b1.game1, b1.game2, b1.game3};
        EXPECT_EQ(stored[c.cell], c.stored);
        const int valueColumn = FIELD_COLUMN[c.cell] - 1;
        EXPECT_EQ(textAt(t.p, 7, valueColumn, int(c.shown.size())), c.shown);
        // A refused value is asked again in the same cell; a taken one moves on.
        ASSERT_GE(where.size(), size_t(c.cell + 3));
        const std::string next = c.bells        ? at(1, c.cell)
                                 : c.cell == G3 ? at(2, H)
                                                : at(1, c.cell + 1);
        EXPECT_EQ(where[c.cell + 2], next);
    }
}

TEST(ScoreSheetCells, ABlindScoreClearsTheFourthPlaceOfItsField) {
    TestProgram t;
    buildLeague(t.p, HANDICAP_LEAGUE);
    t.terminal.keys({key::ENTER, key::RIGHT});
    t.terminal.line("-160");
    t.terminal.keys({key::ESCAPE, "Y"});
    enterScoreSheet(t.p, 0);
    // The value fills columns 34 to 37. The minus sign makes the typed text four characters long
    // from column 35, so column 38 has to be blanked as well.
    EXPECT_EQ(textAt(t.p, 7, 34, 5), "-160 ");
}

// The blind score in each game column: its fourth place wiped, its 160 and
// the bowler's handicap counted for that game only.
TEST(ScoreSheetCells, ABlindScoreInEachGameColumn) {
    for (int cell : {G1, G2, G3}) {
        TestProgram t;
        buildLeague(t.p, HANDICAP_LEAGUE);
        Bowler& b1 = t.p.league.teams[0].bowlers[1];
        // A handicap and an average make row 1 open in its first game, so exactly three answers
        // fill the row. The two empty ones leave their games at 0.
        b1.handicap = 30;
        b1.average = 150;
        t.terminal.keys({key::ENTER});
        for (int game = G1; game <= G3; ++game) {
            if (game == cell)
                t.terminal.line("-160");
            else
                t.terminal.keys({key::ENTER});
        }
        t.terminal.keys({key::ESCAPE, "Y"});
        enterScoreSheet(t.p, 0);
        SCOPED_TRACE(cell);
        const Team& team = t.p.league.teams[0];
        const float pins[] = {team.handicapPins1, team.handicapPins2, team.handicapPins3};
        const float games[] = {team.game1, team.game2, team.game3};
        // The four rows end at screen row 10 and the separator takes 11, so scratch, handicap and
        // combined totals stand on 12, 13 and 14. In the blind column they are 160, 30 and 160 +
        // 30 = 190. In the other two columns a game of 0 brings no handicap, so the totals stay 0.
        for (int game = G1; game <= G3; ++game) {
            const int column = FIELD_COLUMN[game] - 1;
            const bool blind = game == cell;
            EXPECT_EQ(textAt(t.p, 7, column, 5), blind ? "-160 " : "   0 ") << game;
            EXPECT_EQ(textAt(t.p, 12, column, 4), blind ? " 160" : "   0") << game;
            EXPECT_EQ(textAt(t.p, 13, column, 4), blind ? "  30" : "   0") << game;
            EXPECT_EQ(textAt(t.p, 14, column, 4), blind ? " 190" : "   0") << game;
            EXPECT_EQ(pins[game - 1], blind ? 30 : 0) << game;
            EXPECT_EQ(games[game - 1], blind ? 160 : 0) << game;
        }
        EXPECT_EQ(textAt(t.p, 7, 65, 4), " 160");
        EXPECT_EQ(b1.handicap, 30);  // a blind score is not a game of 0
        EXPECT_EQ(t.terminal.bells, 0);
    }
}

// The handicap goes when the third game of a row is finished with all three at 0, not when the
// sheet is totalled. Row 2 also holds three zeros, but Escape leaves it before its third game, so
// its 20 stays.
TEST(ScoreSheetCells, ARowOfThreeZerosLosesItsHandicap) {
    TestProgram t;
    buildLeague(t.p, HANDICAP_LEAGUE);
    Team& team = t.p.league.teams[0];
    team.bowlers[1].handicap = 30;
    team.bowlers[1].average = 162;
    team.bowlers[2].handicap = 20;
    team.bowlers[2].average = 175;
    t.terminal.keys({key::ENTER, key::ENTER, key::ENTER, key::ENTER});  // row 1: three empty games
    t.terminal.line("0");                                               // row 2: Escape after one
    t.terminal.keys({key::ESCAPE, "Y"});
    enterScoreSheet(t.p, 0);
    EXPECT_EQ(team.bowlers[1].handicap, 0);
    EXPECT_EQ(textAt(t.p, 7, 24, 4), "   0");
    EXPECT_EQ(team.bowlers[2].handicap, 20);
    EXPECT_EQ(textAt(t.p, 8, 24, 4), "  20");
}

// A handicap league's sheet with a blind score and a substitute, worked out by hand.
class WorkedSheet : public ::testing::Test {
   protected:
    // Queues the input up to the question and leaves its answer to each test. Keys that a test
    // adds are therefore read after the last score.
    void SetUp() override {
        buildLeague(p, HANDICAP_LEAGUE, 3);
        Team& team = p.league.teams[0];
        team.bowlers[1] = Bowler{};
        team.bowlers[1].name = "ANN";
        team.bowlers[1].average = 150;
        team.bowlers[1].handicap = 40;
        team.bowlers[2].name = "BOB";
        team.bowlers[2].average = 180;
        team.bowlers[2].handicap = 16;
        // CAROL has neither handicap nor average, so hers is the one row that opens in the
        // handicap cell and takes four answers.
        team.bowlers[3].name = "CAROL";
        p.league.subs[2].average = 160;
        p.league.subs[2].handicap = 32;
        // One substitute, number 2 in the list, who becomes row 4 under the three regulars.
        t.terminal.line("1");
        t.terminal.line("2");
        // Thirteen answers: ANN 150, 160, 170; BOB -160, 0, 200; CAROL handicap 25, then 100, 110,
        // 120; SUB2 140, 150, 160. The last one finishes the last cell, which brings up the
        // question without an Escape.
        for (const char* game : {"150", "160", "170", "-160", "0", "200", "25", "100", "110", "120",
                                 "140", "150", "160"})
            t.terminal.line(game);
    }
    TestProgram t;
    // A reference into t, so t has to be declared before it: members are initialized in the order
    // of declaration.
    Program& p = t.p;
};

// "[ Press ESC to total ]" stands on a corrected sheet only, never on the
// next team's sheet.
TEST(ScoreSheetCorrection, TheNextSheetStartsWithoutTheCorrectionsFoot) {
    TestProgram t;
    buildLeague(t.p, HANDICAP_LEAGUE);
    std::vector<std::string> feet;
    // Keeps the foot row as it stood at each read, since the screen after the call would show only
    // the final state.
    t.terminal.onRead = [&] { feet.push_back(screenRow(t.p, 23)); };
    auto corrected = [&] {
        for (const std::string& foot : feet)
            if (foot.find("[ Press ESC to total ]") != std::string::npos) return true;
        return false;
    };
    t.terminal.keys({key::ENTER, key::ESCAPE, "n", "2", key::ENTER, key::ESCAPE, "Y"});
    enterScoreSheet(t.p, 0);
    EXPECT_TRUE(corrected());
    // The first sheet's feet must go, or the second check would find the text recorded there.
    feet.clear();
    t.terminal.keys({key::ENTER, key::ESCAPE, "Y"});
    enterScoreSheet(t.p, 1);
    EXPECT_FALSE(corrected());
    EXPECT_TRUE(t.terminal.pending.empty());
}

TEST_F(WorkedSheet, TotalsWithABlindScoreAndASubstitute) {
    t.terminal.keys({"Y"});
    enterScoreSheet(p, 0);
    const Team& team = p.league.teams[0];
    EXPECT_EQ(textAt(p, 10, 4, 4), "SUB2");
    EXPECT_EQ(textAt(p, 8, 34, 4), "-160");
    EXPECT_EQ(textAt(p, 8, 65, 4), " 360");
    EXPECT_EQ(textAt(p, 9, 24, 4), "  25");
    // The cast lets a byte above 127 compare equal to 204 where char is signed. Three regulars and
    // one sub take rows 7 to 10, which puts the separator on 11.
    EXPECT_EQ(uint8_t(rawRow(p, 11)[0]), 204);  // the separator under the 4 rows
    // The scratch line, the handicap line and the line with handicap.
    const struct {
        int row;
        std::string text;
    } lines[] = {
        {12, totalLine(" 113", " 550", " 420", " 650", "1620")},
        {13, totalLine("  97", " 113", "  97", " 113", " 323")},
        {14, totalLine(" 113", " 663", " 517", " 763", "1943")},
    };
    for (const auto& line : lines) EXPECT_EQ(textAt(p, line.row, 24, 45), line.text) << line.row;
    EXPECT_EQ(team.game1, 550);
    EXPECT_EQ(team.game2, 420);
    EXPECT_EQ(team.game3, 650);
    EXPECT_EQ(team.seriesScratch, 1620);
    EXPECT_EQ(team.handicapPins1, 113);
    EXPECT_EQ(team.handicapPins2, 97);
    EXPECT_EQ(team.handicapPins3, 113);
    EXPECT_EQ(team.handicapPinsSeries, 323);
    EXPECT_EQ(team.seriesHandicap, 1943);
    // 160 + 0 + 200: the week's series takes the blind score without its sign, while the game
    // itself stays negative.
    EXPECT_EQ(team.bowlers[2].weekSeries, 360);
    EXPECT_EQ(team.bowlers[2].game1, -160);  // the posting turns it into no game
    EXPECT_EQ(team.bowlers[3].handicap, 25);
    EXPECT_EQ(team.bowlers[4].handicap, 32);
    EXPECT_EQ(t.terminal.bells, 0);
}

TEST_F(WorkedSheet, AScratchLeagueHasOneTotalLine) {
    p.league.leagueKind = SCRATCH_LEAGUE;
    // A marker value. A scratch league's total must leave this field alone, although the handicap
    // pins are still added up to 323.
    p.league.teams[0].seriesHandicap = 999;  // last week's
    t.terminal.keys({"Y"});
    std::string row8;  // as the first cell is edited
    t.terminal.onRead = [&] {
        // Taken at the first read on row 7, before BOB's row below has been played. Testing for an
        // empty string keeps later reads from replacing it.
        if (p.model.cursorRow == 7 && row8.empty()) row8 = textAt(p, 8, 24, 45);
    };
    enterScoreSheet(p, 0);
    const Team& team = p.league.teams[0];
    EXPECT_EQ(textAt(p, 12, 24, 45), totalLine("    ", " 550", " 420", " 650", "1620"));
    EXPECT_EQ(screenRow(p, 13), EMPTY_FRAME_ROW);
    EXPECT_EQ(screenRow(p, 14), EMPTY_FRAME_ROW);
    EXPECT_EQ(row8, "           ___       ___       ___           ");  // no handicap cell
    EXPECT_EQ(team.seriesHandicap, 999);
    EXPECT_EQ(team.handicapPinsSeries, 323);
}

TEST_F(WorkedSheet, OnlyYOrNAnswerTheQuestion) {
    // Enter, x and Escape each ring the bell once and the question stays. A small y is as good as
    // a capital.
    t.terminal.keys({key::ENTER, "x", key::ESCAPE, "y"});
    enterScoreSheet(p, 0);
    EXPECT_EQ(t.terminal.bells, 3);
    EXPECT_EQ(p.league.teams[0].seriesScratch, 1620);
}

TEST_F(WorkedSheet, ScoresOnlyKeepsTheGridAndItsValues) {
    std::vector<std::string> where;
    std::string row22, row23, row25;
    t.terminal.onRead = [&] {
        const ScreenCells& m = p.model;
        if (m.cells[m.cursorRow - 1][m.cursorColumn - 1].ch != BLOCK_CHAR) return;
        where.push_back(std::to_string(m.cursorRow) + "," + std::to_string(m.cursorColumn));
        // Sixteen fields come before: the count, the sub's number, thirteen cells and the
        // correction menu. The seventeenth is therefore the first cell after the choice, already
        // recorded by the line above.
        if (where.size() == 17) {  // the first cell after the correction
            row22 = screenRow(p, 22);
            row23 = screenRow(p, 23);
            row25 = screenRow(p, 25);
        }
    };
    t.terminal.keys({"n", "2", key::ENTER});
    // CAROL has the handicap typed before: the handicap cell is skipped now.
    for (int cell = 0; cell < 12; ++cell) t.terminal.keys({key::ENTER});
    t.terminal.keys({"Y"});
    enterScoreSheet(p, 0);
    ASSERT_EQ(where.size(), 16u + 12);
    EXPECT_EQ(where[15], "24,52");  // the correction menu's field
    EXPECT_EQ(where[16], at(1, G1));
    EXPECT_EQ(row22, EMPTY_FRAME_ROW);
    EXPECT_EQ(
        row23, "╠" + std::string() + [] {
            std::string line;
            for (int c = 2; c <= 27; ++c) line += "═";
            line += "[ Press ESC to total ]";
            for (int c = 50; c <= 77; ++c) line += "═";
            return line + "╣";
        }());
    // The corner is three bytes long in UTF-8, so three bytes are one screen character.
    EXPECT_EQ(row25.substr(0, 3), "╚");
    EXPECT_EQ(row25.find(' '), std::string::npos);
    const Team& team = p.league.teams[0];
    EXPECT_EQ(team.seriesScratch, 1620);
    EXPECT_EQ(team.handicapPinsSeries, 323);
    EXPECT_EQ(team.seriesHandicap, 1943);
    EXPECT_EQ(t.terminal.bells, 0);
}

TEST_F(WorkedSheet, CorrectionMenuShowsItsTwoChoices) {
    std::string row23, row24;
    t.terminal.onRead = [&] {
        // The box fills columns 28 to 51, 24 characters, right before the field at column 52. A
        // later read of the same field overwrites the texts, so they show the box after the
        // refused "3".
        if (p.model.cursorRow == 24 && p.model.cursorColumn == 52) {
            row23 = textAt(p, 23, 28, 24);
            row24 = textAt(p, 24, 28, 24);
        }
    };
    t.terminal.keys({"N", "3", key::ENTER, "2", key::ENTER, key::ESCAPE, "Y"});
    enterScoreSheet(p, 0);
    EXPECT_EQ(row23, "  1...SUBS AND SCORES   ");
    EXPECT_EQ(row24, "  2...SCORES ONLY (1/2) ");
    EXPECT_EQ(t.terminal.bells, 1);  // "3" is no choice
}

// The highlighted texts at the foot of the sheet; the grid and the hint in the
// user's colours (here 14 on 2). Looked at when the correction menu's field
// is edited, and at the first cell after choice 2.
TEST_F(WorkedSheet, FootTextsInTheirColours) {
    p.league.foreColour = 14;
    p.league.backColour = 2;
    // Also the index into seen and next, so the values have to stay 0 and 1.
    enum When { MENU, AGAIN };
    const struct {
        When when;
        int row, column, fore, back;
    } cells[] = {
        {MENU, 23, 28, 15, 4},  {MENU, 23, 51, 15, 4},  {MENU, 24, 28, 15, 4},
        {MENU, 24, 51, 15, 4},  {MENU, 24, 52, 14, 2},   // the field
        {AGAIN, 23, 28, 15, 4}, {AGAIN, 23, 49, 15, 4},  // "[ Press ESC to total ]"
        {AGAIN, 24, 4, 14, 2},  {AGAIN, 24, 76, 14, 2},  // the hint
        {AGAIN, 7, 4, 14, 2},   {AGAIN, 7, 46, 14, 2},  {AGAIN, 12, 34, 14, 2},
    };
    std::vector<std::pair<int, int>> seen[2];  // (fore, back) of the cells, in order
    t.terminal.onRead = [&] {
        const ScreenCells& m = p.model;
        if (m.cells[m.cursorRow - 1][m.cursorColumn - 1].ch != BLOCK_CHAR) return;
        When when;
        if (m.cursorRow == 24 && m.cursorColumn == 52)
            when = MENU;
        else if (!seen[MENU].empty() && seen[AGAIN].empty() && m.cursorRow == 7)
            when = AGAIN;
        else
            return;
        for (const auto& cell : cells)
            if (cell.when == when)
                seen[when].push_back({test::foreAt(p, cell.row, cell.column),
                                      test::backAt(p, cell.row, cell.column)});
    };
    t.terminal.keys({"N", "2", key::ENTER, key::ESCAPE, "Y"});
    enterScoreSheet(p, 0);
    size_t next[2] = {0, 0};
    for (const auto& cell : cells) {
        // The snapshots hold just the cells of their own moment, in table order, so each moment
        // has its own counter: the first AGAIN entry of the table pairs with seen[AGAIN][0]. The
        // check also fails when a moment never came.
        ASSERT_LT(next[cell.when], seen[cell.when].size()) << cell.when;
        EXPECT_EQ(seen[cell.when][next[cell.when]++], std::pair(cell.fore, cell.back))
            << cell.row << "," << cell.column;
    }
}

// The typed text decides however the field ended; the menu may be taken
// again and again, its second taking as good as the first.
TEST(ScoreSheetCorrection, TheTypedTextDecidesHoweverTheFieldEnded) {
    // The two places the menu can lead to: the field asking for the number of subs, and the first
    // game of row 1. The averages set below make that row skip its handicap cell.
    const std::string SUBS = "23,57", SCORES = "7,35";
    const struct {
        const char* name;
        std::vector<std::string> answers;  // keys after "N", up to the next field
        std::string next;
        int bells;
    } cases[] = {
        {"2 and Escape", {"2", key::ESCAPE}, SCORES, 0},
        {"2 and Up", {"2", key::UP}, SCORES, 0},
        {"Escape alone", {key::ESCAPE}, SUBS, 0},
        {"1 and F1", {"1", F1}, SUBS, 0},
        {"Right alone", {key::RIGHT}, SUBS, 0},
        {"x and Escape, then 2", {"x", key::ESCAPE, "2", key::ENTER}, SCORES, 1},
        {"2 twice in a row", {"2", key::ENTER, key::ESCAPE, "N", "2", key::ENTER}, SCORES, 0},
        {"2, then 1", {"2", key::ENTER, key::ESCAPE, "N", "1", key::ENTER}, SUBS, 0},
    };
    for (const auto& c : cases) {
        TestProgram t;
        Program& p = t.p;
        buildLeague(p, HANDICAP_LEAGUE, 3);
        for (int b = 1; b <= 3; ++b) p.league.teams[0].bowlers[b].average = 150;
        t.terminal.keys({key::ENTER});  // no subs
        t.terminal.line("180");
        t.terminal.keys({key::ESCAPE, "N"});
        for (const std::string& k : c.answers) t.terminal.pending.push_back(k);
        std::vector<std::string> where;
        recordFields(t, where);
        const size_t before = 3;  // the count, the first cell, the menu
        // Going back to the subs asks for their number again, which needs one more answer before
        // the sheet can be totalled.
        if (c.next == SUBS) t.terminal.keys({key::ENTER});
        t.terminal.keys({key::ESCAPE, "Y"});
        enterScoreSheet(p, 0);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(t.terminal.bells, c.bells);
        EXPECT_TRUE(t.terminal.pending.empty());
        // The field after the last menu answer.
        std::vector<std::string> fields;
        // The question is recorded too. Without those entries the element after the menu is the
        // next real field.
        for (const std::string& w : where)
            if (w != "totals") fields.push_back(w);
        ASSERT_GT(fields.size(), before);
        size_t lastMenu = 0;
        // The menu can appear more than once, after a refused answer or a second correction, and
        // the last one decides.
        for (size_t f = 0; f < fields.size(); ++f)
            if (fields[f] == "24,52") lastMenu = f;
        ASSERT_LT(lastMenu + 1, fields.size());
        EXPECT_EQ(fields[lastMenu + 1], c.next);
        EXPECT_EQ(p.league.teams[0].bowlers[1].game1, 180);
        EXPECT_EQ(p.league.teams[0].seriesScratch, 180);
    }
}

// Choice 1 and an empty answer do the same. The sub added before the restart disappears from the
// saved count, but the regular's 150 + 160 + 170 = 480 survives, although opening a sheet afresh
// clears old games.
TEST_F(WorkedSheet, SubsAndScoresRestartsAtTheSubsKeepingTheRegularsGames) {
    for (const char* choice : {"1", ""}) {
        TestProgram fresh;
        Program& q = fresh.p;
        buildLeague(q, HANDICAP_LEAGUE, 3);
        q.league.teams[0].bowlers[1].average = 150;
        fresh.terminal.line("1");
        fresh.terminal.line("0");  // a new sub, dropped by the restart
        fresh.terminal.line("zed");
        for (const char* game : {"150", "160", "170"}) fresh.terminal.line(game);
        fresh.terminal.keys({key::ESCAPE, "N"});
        fresh.terminal.line(choice);
        fresh.terminal.keys({key::ENTER, key::ESCAPE, "Y"});  // no subs; total at once
        std::string row23;
        fresh.terminal.onRead = [&] {
            // Row 7 is edited before and after the restart. Each read overwrites the text, so what
            // remains comes from the sheet after it.
            if (q.model.cursorRow == 7) row23 = textAt(q, 23, 28, 22);
        };
        enterScoreSheet(q, 0);
        SCOPED_TRACE(choice);
        const Team& team = q.league.teams[0];
        EXPECT_EQ(q.savedSubCount, 3);
        EXPECT_EQ(team.subsThisWeek, 0);
        EXPECT_EQ(team.bowlers[1].game1, 150);
        EXPECT_EQ(team.seriesScratch, 480);
        EXPECT_EQ(row23, "[ Press ESC to total ]");
        EXPECT_EQ(uint8_t(rawRow(q, 10)[0]), 204);  // 3 rows: separator on row 10
    }
}

TEST(ScoreSheetLayout, FiveBowlersAndTwoSubs) {
    TestProgram t;
    Program& p = t.p;
    buildLeague(p, HANDICAP_LEAGUE, 5);
    t.terminal.line("2");
    t.terminal.line("1");
    t.terminal.line("3");
    t.terminal.keys({key::ESCAPE, "Y"});
    std::string hint;  // before the question box covers it
    t.terminal.onRead = [&] {
        if (p.model.cursorRow == 7) hint = textAt(p, 24, 4, 73);
    };
    enterScoreSheet(p, 0);
    EXPECT_EQ(
        screenRow(p, 1), "╔" + [] {
            std::string line;
            for (int c = 2; c <= 77; ++c) line += "═";
            return line + "╗";
        }());
    EXPECT_EQ(textAt(p, 2, 34, 13), "[ ALLEYCATS ]");
    EXPECT_EQ(test::backAt(p, 2, 34), 4);
    EXPECT_EQ(textAt(p, 4, 15, 54), "                    1st       2nd       3rd      total");
    EXPECT_EQ(textAt(p, 5, 15, 54), "        Handicap.  game      game      game       pins");
    // Five regulars and two subs fill rows 7 to 13, so the lower separator is on 14 and the totals
    // are on 15 to 17.
    for (int row : {2, 6, 14}) EXPECT_EQ(uint8_t(rawRow(p, row)[0]), 204) << row;
    EXPECT_EQ(textAt(p, 7, 4, 2), "B1");
    EXPECT_EQ(textAt(p, 11, 4, 2), "B5");
    EXPECT_EQ(textAt(p, 12, 4, 4), "SUB1");
    EXPECT_EQ(textAt(p, 13, 4, 4), "SUB3");
    EXPECT_EQ(textAt(p, 13, 35, 23), "___       ___       ___");
    EXPECT_EQ(textAt(p, 15, 34, 4), "   0");
    EXPECT_EQ(textAt(p, 17, 65, 4), "   0");
    EXPECT_EQ(hint, "Blind scores must be a negative number, example -160 , arrow keys to move");
}

// Ten rows of 300 with handicap 300, and five substitutes whose kept average
// of 325 gives handicap -100: totals beyond four places take a "%".
TEST(ScoreSheetLayout, TotalsTooWideForFourPlaces) {
    // In the large case ten rows give 3000 a game and as much handicap, so the series with
    // handicap is 9000 + 9000 = 18000, five characters and thus "%18000". In the negative case
    // five subs bring -500 a game, which still fits, but -1500 for the series does not and becomes
    // "%-1500".
    const struct {
        const char* name;
        float regularHandicap, subHandicap;
        const char* game;
        std::string scratchLine, handicapLine, withHandicapLine;
    } cases[] = {
        {"large", 300, 300, "300", totalLine("3000", "3000", "3000", "3000", "9000"),
         totalLine("3000", "3000", "3000", "3000", "9000"),
         totalLine("3000", "6000", "6000", "6000", "%18000")},
        {"negative", 0, -100, "100", totalLine("-500", "1000", "1000", "1000", "3000"),
         totalLine("-500", "-500", "-500", "-500", "%-1500"),
         totalLine("-500", " 500", " 500", " 500", "1500")},
    };
    for (const auto& c : cases) {
        TestProgram t;
        Program& p = t.p;
        buildLeague(p, HANDICAP_LEAGUE, 5);
        for (int s = 1; s <= 5; ++s) {
            p.league.subs[s].name = "SUB" + std::to_string(s);
            p.league.subs[s].average = 325;
            p.league.subs[s].handicap = c.subHandicap;
        }
        p.league.subCount = p.savedSubCount = 5;
        for (int b = 1; b <= 5; ++b) {
            // A positive average sends the row past its handicap cell even when the handicap is 0.
            // Ten rows then take exactly 30 answers, and the question follows by itself.
            p.league.teams[0].bowlers[b].average = 150;
            p.league.teams[0].bowlers[b].handicap = c.regularHandicap;
        }
        t.terminal.line("5");
        for (int s = 1; s <= 5; ++s) t.terminal.line(std::to_string(s));
        for (int cell = 0; cell < 30; ++cell) t.terminal.line(c.game);
        t.terminal.keys({"Y"});
        enterScoreSheet(p, 0);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(uint8_t(rawRow(p, 17)[0]), 204);  // the separator under 10 rows
        // The last row is the fifth sub's: 3 * 300 = 900, or 3 * 100 = 300. Building a std::string
        // makes this compare the text and not two pointers.
        EXPECT_EQ(textAt(p, 16, 65, 4), c.game == std::string("300") ? " 900" : " 300");
        // The length comes from the expected line because a marked total is longer than four
        // places.
        EXPECT_EQ(textAt(p, 18, 24, int(c.scratchLine.size())), c.scratchLine);
        EXPECT_EQ(textAt(p, 19, 24, int(c.handicapLine.size())), c.handicapLine);
        EXPECT_EQ(textAt(p, 20, 24, int(c.withHandicapLine.size())), c.withHandicapLine);
        EXPECT_EQ(t.terminal.bells, 0);
    }
}

// The second sheet of a week: the sub its team's first sheet added is not
// listed but can be typed, survives the second sheet's restart, and counts
// for where the next new sub's prompt stands; the correction made on the
// first sheet leaves nothing behind on the second.
TEST(ScoreSheetWeek, TheSecondSheetBuildsOnTheFirst) {
    TestProgram t;
    Program& p = t.p;
    buildLeague(p, HANDICAP_LEAGUE, 2);
    // buildLeague names the bowlers of team 0 only.
    p.league.teams[1].bowlers[1].name = "S1";
    p.league.teams[1].bowlers[2].name = "S2";
    // Lane 1: a new sub ZED (entry 4), then corrected through SCORES ONLY.
    t.terminal.line("1");
    t.terminal.line("0");
    t.terminal.line("zed");
    t.terminal.keys({key::ESCAPE, "N"});
    t.terminal.line("2");
    t.terminal.keys({key::ESCAPE, "Y"});
    // Lane 2: two subs, the first new (entry 5), Escape at the second; then ZED.
    t.terminal.line("2");
    t.terminal.line("0");
    t.terminal.line("amy");
    t.terminal.keys({key::ESCAPE});
    t.terminal.line("1");
    t.terminal.line("4");
    t.terminal.keys({key::ESCAPE, "Y"});
    int amyRow = 0;
    std::string listRow5, secondSheetRow23;
    t.terminal.onRead = [&] {
        const ScreenCells& m = p.model;
        // Both new subs bring up this prompt. The later one overwrites the row, so amy's remains.
        if (textAt(p, m.cursorRow, 20, 20) == "Input new subs name ") amyRow = m.cursorRow;
        if (screenRow(p, 23).find("Input sub # 1 's number") != std::string::npos)
            listRow5 = screenRow(p, 5);
        if (textAt(p, 2, 34, 12) == "[ STRIKERS ]" && m.cursorRow == 7)
            secondSheetRow23 = textAt(p, 23, 28, 22);
    };
    enterScoreSheet(p, 0);
    // Returns the list entries of the subs who bowled, here 4 for ZED. Both calls work on the same
    // program, which is what carries ZED over to the second sheet.
    const std::vector<int> subs = enterScoreSheet(p, 1);
    EXPECT_TRUE(t.terminal.pending.empty());
    EXPECT_EQ(t.terminal.bells, 0);
    EXPECT_EQ(amyRow, 15);                               // row 10 + 5
    EXPECT_EQ(listRow5.find("ZED"), std::string::npos);  // entries 0 to 3 only
    EXPECT_NE(listRow5.find(" 2...SUB2"), std::string::npos);
    // An empty string would pass the next check without proving anything, so the foot must have
    // been captured first.
    ASSERT_FALSE(secondSheetRow23.empty());
    EXPECT_EQ(secondSheetRow23.find("Press ESC"), std::string::npos) << secondSheetRow23;
    // Three listed subs and ZED. AMY was entry 5 until Escape restarted the sheet.
    EXPECT_EQ(p.savedSubCount, 4);
    EXPECT_EQ(p.league.subCount, 3);
    EXPECT_EQ(p.league.teams[1].subsThisWeek, 1);
    EXPECT_EQ(subs, std::vector<int>{4});
    EXPECT_EQ(textAt(p, 9, 4, 3), "ZED");
}

TEST(ScoreSheetOpening, LastWeeksGamesAreCleared) {
    TestProgram t;
    Program& p = t.p;
    buildLeague(p, HANDICAP_LEAGUE, 3);
    Team& team = p.league.teams[0];
    // Index 4 is the substitute's row, which has to lose its old games as well. Game 3 is checked
    // through the scratch series, which would not be 0 if a 190 were left.
    for (int r = 1; r <= 4; ++r) team.bowlers[r].game1 = team.bowlers[r].game3 = 190;
    t.terminal.line("1");
    t.terminal.line("1");
    t.terminal.keys({key::ESCAPE, "Y"});
    enterScoreSheet(p, 0);
    EXPECT_EQ(team.seriesScratch, 0);
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(team.bowlers[r].game1, 0) << r;
}

// A league whose teams have no bowlers (a hand-made file, or a week saved after
// a failed load): the sheet has no cell, and what is typed reaches no row.
TEST(ScoreSheetOpening, ASheetWithoutRowsHasNoCellAndTotalsNothing) {
    for (int kind : {HANDICAP_LEAGUE, SCRATCH_LEAGUE}) {
        TestProgram t;
        Program& p = t.p;
        buildLeague(p, kind, 0);
        std::vector<std::string> where;
        recordFields(t, where);
        // With no cell to edit, the question comes right after the count field, so these two
        // answers must use up the queue.
        t.terminal.keys({key::ENTER});  // no subs
        t.terminal.keys({"Y"});
        enterScoreSheet(p, 0);
        SCOPED_TRACE(kind);
        EXPECT_TRUE(t.terminal.pending.empty());
        EXPECT_EQ(t.terminal.bells, 0);
        ASSERT_EQ(where.size(), 2u);  // the count field, then the question
        EXPECT_EQ(where[1], "totals");
        const Team& team = p.league.teams[0];
        EXPECT_EQ(team.seriesScratch, 0);
        EXPECT_EQ(team.handicapPinsSeries, 0);
        // The separator moves up to row 7 and the totals to row 8. The series value ends in column
        // 68, so seven characters from 62 end with its 0.
        EXPECT_EQ(textAt(p, 8, 62, 7), "      0");
        for (int r = 1; r <= SHEET_ROWS; ++r) EXPECT_EQ(team.bowlers[r].game1, 0) << r;
        // The neighbouring team is checked too, in case a value is written outside the empty
        // sheet.
        EXPECT_EQ(p.league.teams[1].bowlers[1].game1, 0);
    }
}

}  // namespace
}  // namespace tenpin
