// Input Scores: the unsaved-data warning, date bowled, pairing of the lanes.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

Place openWeek(Program& p);
// The team list from teamListTitle and showOpponents (set back to 0).
void showTeamList(Program& p);

}  // namespace tenpin
