// SPDX-License-Identifier: MIT
// Main menu 5: every bowler's games of the week with handicap.
#pragma once

#include "core/program.hpp"

namespace tenpin {

// Prints one line a regular bowler, in team order, after the printer check;
// always goes on at the main menu.
Place printHandicapSheet(Program& p);

}  // namespace tenpin
