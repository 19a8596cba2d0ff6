// SPDX-License-Identifier: MIT
// Edit Scores: names and stored values of teams, bowlers and subs, and the swap.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

Place editScores(Program& p);

}  // namespace tenpin
