// SPDX-License-Identifier: MIT
#include "rules/next_season.hpp"

#include <algorithm>

#include "rules/average_rules.hpp"

namespace tenpin {

namespace {

// The entering average: the last season's, kept as a returning bowler's is.
template <typename Person>
void carryAverage(Person& person) {
    // Read before gamesBowled is cleared below. An average of 150 with no games counts only if it
    // was a kept one; otherwise the person starts undecided with 0.
    bool hasAverage = person.average != 0 && (person.gamesBowled > 0 || person.averageMode == 2);
    person.averageMode = hasAverage ? 2 : 0;
    if (!hasAverage) {
        person.average = 0;
        person.handicap = 0;
    }
    person.gamesBowled = 0;
    person.totalPins = 0;
    person.game1 = person.game2 = person.game3 = 0;
    person.weekSeries = 0;
}

}  // namespace

void startNextSeason(League& league) {
    // Has to come first: it needs the season's pins and games, which carryAverage clears.
    workOutAllAverages(league);
    league.dateBowled.clear();
    int teams = std::clamp(league.lastTeam + 1, 0, MAX_TEAMS);
    int positions = std::clamp(static_cast<int>(league.bowlersPerTeam), 0, MAX_BOWLERS);
    for (int t = 0; t < teams; ++t) {
        Team& team = league.teams[size_t(t)];
        // Starting from an empty team clears all that is not copied over: totals, games won and
        // rows past the regulars.
        Team fresh;
        fresh.name = team.name;
        for (int b = 1; b <= positions; ++b) {
            fresh.bowlers[size_t(b)] = team.bowlers[size_t(b)];
            Bowler& bowler = fresh.bowlers[size_t(b)];
            carryAverage(bowler);
            bowler.seriesHandicap = 0;
            // carryAverage leaves the old handicap beside a kept average, so it is worked out
            // again from that average; an undecided bowler's is already 0.
            if (bowler.averageMode == 2) refreshBowler(league, bowler);
            else bowler.handicapCopy = bowler.handicap;
        }
        team = fresh;  // the week's sub rows go with the rest
    }
    // Entry 0 and entries past the count in use are left as they are.
    for (int s = 1; s <= subsInUse(league); ++s) {
        Sub& sub = league.subs[size_t(s)];
        carryAverage(sub);
        if (sub.averageMode == 2) refreshSub(league, sub);
        else sub.handicapCopy = sub.handicap;
    }
    league.highGames = HighGameTable{};
}

}  // namespace tenpin
