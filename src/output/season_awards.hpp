// SPDX-License-Identifier: MIT
// Each person's nights of a season, for the awards, from the weeks' league
// files (the series from the totals) and, where kept, the weeks' sheets.
#pragma once

#include <vector>

#include "output/awards.hpp"
#include "output/season.hpp"

namespace tenpin {

// The season's people with a night for each week they bowled: the series
// from the totals of the week and the week before, the single games from
// the week's kept sheets where it has them, and the average of the week
// before as the one the night is judged by.
std::vector<AwardBowler> awardBowlers(const Season& season);

}  // namespace tenpin
