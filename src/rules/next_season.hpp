// SPDX-License-Identifier: MIT
// The next season's start from the last week of a season.
#pragma once

#include "rules/league.hpp"

namespace tenpin {

// Turns the league of a season's last week into the start of the next one:
// the same settings, teams, bowlers and substitutes; every season total,
// week value, games won and the high-game table cleared; each bowler's and
// substitute's final average (the averages pass worked out) held as a kept
// entering average, so that the first week's handicap is last season's. One
// with no average yet is left undecided, to be asked when the league opens.
void startNextSeason(League& league);

}  // namespace tenpin
