// SPDX-License-Identifier: MIT
// Change Hi Game: the high-game table's names and scores.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

Place changeHighGames(Program& p);

}  // namespace tenpin
