// SPDX-License-Identifier: MIT
// Substitute selection at the start of a team's score sheet, and the sub list.
#pragma once

#include <string>
#include <vector>

#include "core/program.hpp"

namespace tenpin {

// The counts taken when a team's sheet is opened; every restart of the sheet
// puts them back, dropping the substitutes the abandoned attempt added.
struct SubSnapshot {
    float subCount = 0;
    float subsThisWeek = 0;
    float savedSubCount = 0;
};
SubSnapshot takeSubSnapshot(const Program& p, int t);

// How many substitutes team t uses and which ones: sets subsThisWeek and
// returns the list entry of each, in slot order; adds new substitutes after
// savedSubCount. Escape at any prompt starts the dialogue again from the
// snapshot.
std::vector<int> chooseSubstitutes(Program& p, int t, const SubSnapshot& snapshot);

// The sub list screen: entries `first` (0, "Sub not listed ", during score
// entry; 1 for the corrections), first + 2, ... up to subCount on the left,
// the next number beside each on the right.
void showSubList(Program& p, int first);

}  // namespace tenpin
