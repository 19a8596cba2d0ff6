// SPDX-License-Identifier: MIT
// The largest league the program holds, part way through its season, and the
// keys of one whole week of it: shared by the benchmarks, the season run and
// the league file generator.
#pragma once

#include <string>
#include <vector>

#include "rules/league.hpp"

namespace tenpin::bench {

// 36 teams of 5 bowlers, 30 substitutes, a mixed handicap league after
// `weeksBowled` weeks: every total, average, handicap and high game filled.
League largestLeague(int weeksBowled = 15);

// The keys of one week typed from the main menu's "1": the date, the pairing
// of all 36 lanes, and every team's sheet (one substitute from the list on
// every third sheet), each accepted. `week` varies the scores.
std::vector<std::string> weekKeys(const League& league, int week);

// The centre's score file of one week of it, as `tenpin import` reads it:
// every team's five bowlers bowl, lanes 1 to 36 in team order; 540 rows,
// one per bowler per game, with a column the reader passes over.
std::string weekScoreFile(const League& league, int week);

// The keys that save the week from the main menu as month and day (JAN12.LGD).
std::vector<std::string> saveKeys(const std::string& month, int day);

}  // namespace tenpin::bench
