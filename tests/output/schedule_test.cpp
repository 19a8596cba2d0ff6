// SPDX-License-Identifier: MIT
#include "output/schedule.hpp"

#include <gtest/gtest.h>

#include <algorithm>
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
// once a week on lanes of its own. Lanes cannot always come out within one:
// four teams over ten weeks meet in rounds 4, 3 and 3 times, and whatever
// the lanes one team then bowls 6 times on one pair and 4 on the other.
TEST(Schedule, RegularWeeksAreBalancedForEveryLeagueSize) {
    for (int teams = 4; teams <= 36; ++teams)
        for (int weeks = 10; weeks <= 40; ++weeks) {
            SCOPED_TRACE(std::to_string(teams) + " teams, " + std::to_string(weeks) + " weeks");
            std::vector<ScheduledWeek> schedule = makeSchedule({teams, weeks, {}, {}, -1});
            ASSERT_EQ(int(schedule.size()), weeks);
            Balance b = balanceOf(schedule, teams);
            ASSERT_LE(b.meetingsSpread, 1);
            ASSERT_LE(b.worstLaneSpread, 3);
            ASSERT_TRUE(b.oneByeAWeek);
            ASSERT_TRUE(b.everyTeamOnceAWeek);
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
