// The field editor: every answer the user types is read by editField.
#pragma once

#include "screen/screen_kit.hpp"

namespace tenpin {

// Edits one field of `fieldWidth` at the cursor; leaves fieldText and
// fieldMarker ("N", "E", "U", "D", "L", "R" or empty).
void editField(Screen& s);

}  // namespace tenpin
