// SPDX-License-Identifier: MIT
// The time of day of the local clock.
#pragma once

#include "platform/ports.hpp"

namespace tenpin {

class RealClock : public Clock {
   public:
    // Local time in seconds since midnight. The first reading after the day
    // has turned is exactly 0, as the PC's clock reads 0 through its first
    // tick, so that a wait across midnight sees the turn.
    float secondsSinceMidnight() override;
    // About 50 ms without using the processor.
    void sleepBriefly() override;

    // The reading for a local time of `seconds` since midnight.
    float reading(double seconds);

   private:
    double lastReading = -1;
};

}  // namespace tenpin
