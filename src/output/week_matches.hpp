// SPDX-License-Identifier: MIT
// The week just bowled on the site's front page, from its kept sheets.
#pragma once

#include <string>

#include "output/season.hpp"

namespace tenpin {

// The week's matches as its kept sheets have them: each lane pair's two
// teams with their games with handicap and who won each game, and every
// bowler's games. Empty for a week without kept sheets.
std::string bowledWeekSection(const SeasonWeek& week);
// The same, put at the end of a page.
void appendBowledWeekSection(std::string& out, const SeasonWeek& week);

}  // namespace tenpin
