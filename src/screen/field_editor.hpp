// SPDX-License-Identifier: MIT
// The field editor: every answer the user types is read by editField.
#pragma once

#include "screen/screen_kit.hpp"

namespace tenpin {

// Edits one field `width` characters wide at the cursor (a leading minus
// widens it to 4); leaves fieldText and fieldWidth, and returns how the field
// was left.
FieldEnd editField(Screen& s, int width);

}  // namespace tenpin
