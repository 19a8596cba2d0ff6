// SPDX-License-Identifier: MIT
// The season's history as plain text: the weeks, each team's games won and
// pins, each bowler's average week by week with its trend, who improved most.
#pragma once

#include <string>

#include "output/season.hpp"

namespace tenpin {

// UTF-8 text of lines within 80 columns; the week columns run on in bands
// below each other when the season has more weeks than fit. `utf8` chooses
// the sparklines' block characters, digits otherwise.
std::string historyText(const Season& season, bool utf8);

}  // namespace tenpin
