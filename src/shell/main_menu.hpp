// SPDX-License-Identifier: MIT
// The main menu, the hub every function returns to.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

// Draws the menu, reads a choice and runs its function; returns where the
// program goes on.
Place showMainMenu(Program& p);

}  // namespace tenpin
