// SPDX-License-Identifier: MIT
// Input Scores: the unsaved-data warning, date bowled, pairing of the lanes.
#pragma once

#include <string>
#include <vector>

#include "core/program.hpp"

namespace tenpin {

// Main-menu choice 1. Returns the main menu when the warning is declined or
// the date is abandoned with Escape (saveState 0); otherwise pairs the lanes,
// clears the substitutes' games and runs the week's scoring from lane 1.
Place openWeek(Program& p);
// Clears the screen and lists the teams under `title`: in team order, or
// the team on each of `lanes` (one a team, lane 1 first; odd lanes left, even
// lanes right). The cursor ends on column 1 of the row below the last pair.
void showTeamList(Program& p, const std::string& title, const std::vector<int>& lanes = {});

}  // namespace tenpin
