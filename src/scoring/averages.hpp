// Averages and handicaps, and the sex and calculate-or-keep questions.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

// The pass over every bowler and substitute; may ask questions.
void refreshAveragesAndHandicaps(Program& p);
void computeBowlerHandicap(Program& p, int t, int position);
void computeSubHandicap(Program& p, int s);
void askBowlerAverageChoice(Program& p, int t, int position);
void askSubAverageChoice(Program& p, int s);
// Leaves averageChoice and keptAverage; returns false on Escape.
bool askAverageChoice(Program& p);
// Escape jumps to the files menu.
void askSex(Program& p, int t, int position);

}  // namespace tenpin
