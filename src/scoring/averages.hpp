// SPDX-License-Identifier: MIT
// Averages and handicaps, and the sex and calculate-or-keep questions.
#pragma once

#include <optional>
#include <string>

#include "core/program.hpp"
#include "rules/average_rules.hpp"

namespace tenpin {

// The averages pass (runAveragesPass) with the secretary answering. Escape at
// the sex question jumps to the files menu and leaves the rest unrefreshed.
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

// Asks "Calculate/Keep average(C/K)" for `name` over the screen as it stands;
// nothing on Escape.
std::optional<AverageChoice> askAverageChoice(Program& p, const std::string& name);
// Asks the bowler's sex until M or F; Escape jumps to the files menu.
void askSex(Program& p, int t, int position);
// The same question for `name` over a cleared screen: 1 male, 2 female.
float askSexOf(Program& p, const std::string& name);

}  // namespace tenpin
