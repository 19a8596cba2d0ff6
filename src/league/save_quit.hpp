// Save Data, Quit and the unsaved-data question.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

Place saveWeek(Program& p);
Place quitProgram(Program& p);
// The unsaved-data question; true for yes (the screen is then cleared).
bool askDiscardChanges(Program& p);

}  // namespace tenpin
