// SPDX-License-Identifier: MIT
// A trend drawn in one line of text: one character a week.
#pragma once

#include <string>

#include "output/season.hpp"

namespace tenpin {

// One character a value, scaled from the lowest value to the highest: the
// block characters U+2581 to U+2588 (UTF-8), or the digits 1 to 8 when
// `utf8` is false; a blank for a week without a value. All values equal
// give the middle height.
std::string textSparkline(const WeekValues& values, bool utf8);

// The height (0 to 7) of `value` between `low` and `high`.
int sparkLevel(float value, float low, float high);

}  // namespace tenpin
