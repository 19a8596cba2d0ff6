// SPDX-License-Identifier: MIT
// Storing a worked-out number into one of the league's 16-bit integers.
#pragma once

#include <cstdint>
#include <functional>

namespace tenpin {

// Called where a number does not fit its 16-bit integer: the dialogues raise
// error 6 there (and may leave for a menu); empty, the number is stored as 0.
using Overflow = std::function<void()>;

// `value` rounded half to even; outside -32768..32767, `overflowed` and 0.
int16_t storeWhole(double value, const Overflow& overflowed);

}  // namespace tenpin
