// What both printed sheets share: the printer check, the heading, the page end.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

// Returns true to print; false when the user pressed Escape.
bool checkPrinter(Program& p);
void printSheetHeading(Program& p);
// Ends the standing sheet and the job; printerEcho becomes 0.
void ejectPage(Program& p);

}  // namespace tenpin
