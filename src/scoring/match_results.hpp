// SPDX-License-Identifier: MIT
// The week's scoring loop and its posting: season totals, high games, games won.
#pragma once

#include <string>
#include <vector>

#include "core/program.hpp"

namespace tenpin {

// Takes the sheets of the lanes from `laneIndex` to the last, posting each
// as it is accepted, then ends the week; goes on at the main menu.
Place runWeekScoring(Program& p, int laneIndex);
// Posts the accepted sheet of the team on `laneIndex`, its substitutes the
// list entries `subs`, into the season totals of its bowlers and substitutes.
void postTeamResults(Program& p, int laneIndex, const std::vector<int>& subs);
// Offers score S of holder `name` to the record whose first place is entry g.
void offerHighGame(Program& p, int g, float score, const std::string& name);

}  // namespace tenpin
