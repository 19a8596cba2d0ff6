// SPDX-License-Identifier: MIT
#include "rules/whole_numbers.hpp"

#include "screen/numbers.hpp"

namespace tenpin {

int16_t storeWhole(double value, const Overflow& overflowed) {
    if (auto whole = toInt16(value)) return *whole;
    // Calling an empty std::function would throw, so an absent callback is tested for first.
    if (overflowed) overflowed();
    return 0;
}

}  // namespace tenpin
