// SPDX-License-Identifier: MIT
// The rescue file: the unsaved league written to a league file of its own
// when the program must end without the user's Save Data.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

// Whether the league holds changes that no Save Data has written.
bool hasUnsavedChanges(const Program& p);

// Whether the end of the program must write a rescue file first: any end
// with unsaved changes but Quit's warning answered yes.
bool rescueDue(const Program& p);

// Writes the league as it stands to a new league file the files menu lists
// (RESCUE.LGD, or RESCUE2.LGD ... when that name is taken) in the current
// folder, or in the home folder when the current one cannot take it; never
// over anything and never through a link. Shows nothing and raises nothing;
// the path written (the system's bytes), or empty when no folder took it.
std::string writeRescueFile(Program& p);

}  // namespace tenpin
