// Posting of the week: season totals, high games, games won.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

// The week's lanes from `laneIndex` on, then the week's end.
Place runWeekScoring(Program& p, int laneIndex);
// Posts the accepted sheet of the team on p.laneIndex.
void postTeamResults(Program& p);
// Offers one result to the record whose first place is entry g.
void offerHighGame(Program& p, int g, float score, const std::string& name);

}  // namespace tenpin
