// The end of the setup: page eject, START.LGD, the completion screen.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

// Asks the page eject and writes START.LGD.
Place completeSetup(Program& p);
// " Startup complete" / " File saved as 'START.LGD'"; then the files menu.
Place showSetupComplete(Program& p);

}  // namespace tenpin
