// Main menu 5: every bowler's games of the week with handicap.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

Place printHandicapSheet(Program& p);

}  // namespace tenpin
