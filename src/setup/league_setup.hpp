// SPDX-License-Identifier: MIT
// The setup of a new league: colours, settings form, team and bowler names.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

// Runs the setup from the colour page to the writing of START.LGD; returns the
// files menu when it is abandoned, else where the completion goes on.
Place runLeagueSetup(Program& p);

}  // namespace tenpin
