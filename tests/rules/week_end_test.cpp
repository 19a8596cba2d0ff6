// SPDX-License-Identifier: MIT
#include "rules/week_end.hpp"

#include <gtest/gtest.h>

#include "rules/rules_fixtures.hpp"

namespace tenpin {
namespace {

using test::smallLeague;

// Ends a week on small leagues and checks what endWeek does with scores already stored in the
// teams and bowlers. setWeek stands in for posting a sheet, then endWeek takes the teams in lane
// order, pairs neighbours, awards the games, and returns the pairs and sorted standings while it
// updates the league's wins, high games and sub count. The last test calls offerHighGame directly
// to show how one record's three places are kept.
struct TeamWeek {
    std::array<float, 3> games, pins;
};

// Stores a week's games and handicap pins with the series sums that belong to them. The week's
// figures are overwritten, but grandTotal is added to, so a second call for the same team would
// count both weeks.
void setWeek(Team& team, const TeamWeek& week) {
    team.game1 = week.games[0];
    team.game2 = week.games[1];
    team.game3 = week.games[2];
    team.handicapPins1 = week.pins[0];
    team.handicapPins2 = week.pins[1];
    team.handicapPins3 = week.pins[2];
    team.seriesScratch = week.games[0] + week.games[1] + week.games[2];
    team.handicapPinsSeries = week.pins[0] + week.pins[1] + week.pins[2];
    team.grandTotal += team.seriesScratch + team.handicapPinsSeries;
}

using W = GameWinner;

// Two teams' week on a pair of lanes, the expected winner of each game, and the games each team
// wins, a tie giving half a game to both.
struct PairCase {
    const char* what;
    TeamWeek lane1, lane2;
    std::array<GameWinner, 3> winners;
    float wonLane1, wonLane2;
};
// The first pair compares 530, 460, 480 with 530, 480, 510: a tie and two losses, so lane 1 takes
// 0.5 and lane 2 takes 2.5.
const PairCase kPairs[] = {
    {"games go on totals with handicap pins", {{520, 450, 470}, {10, 10, 10}},
     {{500, 450, 480}, {30, 30, 30}}, {W::tie, W::secondTeam, W::secondTeam}, 0.5f, 2.5f},
    {"a sweep", {{600, 600, 600}, {0, 0, 0}}, {{500, 500, 500}, {0, 0, 0}},
     {W::firstTeam, W::firstTeam, W::firstTeam}, 3, 0},
    {"three ties", {{500, 500, 500}, {0, 0, 0}}, {{490, 490, 490}, {10, 10, 10}},
     {W::tie, W::tie, W::tie}, 1.5f, 1.5f},
};

// Team 2 bowls on lane 1 against team 1 on lane 2, beside teams 3 and 4.
TEST(WeekEndRules, EachLanePairWinsItsGamesAndTheStandingsFollow) {
    for (const PairCase& c : kPairs) {
        SCOPED_TRACE(c.what);
        League league = smallLeague(4, 1);
        setWeek(league.teams[1], c.lane1);
        setWeek(league.teams[0], c.lane2);
        setWeek(league.teams[2], {{400, 400, 400}, {0, 0, 0}});
        setWeek(league.teams[3], {{0, 0, 0}, {0, 0, 0}});
        // Wins from earlier weeks, which keep TEAM 4 on top of the standings although it scores no
        // pins this week.
        league.teams[3].gamesWon = 10;
        // The list holds team indexes from 0 in lane order, two to a pair: 1 meets 0, and 2 meets
        // 3.
        WeekEnd end = endWeek(league, {1, 0, 2, 3}, 0);
        ASSERT_EQ(end.pairs.size(), 2u);
        EXPECT_EQ(end.pairs[0].firstTeam, 1);
        EXPECT_EQ(end.pairs[0].secondTeam, 0);
        EXPECT_EQ(end.pairs[0].games, c.winners);
        EXPECT_EQ(league.teams[1].gamesWon, c.wonLane1);
        EXPECT_EQ(league.teams[0].gamesWon, c.wonLane2);
        // Team 4 did not bowl: it loses its games and has bowled none more.
        EXPECT_EQ(end.pairs[1].games, (std::array<GameWinner, 3>{W::firstTeam, W::firstTeam,
                                                                  W::firstTeam}));
        EXPECT_EQ(league.teams[2].gamesBowled, 3);
        EXPECT_EQ(league.teams[3].gamesBowled, 0);
        ASSERT_EQ(end.standings.size(), 4u);
        EXPECT_EQ(end.standings[0].standingTeamName, "TEAM 4");
        EXPECT_EQ(end.standings[0].standingWon, 10);
        for (std::size_t i = 1; i < end.standings.size(); ++i) {
            const StandingRow& above = end.standings[i - 1];
            const StandingRow& below = end.standings[i];
            // Wins and pins folded into one sort key. Half a game weighs 50000, far more than the
            // 1800 pins that are the most a team bowls here, so pins decide only between equal
            // wins.
            EXPECT_GE(above.standingWon * 100000 + above.standingPins,
                      below.standingWon * 100000 + below.standingPins);
        }
    }
}

// The week's end offers every team's games to the team records and every
// regular bowler's to the bowler records, and the week's new subs join the list.
TEST(WeekEndRules, TheHighGamesAndTheSubListMoveOn) {
    League league = smallLeague(2, 1);
    // With handicap pins TEAM 1 has 500 + 30 and TEAM 2 has 520 + 10, which makes the tie at 530
    // checked below.
    setWeek(league.teams[0], {{500, 450, 480}, {30, 30, 30}});
    setWeek(league.teams[1], {{520, 450, 470}, {10, 10, 10}});
    Bowler& bowler = league.teams[0].bowlers[1];
    bowler.game1 = 210;
    bowler.game2 = 190;
    bowler.game3 = 0;
    bowler.weekSeries = 400;
    bowler.handicap = 5;
    bowler.seriesHandicap = 15;
    endWeek(league, {0, 1}, 3);
    EXPECT_EQ(league.subCount, 3);
    const HighGameTable& high = league.highGames;
    // Each record has three places in a row, so entries 1, 4, 13, 16, 19 and 22 are first places.
    // A team appears once, with its best game: TEAM 1's 500 takes second place, not TEAM 2's next
    // game.
    EXPECT_EQ(high[1].highGameName, "TEAM 2");
    EXPECT_EQ(high[1].highGameScore, 520);
    EXPECT_EQ(high[2].highGameName, "TEAM 1");
    EXPECT_EQ(high[2].highGameScore, 500);
    EXPECT_EQ(high[4].highGameScore, 530);  // team game with handicap: both 530
    EXPECT_EQ(high[4].highGameName, "TEAM 1+TEAM 2");
    EXPECT_EQ(high[13].highGameName, "B1-1");
    EXPECT_EQ(high[13].highGameScore, 210);
    // 210 + 5: the bowler's best game with the handicap of one game.
    EXPECT_EQ(high[16].highGameScore, 215);
    EXPECT_EQ(high[19].highGameScore, 400);
    // 400 + 15: the series with the handicap pins of the series.
    EXPECT_EQ(high[22].highGameScore, 415);
}

// Scores offered in this order, and the three places they should leave. A place not yet taken has
// an empty name and a score of 0.
struct OfferCase {
    const char* what;
    std::vector<std::pair<float, std::string>> offers;
    std::vector<std::pair<std::string, int16_t>> places;
};
const OfferCase kOffers[] = {
    {"higher scores push the others down",
     {{180, "A"}, {200, "B"}, {190, "C"}},
     {{"B", 200}, {"C", 190}, {"A", 180}}},
    {"a holder keeps one place", {{180, "A"}, {200, "A"}}, {{"A", 200}, {"", 0}, {"", 0}}},
    {"a tie joins the names", {{200, "A"}, {200, "B"}}, {{"A+B", 200}, {"", 0}, {"", 0}}},
};

TEST(WeekEndRules, AnOfferedScoreTakesItsPlaceInTheRecord) {
    for (const OfferCase& c : kOffers) {
        SCOPED_TRACE(c.what);
        League league = smallLeague(2, 1);
        // 13 is the first place of the record; the two entries after it are its second and third.
        for (const auto& [score, name] : c.offers) offerHighGame(league, 13, score, name);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(league.highGames[13 + k].highGameName, c.places[std::size_t(k)].first);
            EXPECT_EQ(league.highGames[13 + k].highGameScore, c.places[std::size_t(k)].second);
        }
    }
}

}  // namespace
}  // namespace tenpin
