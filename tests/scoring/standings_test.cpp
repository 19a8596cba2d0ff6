// SPDX-License-Identifier: MIT
#include "scoring/standings.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::screenRow;
using test::TestProgram;

// Both figures are floats because half a game can be won, and the values used here are exact in a
// float, so the row checks can compare with plain equality.
struct TeamResult {
    float won, pins;
};

struct SortCase {
    const char* what;
    std::vector<TeamResult> teams;  // team k is named "T<k+1>"
    std::vector<std::string> order;
};

// The orders fit a key of games won times 100000 plus pins: 10.5 games and 11000 pins make
// 1061000, the same as 10 games and 61000 pins. Ties follow the sort's exchanges and not the team
// order. With keys 5, 5, 7 the first and third rows change places, giving T3, T2, T1, where a
// stable sort would give T3, T1, T2.
const SortCase kSorts[] = {
    {"half a game beats fewer than 50000 pins more", {{10, 60999}, {10.5, 11000}}, {"T2", "T1"}},
    {"more than 50000 pins beat half a game", {{10.5, 11000}, {10, 61001}}, {"T2", "T1"}},
    {"exactly 50000 more: equal keys stay", {{10.5, 11000}, {10, 61000}}, {"T1", "T2"}},
    {"exactly 50000 more, other way round", {{10, 61000}, {10.5, 11000}}, {"T1", "T2"}},
    {"equal games won: more pins first", {{7, 5000}, {7, 5001}}, {"T2", "T1"}},
    {"one pair already in order", {{3, 900}, {0, 1200}}, {"T1", "T2"}},
    {"keys 5, 5, 7", {{0, 5}, {0, 5}, {0, 7}}, {"T3", "T2", "T1"}},
    {"all equal: untouched", {{2, 10}, {2, 10}, {2, 10}, {2, 10}}, {"T1", "T2", "T3", "T4"}},
    {"season totals",
     {{12, 21345}, {15.5, 20990}, {12, 21890}, {15.5, 20990}, {0, 0}, {27, 25000}},
     {"T6", "T4", "T2", "T3", "T1", "T5"}},
};

// The list must not be empty, as lastTeam is the highest index and not a count.
void setTeams(League& league, const std::vector<TeamResult>& teams) {
    league.lastTeam = int16_t(teams.size() - 1);
    for (size_t k = 0; k < teams.size(); ++k) {
        Team& team = league.teams[k];
        team.name = "T" + std::to_string(k + 1);
        team.gamesWon = teams[k].won;
        team.grandTotal = teams[k].pins;
        // Differs for each team (3, 6, 9 and so on), so a row that lost its own figures shows even
        // where games won and pins tie.
        team.gamesBowled = float(3 * (k + 1));
    }
}

TEST(SortStandings, OrdersByGamesWonThenPins) {
    for (const SortCase& c : kSorts) {
        // A new program for each case: the sort does nothing while standingsSorted is 1, and it
        // leaves it at 1.
        TestProgram tp;
        setTeams(tp.p.league, c.teams);
        sortStandings(tp.p);
        std::vector<std::string> order;
        for (size_t i = 0; i < c.teams.size(); ++i)
            order.push_back(tp.p.standings[i].standingTeamName);
        EXPECT_EQ(order, c.order) << c.what;
        EXPECT_EQ(tp.p.standingsSorted, 1);
        // Every row carries its own team's figures along.
        for (size_t i = 0; i < c.teams.size(); ++i) {
            const StandingRow& row = tp.p.standings[i];
            int k = std::stoi(row.standingTeamName.substr(1)) - 1;
            EXPECT_EQ(row.standingWon, c.teams[k].won) << c.what;
            EXPECT_EQ(row.standingPins, c.teams[k].pins) << c.what;
            EXPECT_EQ(row.standingBowled, float(3 * (k + 1))) << c.what;
        }
    }
}

TEST(SortStandings, LeavesTheTeamsInTheirOwnOrder) {
    TestProgram tp;
    setTeams(tp.p.league, {{1, 100}, {2, 100}});
    sortStandings(tp.p);
    EXPECT_EQ(tp.p.league.teams[0].name, "T1");
    EXPECT_EQ(tp.p.league.teams[0].gamesWon, 1);
    EXPECT_EQ(tp.p.standings[0].standingTeamName, "T2");
}

TEST(SortStandings, UpToDateOrderIsNotTouched) {
    TestProgram tp;
    setTeams(tp.p.league, {{1, 100}, {2, 100}});
    sortStandings(tp.p);
    locate(tp.p, 5, 10);
    writeText(tp.p, "MENU");

    tp.p.league.teams[0].gamesWon = 9;  // changed after the sort: not shown
    tp.p.league.teams[0].name = "RENAMED";
    sortStandings(tp.p);
    EXPECT_EQ(tp.p.standings[0].standingTeamName, "T2");
    EXPECT_EQ(tp.p.standings[1].standingTeamName, "T1");
    EXPECT_EQ(tp.p.standings[1].standingWon, 1);
    EXPECT_EQ(screenRow(tp.p, 5), "         MENU") << "screen untouched";
    EXPECT_EQ(tp.p.model.cursorColumn, 14);

    // Clearing the flag is what makes the sort run again; the renamed team now leads with 9 games
    // won against 2.
    tp.p.standingsSorted = 0;
    sortStandings(tp.p);
    EXPECT_EQ(tp.p.standings[0].standingTeamName, "RENAMED");
    EXPECT_EQ(test::screenText(tp.p).find_first_not_of(" \n"), std::string::npos)
        << "the sort leaves a cleared screen";
}

}  // namespace
}  // namespace tenpin
