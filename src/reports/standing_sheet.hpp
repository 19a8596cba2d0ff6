// Main menu 2: the weekly standing sheet.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

Place printStandingSheet(Program& p);

}  // namespace tenpin
