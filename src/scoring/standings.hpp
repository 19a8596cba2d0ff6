// SPDX-License-Identifier: MIT
// The order of the standings rows.
#pragma once

#include <string>
#include <vector>

#include "core/program.hpp"

namespace tenpin {

// Unless standingsSorted is already 1: copies every team into the standings
// rows and orders them by games won x 100000 + pins, highest first, showing
// "Sorting" meanwhile; leaves a cleared screen and standingsSorted 1.
void sortStandings(Program& p);

// The league's teams (their indices) in the order sortStandings gives them:
// games won x 100000 + pins, highest first; equal keys as its passes leave them.
std::vector<int> standingsOrder(const League& league);

}  // namespace tenpin
