// SPDX-License-Identifier: MIT
// What the published tables say about a league, in one place: the groups and
// records of the high-game table, the team average, the words for a
// bowler's average mode and sex.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/league.hpp"

namespace tenpin {

// A record of the high-game table: its first entry and its name.
struct HighGameRecord {
    int first;  // places 1 to 3 are entries first to first + 2
    std::string name;
};

// A group of the high-game table as the standing sheet shows it: the teams,
// the bowlers (the men of a mixed league), the women of a mixed league.
struct HighGameGroup {
    std::string name;
    std::vector<HighGameRecord> records;  // two in a scratch league, four else
};

std::vector<HighGameGroup> highGameGroups(const League& league);

// The team's pins / games bowled, truncated as on the standing sheet; none
// before its first games.
std::optional<float> teamAverage(float pins, float gamesBowled);

// "calculated", "kept" or "undecided", as the league's averages pass reads
// averageMode: undecided is a 0 that opening the league asks about.
std::string averageModeName(const League& league, float averageMode);
// "male", "female", or empty when not asked.
std::string sexName(float sex);

// The teams of the league, 0 to lastTeam within its room.
int teamCount(const League& league);
// The regular positions of every team, 1 to this.
int positionCount(const League& league);

}  // namespace tenpin
