// SPDX-License-Identifier: MIT
#include "reports/handicap_sheet.hpp"

#include <gtest/gtest.h>

#include "league/league_file.hpp"
#include "reports/report_fixtures.hpp"
#include "scoring/averages.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// Checks the handicap sheet as the bytes a captured print job holds. A test fills a league in a
// fresh TestProgram, may overwrite the week's games through setGames, and prints through
// printSheet, which answers the printer check and hands back the job. The job is then held against
// a golden file, or cut by printedLines and compared line by line. The Escape test calls the
// report itself, since printSheet would answer with Enter.
const std::string HEADING =
    "BOWLER                                 GAME1    GAME2    GAME3    TOTAL PRINT";

// Enter is queued first because the report reads it while running. A gtest ASSERT cannot leave a
// function that returns a value, so a missing job gives an empty string instead of back() on an
// empty vector.
std::string printSheet(TestProgram& t) {
    t.terminal.keys({"\r"});
    EXPECT_EQ(printHandicapSheet(t.p), Place::mainMenu);
    EXPECT_EQ(t.printer.jobs.size(), 1u);
    return t.printer.jobs.empty() ? "" : t.printer.jobs.back();
}

void setGames(Program& p, int team, int position, float g1, float g2, float g3) {
    Bowler& b = p.league.teams[team].bowlers[position];
    b.game1 = g1;
    b.game2 = g2;
    b.game3 = g3;
}

TEST(HandicapSheet, MatchesGolden) {
    TestProgram t;
    handicapLeague(t.p);
    const float games[4][3][3] = {
        {{180, 165, 201}, {150, 132, 160}, {199, 210, 187}},
        {{145, 160, 139}, {222, 190, 204}, {0, 0, 0}},
        {{171, 155, 168}, {160, 183, 177}, {98, 112, 105}},
        {{245, 212, 230}, {170, 148, 166}, {189, 176, 201}},
    };
    // The table counts bowlers from 0, the league from 1, hence b + 1: games[1][2], the three
    // zeros, goes to position 3 of team 1.
    for (int team = 0; team < 4; ++team)
        for (int b = 0; b < 3; ++b)
            setGames(t.p, team, b + 1, games[team][b][0], games[team][b][1], games[team][b][2]);
    // The week's handicap as the score sheet changed it, not the computed one.
    t.p.league.teams[1].bowlers[1].handicap = 50;
    std::string job = printSheet(t);
    EXPECT_EQ(printedLines(job), printedLines(golden("handicap_sheet.txt", job)));
    // Comparing bytes also catches what cutting into lines hides: a last line with or without its
    // CR LF gives the same list.
    EXPECT_EQ(job, golden("handicap_sheet.txt", job));
}

// Right after the league file is opened the week's games are 0: each game
// column shows the handicap, the total three times it.
TEST(HandicapSheet, AnOpenedLeagueFileMatchesGolden) {
    TestProgram t;
    ASSERT_EQ(parseLeagueFile(readGolden("standing_sheet_league.LGD"), t.p.league), 0);
    refreshAveragesAndHandicaps(t.p);
    std::string job = printSheet(t);
    EXPECT_EQ(printedLines(job), printedLines(golden("handicap_sheet_opened.txt", job)));
    EXPECT_EQ(job, golden("handicap_sheet_opened.txt", job));
}

TEST(HandicapSheet, OneLineABowlerInTeamOrderAndNoPageEnd) {
    TestProgram t;
    plainLeague(t.p, 4, 3);
    t.p.league.pageEject = "Y";
    // The standings order is not the sheet's order.
    for (int i = 0; i < 4; ++i) t.p.standings[i].standingTeamName = "TEAM " + std::to_string(4 - i);
    std::string job = printSheet(t);
    std::vector<std::string> lines = printedLines(job);
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], HEADING);
    for (int t = 0; t < 4; ++t)
        for (int b = 1; b <= 3; ++b)
            EXPECT_EQ(lines[3 * t + b].substr(0, 10),
                      "BOWLER " + std::to_string(t + 1) + "-" + std::to_string(b));
    EXPECT_EQ(job.substr(job.size() - 2), "\r\n");
    EXPECT_EQ(job.find('\f'), std::string::npos);
    EXPECT_EQ(t.p.printerEcho, 0);
    // The screen keeps the printer box to the end.
    EXPECT_EQ(textAt(t.p, 12, 34, 13), "Check Printer");
}

