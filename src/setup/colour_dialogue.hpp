// The colour dialogue: chart, the two colour numbers, confirmation.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

// Returns with foreColour and backColour chosen (fieldMarker "E" when the
// confirmation was left with Escape). Escape at a number question jumps to the
// files menu while setup runs (menuCursor 1), else to the main menu.
void runColourDialogue(Program& p);

}  // namespace tenpin
