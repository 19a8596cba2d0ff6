// SPDX-License-Identifier: MIT
// The end of the setup: page eject, START.LGD, the completion screen (which
// Save Data shows too, from league/save_quit).
#pragma once

#include <string>

#include "core/program.hpp"
#include "league/save_quit.hpp"

namespace tenpin {

// Asks the page eject and writes START.LGD.
Place completeSetup(Program& p);

}  // namespace tenpin
