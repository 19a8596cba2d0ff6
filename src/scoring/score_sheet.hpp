// SPDX-License-Identifier: MIT
// Score sheet of one lane's team: substitutes, grid, totals, confirmation.
#pragma once

#include <string>
#include <vector>

#include "core/program.hpp"

namespace tenpin {

// Runs the whole sheet of team t; returns once the
// secretary has accepted it (the sheet cannot be abandoned), with the list
// entries of its substitutes.
std::vector<int> enterScoreSheet(Program& p, int t);

// The blind-score hint on row 24; wipes the foot box and repairs the frame under it.
void showBlindHint(Program& p);

}  // namespace tenpin
