// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/league.hpp"
#include "league/league_file.hpp"
#include "reports/standing_sheet.hpp"
#include "scoring/averages.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// A hand-made league file of two teams of one undecided bowler each, whose
// sex is not known, and one undecided substitute; line 2 holds the rules.
std::string handMadeFile(const std::string& keepAverageOn, const std::string& mixed,
                         const std::string& keepAverageGames, const std::string& leagueKind) {
    // Each number in the item form: a blank or the minus sign, then one blank after it.
    auto item = [](const std::string& v) { return (v[0] == '-' ? v : " " + v) + " "; };
    std::string file = ",HAND MADE,,,,JAN 05\r\n";
    file += " .8  200  1  1  1  15  1 " + item(keepAverageOn) + item(mixed) +
            item(keepAverageGames) + item(leagueKind) + "\r\n";
    for (int i = 1; i <= HIGH_GAME_ENTRIES; ++i) file += "\r\n 0 \r\n";
    file += "SUB\r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    for (const char* team : {"ONE", "TWO"}) {
        file += std::string(team) + "\r\n 0 \r\n 3 \r\n 0 \r\n";
        file += "BOWLER " + std::string(team) + "\r\n 150 \r\n 3 \r\n 450 \r\n 0 \r\n 0 \r\n";
    }
    return file;
}

struct RuleCase {
    const char *keepAverageOn, *mixed, *keepAverageGames, *leagueKind;
    bool handicap, isMixed, keepPeriod;
};
// 1 is setup's "N" to each question; every other value is its "Y".
const RuleCase kRules[] = {
    {"1", "1", "0", "1", true, false, false},   {"2", "2", "9", "2", false, true, true},
    {"0", "0", "9", "0", false, true, true},    {"3", "3", "9", "3", false, true, true},
    {"-1", "-1", "9", "-1", false, true, true}, {"1", "2", "9", "1.5", false, true, false},
    {"2", "1", "9", "1", true, false, true},
};

std::string caseName(const RuleCase& c) {
    return std::string("keepAverageOn ") + c.keepAverageOn + ", mixed " + c.mixed +
           ", leagueKind " + c.leagueKind;
}

TEST(LeagueRules, AHandMadeFileIsReadAsItStandsAndEachRuleIsAskedOneWay) {
    for (const RuleCase& c : kRules) {
        SCOPED_TRACE(caseName(c));
        const std::string file =
            handMadeFile(c.keepAverageOn, c.mixed, c.keepAverageGames, c.leagueKind);
        TestProgram t;
        t.files.put("HAND.LGD", file);
        ASSERT_TRUE(readLeagueFile(t.p, "HAND.LGD"));
        EXPECT_EQ(formatLeagueFile(t.p.league), file) << "written back as it was read";
        EXPECT_EQ(isHandicapLeague(t.p.league), c.handicap);
        EXPECT_EQ(isMixedLeague(t.p.league), c.isMixed);
        EXPECT_EQ(keepPeriodOn(t.p.league), c.keepPeriod);
    }
}

// The averages pass after the load asks what the rules say, every bowler in
// turn, and the standing sheet takes the same rules for its columns.
TEST(LeagueRules, TheLoadAndTheStandingSheetFollowTheSameRules) {
    for (const RuleCase& c : kRules) {
        SCOPED_TRACE(caseName(c));
        TestProgram t;
        t.files.put("HAND.LGD",
                    handMadeFile(c.keepAverageOn, c.mixed, c.keepAverageGames, c.leagueKind));
        ASSERT_TRUE(readLeagueFile(t.p, "HAND.LGD"));
        std::vector<std::string> asked;
        t.terminal.onRead = [&] {
            if (!t.terminal.pending.empty()) return;
            std::string prompt = screenRow(t.p, 24);
            if (prompt.find("Male or Female(M-F)") != std::string::npos) {
                asked.push_back("sex");
                t.terminal.keys({"F", key::ENTER});
            } else if (prompt.find("Calculate/Keep average(C/K)") != std::string::npos) {
                asked.push_back("average");
                t.terminal.keys({"C", key::ENTER});
            }
        };
        refreshAveragesAndHandicaps(t.p);
        std::vector<std::string> expected;
        for (int bowler = 0; bowler < 2; ++bowler) {
            if (c.isMixed) expected.push_back("sex");
            if (c.keepPeriod) expected.push_back("average");
        }
        if (c.keepPeriod) expected.push_back("average");  // the substitute
        EXPECT_EQ(asked, expected);

        t.terminal.onRead = nullptr;
        t.terminal.keys({key::ENTER});
        ASSERT_EQ(printStandingSheet(t.p), Place::mainMenu);
        ASSERT_EQ(t.printer.jobs.size(), 1u);
        const std::string& sheet = t.printer.jobs[0];
        EXPECT_EQ(sheet.find("High Scratch  Game Hi  Handicap") != std::string::npos, c.handicap);
        // The bowler's handicap of 40 stands at column 20 only in a handicap league.
        EXPECT_EQ(sheet.find("BOWLER ONE          40") != std::string::npos, c.handicap);
    }
}

// The sheet's rows index a team's bowler array: never past its room.
TEST(LeagueRules, ASheetNeverHasMoreRowsThanATeamHasRoom) {
    const struct {
        int bowlers;
        float subs;
        int rows;
    } cases[] = {{0, 0, 0}, {4, 0, 4}, {5, 5, 10}, {5, 6, 10}, {0, 10, 10},
                 {3, 1e30f, 10}, {0, -2, 0}, {2, 1.5f, 4}};
    for (const auto& c : cases) {
        League league;
        league.bowlersPerTeam = int16_t(c.bowlers);
        league.teams[0].subsThisWeek = c.subs;
        EXPECT_EQ(sheetRowCount(league, league.teams[0]), c.rows) << c.bowlers << " " << c.subs;
    }
}

}  // namespace
}  // namespace tenpin::test