struct LineCase {
    const char* name;
    std::string bowlerName;
    float handicap, game1, game2, game3;
    std::string line;
};
// Each figure is game plus handicap: 180 + 23 = 203. One too wide for its field keeps its digits
// behind a percent sign: -120 + 10 = -110 needs four places of three, so %-110.
const LineCase kLines[] = {
    {"games plus handicap", "BOB ADAMS", 23, 180, 165, 201,
     lineOf({{1, "BOB ADAMS"}, {40, "203"}, {50, "188"}, {60, "224"}, {70, "  615"}})},
    {"right after opening a file only the handicap shows", "SUE", 43, 0, 0, 0,
     lineOf({{1, "SUE"}, {40, " 43"}, {50, " 43"}, {60, " 43"}, {70, "  129"}})},
    {"an empty name still gets its line", "", 0, 0, 0, 0,
     lineOf({{40, "  0"}, {50, "  0"}, {60, "  0"}, {70, "    0"}})},
    {"a negative game from Edit Scores", "BLIND", 10, -50, -120, 100,
     lineOf({{1, "BLIND"}, {40, "-40"}, {50, "%-110"}, {60, "110"}, {70, "  -40"}})},
    {"a total that does not fit five places", "BIG", 0, 40000, 40000, 30000,
     lineOf({{1, "BIG"}, {40, "%40000"}, {50, "%40000"}, {60, "%30000"}, {70, "%110000"}})},
    {"a 39-character name keeps its line", std::string(39, 'N'), 1, 1, 2, 3,
     lineOf({{1, std::string(39, 'N')}, {40, "  2"}, {50, "  3"}, {60, "  4"}, {70, "    9"}})},
};

TEST(HandicapSheet, BowlerLinePlacesGamesWithHandicapAndTotal) {
    for (const LineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        TestProgram t;
        plainLeague(t.p, 2, 1);
        Bowler& b = t.p.league.teams[0].bowlers[1];
        b.name = c.bowlerName;
        b.handicap = c.handicap;
        b.handicapCopy = 99;  // not used here
        setGames(t.p, 0, 1, c.game1, c.game2, c.game3);
        std::vector<std::string> lines = printedLines(printSheet(t));
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[1], c.line);
    }
}

// Forty characters already fill column 40, where the first game belongs, so the figures move down
// a line but keep their columns. One character less still fits.
TEST(HandicapSheet, A40CharacterNamePushesTheGamesToTheNextLine) {
    TestProgram t;
    plainLeague(t.p, 2, 1);
    t.p.league.teams[0].bowlers[1].name = std::string(40, 'N');
    std::vector<std::string> lines = printedLines(printSheet(t));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], std::string(40, 'N'));
    EXPECT_EQ(lines[2], lineOf({{40, "  0"}, {50, "  0"}, {60, "  0"}, {70, "    0"}}));
}

TEST(HandicapSheet, EscapeAtThePrinterCheckPrintsNothing) {
    TestProgram t;
    handicapLeague(t.p);
    t.terminal.keys({key::ESCAPE});
    EXPECT_EQ(printHandicapSheet(t.p), Place::mainMenu);
    // A full print returns Place::mainMenu too, so the printer's counts tell the two apart; 0
    // sends means not even the heading went out.
    EXPECT_EQ(t.printer.sends, 0);
    EXPECT_TRUE(t.printer.jobs.empty());
}

}  // namespace
}  // namespace tenpin::test
