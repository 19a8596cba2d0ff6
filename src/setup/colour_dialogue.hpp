// SPDX-License-Identifier: MIT
// The colour dialogue: chart, the two colour numbers, confirmation.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

// Returns with foreColour and backColour chosen: false when the confirmation
// was left with Escape. Escape at a number question jumps to `escapeTo` (the
// files menu while setup runs, else the main menu).
bool runColourDialogue(Program& p, Place escapeTo);

}  // namespace tenpin
