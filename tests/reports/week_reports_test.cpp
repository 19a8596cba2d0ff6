// SPDX-License-Identifier: MIT
// Both sheets printed right after a week typed through the keys: what the
// score sheets posted is what reaches the paper.
#include <gtest/gtest.h>

#include "reports/report_fixtures.hpp"
#include "support/journey.hpp"

namespace tenpin::test {
namespace {

SheetRow row(int g1, int g2, int g3, bool handicapCell = false) {
    SheetRow r;
    r.games[0] = g1;
    r.games[1] = g2;
    r.games[2] = g3;
    r.handicapCell = handicapCell;
    return r;
}

// The league of the golden standing sheet (handicap 80 % of 200, handicaps
// 23, 43, 8 / 40, 4, 0 / 32, 20, 80 / 0, 30, 13 when opened), one week.
RunResult bowlOneWeek() {
    MemoryFileSystem files;
    files.put("JAN05.LGD", readGolden("standing_sheet_league.LGD"));
    WeekAnswers w;
    w.date = "JAN 12";
    w.lanes = {1, 2, 3, 4};
    w.sheets.resize(4);
    // A blind second game for SUE BAKER; the empty position gets the handicap cell.
    w.sheets[0].rows = {row(180, 190, 200), row(150, -150, 160), row(200, 210, 220)};
    w.sheets[1].rows = {row(140, 150, 160), row(200, 200, 200), row(0, 0, 0, true)};
    w.sheets[2].rows = {row(170, 170, 170), row(180, 180, 180), row(100, 110, 120)};
    w.sheets[3].rows = {row(220, 230, 240), row(160, 160, 160), row(190, 190, 190)};
    w.printReports = true;
    w.month = "JAN";
    w.day = "12";
    return runScript(files, [&](Driver& d) { typeWeek(d, w); });
}

std::string bowlerLine(const std::string& name, const std::string& g1, const std::string& g2,
                       const std::string& g3, const std::string& total) {
    return lineOf({{1, name}, {40, g1}, {50, g2}, {60, g3}, {70, total}});
}

TEST(WeekReports, TheHandicapSheetAddsTheWeeksHandicapToTheGamesBowled) {
    RunResult result = bowlOneWeek();
    ASSERT_EQ(result.problem, "");
    ASSERT_EQ(result.printed.size(), 2u);
    std::vector<std::string> lines = printedLines(result.printed[1]);
    // A blind game counts as 0 for the bowler: only the handicap shows.
    const std::vector<std::string> expected = {
        "BOWLER                                 GAME1    GAME2    GAME3    TOTAL PRINT",
        bowlerLine("BOB ADAMS", "203", "213", "223", "  639"),
        bowlerLine("SUE BAKER", "193", " 43", "203", "  439"),
        bowlerLine("TOM CLARK", "208", "218", "228", "  654"),
        bowlerLine("ANN DAVIS", "180", "190", "200", "  570"),
        bowlerLine("JIM EVANS", "204", "204", "204", "  612"),
        bowlerLine("", "  0", "  0", "  0", "    0"),
        bowlerLine("KAREN FOSTER-WILLIAMS", "202", "202", "202", "  606"),
        bowlerLine("LEE GRANT", "200", "200", "200", "  600"),
        bowlerLine("PAT HUGHES", "180", "190", "200", "  570"),
        bowlerLine("DON IRWIN", "220", "230", "240", "  690"),
        bowlerLine("EVE JACKSON", "190", "190", "190", "  570"),
        bowlerLine("RAY KING", "203", "203", "203", "  609"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(WeekReports, TheStandingSheetPrintsTheHandicapOfTheNewAverage) {
    RunResult result = bowlOneWeek();
    ASSERT_EQ(result.problem, "");
    ASSERT_EQ(result.printed.size(), 2u);
    std::vector<std::string> lines = printedLines(result.printed[0]);
    // PIN PALS beside ALLEY CATS UNITED: pins, games (a blind game is none)
    // and the average after the week, with the handicap it earns.
    const std::vector<std::string> block = {
        lineOf({{16, "PIN PALS"}, {52, "ALLEY CATS UNITED"}}),
        "",
        lineOf({{1, "BOB ADAMS"},
                {20, " 20"},
                {24, " 3135"},
                {30, "18"},
                {34, "174"},
                {41, "KAREN FOSTER-WILLIAMS"}}),
        lineOf({{61, " 31"}, {65, " 2910"}, {71, "18"}, {74, "161"}}),
        lineOf({{1, "SUE BAKER"},
                {20, " 42"},
                {24, " 2500"},
                {30, "17"},
                {34, "147"},
                {41, "LEE GRANT"},
                {61, " 20"},
                {65, " 3150"},
                {71, "18"},
                {74, "175"}}),
        lineOf({{1, "TOM CLARK"},
                {20, "  6"},
                {24, " 3465"},
                {30, "18"},
                {34, "192"},
                {41, "PAT HUGHES"},
                {61, " 79"},
                {65, " 1830"},
                {71, "18"},
                {74, "101"}}),
    };
    EXPECT_TRUE(hasLines(lines, block)) << ::testing::PrintToString(lines);
}

}  // namespace
}  // namespace tenpin::test
