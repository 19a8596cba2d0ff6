// Averages and handicaps, and the sex and calculate-or-keep questions.
#pragma once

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
// answer in averageMode (and, for a kept average, in average). Escape leaves
// the bowler as it was.
void askBowlerAverageChoice(Program& p, int t, int position);
// The same for substitute `s`.
void askSubAverageChoice(Program& p, int s);
// Asks "Calculate/Keep average(C/K)" for averageChoiceName over the screen as
// it stands; leaves averageChoice (1 calculate, 2 keep) and, for keep,
// keptAverage. Returns false on Escape, leaving both as they were.
bool askAverageChoice(Program& p);
// Asks the bowler's sex until M or F; Escape jumps to the files menu.
void askSex(Program& p, int t, int position);

}  // namespace tenpin
