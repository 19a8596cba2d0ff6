// SPDX-License-Identifier: MIT
#include "platform/real_clock.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace tenpin {
namespace {

// The time of day is the local one: five hours behind UTC here.
TEST(RealClockTest, SecondsSinceLocalMidnight) {
    const char* saved = std::getenv("TZ");
    std::string savedZone = saved ? saved : "";
    setenv("TZ", "EST5", 1);
    tzset();
    RealClock clock;
    for (int reading = 0; reading < 3; ++reading) {
        std::time_t before = std::time(nullptr);
        float seconds = clock.secondsSinceMidnight();
        double expected = double(((before - 5 * 3600) % 86400 + 86400) % 86400);
        double apart = std::fabs(seconds - expected);
        if (apart > 43200) apart = 86400 - apart;  // read across midnight
        EXPECT_LT(apart, 2.0) << seconds << " against " << expected;
        EXPECT_GE(seconds, 0.0f);
        EXPECT_LT(seconds, 86401.0f);
    }
    if (saved)
        setenv("TZ", savedZone.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

// A wait across midnight sees the clock turn to 0, however seldom it reads.
TEST(RealClockTest, TheFirstReadingAfterMidnightIsZero) {
    RealClock clock;
    EXPECT_EQ(clock.reading(86399.2), 86399.2f);
    EXPECT_EQ(clock.reading(86399.9), 86399.9f);
    EXPECT_EQ(clock.reading(0.37), 0.0f);
    EXPECT_EQ(clock.reading(0.42), 0.42f);
    EXPECT_EQ(clock.reading(12.5), 12.5f);
}

}  // namespace
}  // namespace tenpin
