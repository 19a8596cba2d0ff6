// Change Hi Game: the high-game table's names and scores.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

Place changeHighGames(Program& p);

}  // namespace tenpin
