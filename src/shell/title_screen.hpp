// SPDX-License-Identifier: MIT
// The title screen shown for a little over 15 seconds at start-up.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

void showTitleScreen(Program& p);

}  // namespace tenpin
