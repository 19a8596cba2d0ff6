// SPDX-License-Identifier: MIT
#include "output/sparkline.hpp"

#include <algorithm>
#include <cmath>

namespace tenpin {

namespace {

const char* const BLOCKS[] = {"\u2581", "\u2582", "\u2583", "\u2584",
                              "\u2585", "\u2586", "\u2587", "\u2588"};

}  // namespace

int sparkLevel(float value, float low, float high) {
    // Equal bounds would make the division below one by zero.
    if (!(high > low)) return 3;
    // For 160 between 150 and 170 the share is 0.5, and 3.5 rounds away from zero to level 4. A
    // value outside the bounds is held at 0 or 7.
    double share = (double(value) - low) / (double(high) - low);
    return std::clamp(int(std::lround(share * 7)), 0, 7);
}

std::string textSparkline(const WeekValues& values, bool utf8) {
    float low = 0, high = 0;
    bool any = false;
    for (const auto& v : values) {
        if (!v) continue;
        // The first value sets both bounds; starting from 0 would squeeze averages around 150 into
        // the top levels.
        low = any ? std::min(low, *v) : *v;
        high = any ? std::max(high, *v) : *v;
        any = true;
    }
    std::string line;
    for (const auto& v : values) {
        if (!v) {
            line += ' ';
            continue;
        }
        int level = sparkLevel(*v, low, high);
        line += utf8 ? std::string(BLOCKS[level]) : std::string(1, char('1' + level));
    }
    return line;
}

}  // namespace tenpin
