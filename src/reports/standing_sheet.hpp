// SPDX-License-Identifier: MIT
// Main menu 2: the weekly standing sheet.
#pragma once

#include "core/program.hpp"

namespace tenpin {

// Prints the heading, standings, high games, rosters and substitutes after
// the printer check; always goes on at the main menu.
Place printStandingSheet(Program& p);

}  // namespace tenpin
