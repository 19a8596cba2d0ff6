// SPDX-License-Identifier: MIT
// Small leagues for the rules' tests, made without a Program.
#pragma once

#include <string>

#include "rules/league.hpp"

namespace tenpin::test {

// `teams` teams named TEAM 1.. of `bowlers` bowlers named B<team>-<position>,
// a handicap league of 90 % of 200 unless `scratch`.
inline League smallLeague(int teams, int bowlers, bool scratch = false) {
    League league;
    league.leagueKind = scratch ? 2 : 1;
    league.handicapBase = 200;
    league.handicapFactor = 0.9;
    league.mixed = 1;
    league.keepAverageOn = 1;
    league.lastTeam = int16_t(teams - 1);
    league.bowlersPerTeam = int16_t(bowlers);
    for (int t = 0; t < teams; ++t) {
        league.teams[t].name = "TEAM " + std::to_string(t + 1);
        for (int b = 1; b <= bowlers; ++b)
            league.teams[t].bowlers[b].name = "B" + std::to_string(t + 1) + "-" + std::to_string(b);
    }
    return league;
}

}  // namespace tenpin::test
