// SPDX-License-Identifier: MIT
// The week's scoring loop and its posting: season totals, high games, games won.
#pragma once

#include <string>
#include <vector>

#include "core/program.hpp"

namespace tenpin {

// Takes the sheets of the teams on `lanes` (one a team, lane 1 first) from
// lane `firstLane` (from 0) to the last, posting each as it is accepted, then
// ends the week; goes on at the main menu.
Place runWeekScoring(Program& p, const std::vector<int>& lanes, int firstLane);
// Posts the accepted sheet of team t, its substitutes the list entries
// `subs`, into the season totals of its bowlers and substitutes.
void postTeamResults(Program& p, int t, const std::vector<int>& subs);
// Offers score S of holder `name` to the record whose first place is entry g.
void offerHighGame(Program& p, int g, float score, const std::string& name);

}  // namespace tenpin
