// SPDX-License-Identifier: MIT
// Averages and handicaps, and the sex and calculate-or-keep questions.
#pragma once

#include <optional>
#include <string>

#include "core/program.hpp"
#include "scoring/average_rules.hpp"

namespace tenpin {

// The pass over every bowler and substitute; may ask questions. Escape at the
// sex question jumps to the files menu and leaves the rest unrefreshed.
void refreshAveragesAndHandicaps(Program& p);
// Average (when calculated), handicap and handicapCopy of a regular bowler.
void computeBowlerHandicap(Program& p, int t, int position);
// The same for substitute `s`.
void computeSubHandicap(Program& p, int s);
// Clears the screen and asks the average question for the bowler; stores the
// answer in averageMode (and, for a kept average, in average). False on
// Escape, which leaves the bowler as it was.
bool askBowlerAverageChoice(Program& p, int t, int position);
// The same for substitute `s`.
bool askSubAverageChoice(Program& p, int s);

// An answer to the average question: mode 1 calculate, or 2 keep `kept`.
struct AverageChoice {
    int16_t mode = 1;
    float kept = 0;
};
// Asks "Calculate/Keep average(C/K)" for `name` over the screen as it stands;
// nothing on Escape.
std::optional<AverageChoice> askAverageChoice(Program& p, const std::string& name);
// Asks the bowler's sex until M or F; Escape jumps to the files menu.
void askSex(Program& p, int t, int position);

}  // namespace tenpin
