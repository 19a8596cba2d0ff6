// SPDX-License-Identifier: MIT
#include "platform/real_clock.hpp"

#include <time.h>

namespace tenpin {

// Turns the system's real-time clock into local seconds of the day with their fraction, and passes
// them through reading, which remembers the previous value.
float RealClock::secondsSinceMidnight() {
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    tm local;
    localtime_r(&now.tv_sec, &local);
    return reading(local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                   double(now.tv_nsec) / 1e9);
}

float RealClock::reading(double seconds) {
    // After 86399.5, a reading of 0.3 is smaller and returns 0, but 0.3 is stored, so 0.4 next
    // returns unchanged.
    bool dayTurned = seconds < lastReading;
    lastReading = seconds;
    return dayTurned ? 0.0f : float(seconds);
}

void RealClock::sleepBriefly() {
    timespec pause{0, 50'000'000};
    nanosleep(&pause, nullptr);
}

}  // namespace tenpin
