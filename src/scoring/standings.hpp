// The order of the standings rows.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

// Fills the standings rows by games won and pins; standingsSorted becomes 1.
void sortStandings(Program& p);

}  // namespace tenpin
