// The setup of a new league: colours, settings form, team and bowler names.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

Place runLeagueSetup(Program& p);

}  // namespace tenpin
