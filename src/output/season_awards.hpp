// SPDX-License-Identifier: MIT
// Each person's nights of a season, for the awards, from the weeks' league
// files (the series from the totals) and, where kept, the weeks' sheets.
#pragma once

#include <vector>

#include "output/awards.hpp"
#include "output/season.hpp"

namespace tenpin {

// The season's people with a night for each week they bowled: the week's
// three games taken from the totals as one series (no single games), the
// average of the week before as the one the night is judged by.
std::vector<AwardBowler> awardBowlers(const Season& season);

}  // namespace tenpin
