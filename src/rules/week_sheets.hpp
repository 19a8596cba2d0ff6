// SPDX-License-Identifier: MIT
// A bowled week's sheets as they were posted, kept beside the league file
// (which holds only season totals): who bowled whom, every row's games, the
// teams' totals and the games each team won.
#pragma once

#include <string>
#include <vector>

#include "rules/lane_sheet.hpp"
#include "rules/week_end.hpp"

namespace tenpin {

struct WeekSheets {
    std::string dateBowled;          // code page 437, as typed for the week
    std::vector<int> lanes;          // the team on each lane, lane 1 first
    std::vector<PostedSheet> sheets; // in the order posted
    std::vector<PairResult> pairs;   // each lane pair's games, once the week is ended
    bool ended = false;              // the week's end has been worked out

    // A week is held once a sheet has been posted.
    bool held() const { return !sheets.empty(); }
};

}  // namespace tenpin
