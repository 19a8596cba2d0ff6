// SPDX-License-Identifier: MIT
// Save Data, Quit and the unsaved-data question.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

Place saveWeek(Program& p);
Place quitProgram(Program& p);
// The unsaved-data question; true for yes (the screen is then cleared).
bool askDiscardChanges(Program& p);
// After START.LGD is written, by the setup or by Save Data: " Startup
// complete" / " File saved as 'START.LGD'"; then the files menu.
Place showSetupComplete(Program& p);

}  // namespace tenpin
