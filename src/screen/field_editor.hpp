// SPDX-License-Identifier: MIT
// The field editor: every answer the user types is read by editField.
#pragma once

#include "screen/screen_kit.hpp"

namespace tenpin {

// Edits one field of `fieldWidth` at the cursor; leaves fieldText and returns
// how the field was left (fieldMarker holds the same as a letter).
FieldEnd editField(Screen& s);

}  // namespace tenpin
