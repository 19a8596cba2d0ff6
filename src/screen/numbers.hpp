// SPDX-License-Identifier: MIT
// Numbers as typed, shown, printed and stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tenpin {

enum Fmt { FMT_2 = 2, FMT_3 = 3, FMT_4 = 4, FMT_5 = 5, FMT_6 = 6, FMT_7 = 7 };

// The decimal number at the start of `text` (leading blanks skipped); 0 when none.
double readNumber(const std::string& text);
// The plain form of a 32-bit number: " 150 ", "-5 ", " 10.5 ", " .5 ".
std::string plainNumber(float value);
// The plain form of the 64-bit handicap factor, up to 16 significant digits.
std::string plainNumber64(double value);
// Rounded to a whole number and right-aligned in `width`; "%" and the number when too wide.
std::string formatNumber(double value, int width);
// Half to even, as every number stored into an integer.
double roundHalfEven(double value);
// The 16-bit integer of `value` rounded half to even; empty outside -32768..32767.
std::optional<int16_t> toInt16(double value);
// Whole part toward zero, for averages and handicaps, held to what a 32-bit
// number can hold.
float truncateWhole(double value);
// `value` as a 32-bit number that is never infinite: beyond the range, the
// largest number of its sign; no number at all, 0.
float heldFloat(double value);

}  // namespace tenpin
