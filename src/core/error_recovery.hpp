// SPDX-License-Identifier: MIT
// Error recovery: the handler in force shows its screen and decides where the
// program goes on.
#pragma once

#include "core/program.hpp"

namespace tenpin {

// Runs the handler in force for error `number`. Returns only when the user
// chose "1...Try to continue"; otherwise jumps to the handler's place.
void raiseError(Program& p, int number);

// The "Path Not Found" screen and its key; true when that key was Escape.
bool showPathNotFound(Program& p);
// Stores `value` rounded half to even into a 16-bit integer; error 6 outside the range.
int16_t storeInt16(Program& p, double value);

}  // namespace tenpin
