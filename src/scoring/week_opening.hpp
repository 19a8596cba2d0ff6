// Input Scores: the unsaved-data warning, date bowled, pairing of the lanes.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

// Main-menu choice 1. Returns the main menu when the warning is declined or
// the date is abandoned with Escape (saveState 0); otherwise pairs the lanes,
// clears the substitutes' games and runs the week's scoring from lane 1.
Place openWeek(Program& p);
// Clears the screen and lists the teams under teamListTitle: in team order,
// or, when showOpponents is 1, the teams of laneTeam lane by lane (odd lanes
// left, even lanes right). Sets showOpponents back to 0; the cursor ends on
// column 1 of the row below the last pair.
void showTeamList(Program& p);

}  // namespace tenpin
