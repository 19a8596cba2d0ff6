// SPDX-License-Identifier: MIT
#include "rules/next_season.hpp"

#include <gtest/gtest.h>


#include "league/league_file.hpp"
#include "rules/average_rules.hpp"
#include "rules/lane_sheet.hpp"
#include "rules/week_end.hpp"
#include "output/output_fixtures.hpp"
#include "rules/rules_fixtures.hpp"

namespace tenpin::test {
namespace {

League demoWeek(const std::string& week) { return storedDemo(week); }

// Bowls a week: lanes in team order, every row of every team the same
// three games, the week ended. Returns each team's posted sheet.
std::vector<PostedSheet> bowlWeek(League& league, float game) {
    std::vector<PostedSheet> sheets;
    std::vector<int> lanes;
    for (int t = 0; t <= league.lastTeam; ++t) {
        TypedSheet typed;
        typed.team = t;
        for (int b = 1; b <= league.bowlersPerTeam; ++b) typed.rows.push_back({{}, {game, game, game}});
        sheets.push_back(postTypedSheet(league, typed));
        lanes.push_back(t);
    }
    endWeek(league, lanes, league.subCount);
    return sheets;
}

// The last week's averages become the kept entering averages of the new
// season: opened, the league asks nothing and every bowler's first sheet
// carries the handicap of last season's average.
TEST(NextSeason, TheFirstWeekBowlsOnLastSeasonsAverages) {
    League last = demoWeek("JAN19");
    League finals = last;
    workOutAllAverages(finals);

    League next = last;
    startNextSeason(next);
    // Written and read back as the program opens it, its averages pass run.
    League opened;
    ASSERT_EQ(parseLeagueFile(formatLeagueFile(next), opened), 0);
    NoAnswers answers;
    runAveragesPass(opened, answers);
    EXPECT_EQ(answers.undecided, 0);

    std::vector<PostedSheet> sheets = bowlWeek(opened, 150);
    for (int t = 0; t <= last.lastTeam; ++t)
        for (int b = 1; b <= last.bowlersPerTeam; ++b) {
            const Bowler& final_ = finals.teams[t].bowlers[b];
            SCOPED_TRACE(final_.name);
            ASSERT_GT(final_.gamesBowled, 0);
            float expected = std::max(0.0f, handicapOf(last, final_.average));
            EXPECT_EQ(sheets[size_t(t)].rows[size_t(b - 1)].handicap, expected);
            EXPECT_EQ(sheets[size_t(t)].rows[size_t(b - 1)].name, final_.name);
            // No keep period in this league: the week's games make the average.
            const Bowler& now = opened.teams[t].bowlers[b];
            EXPECT_EQ(now.gamesBowled, 3);
            EXPECT_EQ(now.totalPins, 450);
        }
    for (int t = 0; t <= last.lastTeam; ++t) {
        EXPECT_EQ(opened.teams[t].gamesBowled, 3);
        EXPECT_EQ(opened.teams[t].name, last.teams[t].name);
    }
}

TEST(NextSeason, SettingsStayAndTotalsAreCleared) {
    League last = demoWeek("JAN19");
    League next = last;
    startNextSeason(next);
    EXPECT_EQ(next.leagueName, last.leagueName);
    EXPECT_EQ(next.leaguePresident, last.leaguePresident);
    EXPECT_EQ(next.association, last.association);
    EXPECT_EQ(next.handicapFactor, last.handicapFactor);
    EXPECT_EQ(next.handicapBase, last.handicapBase);
    EXPECT_EQ(next.mixed, last.mixed);
    EXPECT_EQ(next.subCount, last.subCount);
    EXPECT_EQ(next.pageEject, last.pageEject);
    EXPECT_EQ(next.dateBowled, "");
    for (int t = 0; t <= last.lastTeam; ++t) {
        const Team& team = next.teams[t];
        EXPECT_EQ(team.grandTotal + team.gamesWon + team.gamesBowled + team.game1 +
                      team.seriesScratch + team.seriesHandicap + team.handicapPinsSeries +
                      team.subsThisWeek,
                  0);
        for (int b = 1; b <= last.bowlersPerTeam; ++b) {
            const Bowler& bowler = team.bowlers[b];
            EXPECT_EQ(bowler.sex, last.teams[t].bowlers[b].sex);
            EXPECT_EQ(bowler.gamesBowled + bowler.totalPins + bowler.game1 + bowler.weekSeries, 0);
            EXPECT_EQ(bowler.averageMode, 2);
        }
        for (int row = last.bowlersPerTeam + 1; row <= SHEET_ROWS; ++row)
            EXPECT_EQ(team.bowlers[row].name, "");
    }
    for (int s = 1; s <= subsInUse(last); ++s) {
        EXPECT_EQ(next.subs[s].name, last.subs[s].name);
        EXPECT_EQ(next.subs[s].gamesBowled, 0);
    }
    for (int g = 1; g <= HIGH_GAME_ENTRIES; ++g) {
        EXPECT_EQ(next.highGames[g].highGameName, "");
        EXPECT_EQ(next.highGames[g].highGameScore, 0);
    }
}

// With a keep period the entering average is held for its games, as a
// returning bowler's typed one is; one who never bowled is asked again.
TEST(NextSeason, AKeepPeriodHoldsTheEnteringAverage) {
    League last = smallLeague(2, 2);
    last.keepAverageOn = 2;
    last.keepAverageGames = 6;
    Bowler& steady = last.teams[0].bowlers[1];
    steady.totalPins = 1620, steady.gamesBowled = 9, steady.averageMode = 1;  // 180
    Bowler& kept = last.teams[0].bowlers[2];
    kept.average = 140, kept.averageMode = 2;  // kept, no games
    for (int t = 0; t < 2; ++t)
        for (int b = 1; b <= 2; ++b)
            if (t == 1) last.teams[t].bowlers[b].totalPins = 1500, last.teams[t].bowlers[b].gamesBowled = 9,
                        last.teams[t].bowlers[b].averageMode = 1;
    last.teams[1].bowlers[2].totalPins = 0, last.teams[1].bowlers[2].gamesBowled = 0;  // never bowled

    League next = last;
    startNextSeason(next);
    EXPECT_EQ(next.teams[0].bowlers[1].average, 180);
    EXPECT_EQ(next.teams[0].bowlers[1].handicap, 18);  // (200 - 180) x 90 %
    EXPECT_EQ(next.teams[0].bowlers[2].average, 140);
    EXPECT_EQ(next.teams[0].bowlers[2].averageMode, 2);
    EXPECT_EQ(next.teams[1].bowlers[2].averageMode, 0);

    NoAnswers answers;
    runAveragesPass(next, answers);
    EXPECT_EQ(answers.undecided, 1);  // only the one who never bowled
    bowlWeek(next, 120);
    // Three games of six: the entering average holds, and so its handicap.
    NoAnswers again;
    runAveragesPass(next, again);
    EXPECT_EQ(next.teams[0].bowlers[1].average, 180);
    EXPECT_EQ(next.teams[0].bowlers[1].handicap, 18);
    bowlWeek(next, 120);
    runAveragesPass(next, again);
    // Six games: the keep period is over and the season's own pins count.
    EXPECT_EQ(next.teams[0].bowlers[1].average, 120);
}

}  // namespace
}  // namespace tenpin::test
