// SPDX-License-Identifier: MIT
// The order of the standings and the rows the standing sheet prints.
#pragma once

#include <vector>

#include "rules/league.hpp"

namespace tenpin {

// One team's line of the standings, as it stood when they were sorted.
struct StandingRow {
    std::string standingTeamName;
    float standingPins = 0;
    float standingWon = 0;
    float standingBowled = 0;
};

// The league's teams (their indices) by games won x 100000 + pins, highest
// first; equal keys keep the order the sorting passes leave them in.
std::vector<int> standingsOrder(const League& league);

// The standings rows in that order: name, pins, games won and bowled.
std::vector<StandingRow> standingRows(const League& league);

}  // namespace tenpin
