// SPDX-License-Identifier: MIT
#include "output/schedule.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace tenpin {
namespace {

struct Balance {
    int meetingsSpread = 0;  // most meetings of two teams less the fewest
    int worstLaneSpread = 0;  // a team's most games on one lane pair less its fewest
    bool oneByeAWeek = true;
    bool everyTeamOnceAWeek = true;
};

Balance balanceOf(const std::vector<ScheduledWeek>& weeks, int teams) {
    Balance b;
    int lanePairs = teams / 2;
    std::vector<std::vector<int>> meetings(size_t(teams), std::vector<int>(size_t(teams), 0));
    std::vector<std::vector<int>> lanes(size_t(teams), std::vector<int>(size_t(lanePairs), 0));
    for (const ScheduledWeek& week : weeks) {
        if (week.position) continue;
        std::multiset<int> seen;
        std::set<int> lanesUsed;
        int byes = 0;
        for (const ScheduledMatch& m : week.matches) {
            seen.insert(m.team);
            if (m.kind == RoundKind::bye) {
                ++byes;
                continue;
            }
            seen.insert(m.opponent);
            ++meetings[size_t(std::min(m.team, m.opponent))][size_t(std::max(m.team, m.opponent))];
            ++lanes[size_t(m.team)][size_t(m.lanePair)];
            ++lanes[size_t(m.opponent)][size_t(m.lanePair)];
            if (!lanesUsed.insert(m.lanePair).second) b.everyTeamOnceAWeek = false;
        }
        if (byes != teams % 2) b.oneByeAWeek = false;
        if (int(seen.size()) != teams || int(std::set<int>(seen.begin(), seen.end()).size()) != teams)
            b.everyTeamOnceAWeek = false;
    }
    int most = 0, fewest = 1 << 30;
    for (int a = 0; a < teams; ++a)
        for (int c = a + 1; c < teams; ++c) {
            most = std::max(most, meetings[size_t(a)][size_t(c)]);
            fewest = std::min(fewest, meetings[size_t(a)][size_t(c)]);
        }
    b.meetingsSpread = most - fewest;
    for (int t = 0; t < teams; ++t) {
        auto [lo, hi] = std::minmax_element(lanes[size_t(t)].begin(), lanes[size_t(t)].end());
        b.worstLaneSpread = std::max(b.worstLaneSpread, *hi - *lo);
    }
    return b;
}

// For every league size and season length a secretary may have: meetings
// as even as the weeks allow, one bye a week for an odd count, every team
// once a week on lanes of its own, and no team more than two games apart
// between its most- and least-used lane pair (four or five teams bowl on
// two pairs, checked against the least that can be done below).
class EveryLeagueSize : public testing::TestWithParam<int> {};

TEST_P(EveryLeagueSize, RegularWeeksAreBalanced) {
    int teams = GetParam();
    for (int weeks = 10; weeks <= 40; ++weeks) {
        SCOPED_TRACE(std::to_string(teams) + " teams, " + std::to_string(weeks) + " weeks");
        std::vector<ScheduledWeek> schedule = makeSchedule({teams, weeks, {}, {}, -1});
        ASSERT_EQ(int(schedule.size()), weeks);
        Balance b = balanceOf(schedule, teams);
        ASSERT_LE(b.meetingsSpread, 1);
        if (teams >= 6) {
            ASSERT_LE(b.worstLaneSpread, 2);
        }
        ASSERT_TRUE(b.oneByeAWeek);
        ASSERT_TRUE(b.everyTeamOnceAWeek);
    }
}

INSTANTIATE_TEST_SUITE_P(Schedule, EveryLeagueSize, testing::Range(4, 37));

// With two lane pairs, weeks of the same pairings differ only in how many
// of them put each match on lanes 1-2; trying every such count finds the
// least worst spread and the fewest teams with it. Four teams over ten
// weeks meet in rounds 4, 3 and 3 times, and whatever the lanes a team
// then bowls 6 times on one pair and 4 on the other; over fifteen weeks
// every team's count on lanes 1-2 has the same parity and they add up to
// 30, so one team is three games apart.
TEST(Schedule, TwoLanePairsAreAsEvenAsThePairingsAllow) {
    for (int teams = 4; teams <= 5; ++teams)
        for (int weeks = 10; weeks <= 40; ++weeks) {
            SCOPED_TRACE(std::to_string(teams) + " teams, " + std::to_string(weeks) + " weeks");
            std::vector<ScheduledWeek> schedule = makeSchedule({teams, weeks, {}, {}, -1});
            // Each distinct week's two matches and how often it comes.
            std::map<std::set<std::pair<int, int>>, int> rounds;
            std::vector<int> games(size_t(teams), 0);
            std::vector<int> onFirst(size_t(teams), 0);  // the schedule's games on lanes 1-2
            for (const ScheduledWeek& week : schedule) {
                std::set<std::pair<int, int>> pairs;
                for (const ScheduledMatch& m : week.matches) {
                    if (m.kind == RoundKind::bye) continue;
                    pairs.insert({std::min(m.team, m.opponent), std::max(m.team, m.opponent)});
                    for (int t : {m.team, m.opponent}) {
                        ++games[size_t(t)];
                        if (m.lanePair == 0) ++onFirst[size_t(t)];
                    }
                }
                ++rounds[pairs];
            }
            auto worst = [&](const std::vector<int>& first) {
                int most = 0, teamsAtMost = 0;
                for (int t = 0; t < teams; ++t) {
                    int spread = std::abs(2 * first[size_t(t)] - games[size_t(t)]);
                    if (spread > most) most = spread, teamsAtMost = 0;
                    if (spread == most) ++teamsAtMost;
                }
                return std::pair{most, teamsAtMost};
            };
            std::vector<std::pair<std::set<std::pair<int, int>>, int>> list(rounds.begin(), rounds.end());
            std::pair<int, int> least{1 << 30, 0};
            std::vector<int> first(size_t(teams), 0);
            std::function<void(size_t)> tryCounts = [&](size_t r) {
                if (r == list.size()) {
                    least = std::min(least, worst(first));
                    return;
                }
                const auto& [pairs, times] = list[r];
                auto [one, other] = std::pair{*pairs.begin(), *pairs.rbegin()};
                for (int x = 0; x <= times; ++x) {  // x weeks `one` on lanes 1-2, the others `other`
                    for (int t : {one.first, one.second}) first[size_t(t)] += x;
                    for (int t : {other.first, other.second}) first[size_t(t)] += times - x;
                    tryCounts(r + 1);
                    for (int t : {one.first, one.second}) first[size_t(t)] -= x;
                    for (int t : {other.first, other.second}) first[size_t(t)] -= times - x;
                }
            };
            tryCounts(0);
            EXPECT_EQ(worst(onFirst), least);
            if (weeks == 10 && teams == 4) {
                EXPECT_EQ(least.first, 2);
            }
            if (weeks == 15 && teams == 4) {
                EXPECT_EQ(least.first, 3);
            }
        }
}

// The seasons leagues mostly bowl: every team's lanes within one.
TEST(Schedule, CommonSeasonsGiveEveryTeamEachLanePairEvenly) {
    const std::pair<int, int> seasons[] = {{6, 30}, {8, 30},  {8, 32},  {9, 27}, {10, 36},
                                           {11, 33}, {12, 33}, {14, 26}, {16, 30}, {36, 40}};
    for (auto [teams, weeks] : seasons) {
        SCOPED_TRACE(std::to_string(teams) + " teams, " + std::to_string(weeks) + " weeks");
        Balance b = balanceOf(makeSchedule({teams, weeks, {}, {}, -1}), teams);
        EXPECT_LE(b.worstLaneSpread, 1);
        EXPECT_EQ(b.meetingsSpread, weeks % (teams - 1 + teams % 2) == 0 ? 0 : 1);
    }
}

TEST(Schedule, TheSameRequestGivesTheSameSchedule) {
    auto lanes = [](const std::vector<ScheduledWeek>& weeks) {
        std::vector<int> all;
        for (const ScheduledWeek& w : weeks)
            for (const ScheduledMatch& m : w.matches) all.insert(all.end(), {m.team, m.opponent, m.lanePair});
        return all;
    };
    EXPECT_EQ(lanes(makeSchedule({13, 30, {}, {}, -1})), lanes(makeSchedule({13, 30, {}, {}, -1})));
}

// A position round pairs the standings after the week before, 1 v 2 on
// lanes 1-2, 3 v 4 on 3-4 ...; the foot of an odd count has the bye. One
// not yet due is shown without pairings, and the regular weeks around it
// still go round the teams.
TEST(Schedule, PositionRoundsPairTheStandingsOfTheWeekBefore) {
    std::vector<int> standings = {4, 0, 2, 3, 1};
    std::vector<ScheduledWeek> weeks = makeSchedule({5, 12, {6, 12}, standings, 5});
    const ScheduledWeek& sixth = weeks[5];
    EXPECT_TRUE(sixth.position);
    ASSERT_TRUE(sixth.paired);
    ASSERT_EQ(sixth.matches.size(), 3u);
    EXPECT_EQ(sixth.matches[0].team, 4);
    EXPECT_EQ(sixth.matches[0].opponent, 0);
    EXPECT_EQ(sixth.matches[0].lanePair, 0);
    EXPECT_EQ(sixth.matches[1].team, 2);
    EXPECT_EQ(sixth.matches[1].opponent, 3);
    EXPECT_EQ(sixth.matches[1].lanePair, 1);
    EXPECT_EQ(sixth.matches[2].team, 1);
    EXPECT_EQ(sixth.matches[2].kind, RoundKind::bye);
    EXPECT_EQ(sixth.matches[0].kind, RoundKind::position);

    const ScheduledWeek& last = weeks[11];
    EXPECT_TRUE(last.position);
    EXPECT_FALSE(last.paired);
    EXPECT_TRUE(last.matches.empty());

    // Ten regular weeks of five teams: every two meet twice, as in a
    // season without the position rounds.
    Balance b = balanceOf(weeks, 5);
    EXPECT_EQ(b.meetingsSpread, 0);
    EXPECT_TRUE(b.oneByeAWeek);
}

TEST(Schedule, FewTeams) {
    EXPECT_TRUE(makeSchedule({0, 3, {}, {}, -1})[2].matches.empty());
    std::vector<ScheduledWeek> one = makeSchedule({1, 2, {}, {}, -1});
    ASSERT_EQ(one[1].matches.size(), 1u);
    EXPECT_EQ(one[1].matches[0].kind, RoundKind::bye);
    std::vector<ScheduledWeek> two = makeSchedule({2, 2, {}, {}, -1});
    ASSERT_EQ(two[1].matches.size(), 1u);
    EXPECT_EQ(two[1].matches[0].lanePair, 0);
}

TEST(Schedule, DatesAreReadAndWrittenAsTheCalendarHasThem) {
    EXPECT_EQ(parseDate("1970-01-01"), 0);
    EXPECT_EQ(dateText(*parseDate("2027-02-26") + 7), "2027-03-05");
    EXPECT_EQ(dateText(*parseDate("2028-02-26") + 7), "2028-03-04");  // a leap year
    for (const char* wrong : {"2027-02-30", "2027-13-01", "27-01-01", "2027-1-1", "2027-01-01x", ""})
        EXPECT_FALSE(parseDate(wrong)) << wrong;
}

}  // namespace
}  // namespace tenpin
