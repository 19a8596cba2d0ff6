// Substitute selection at the start of a team's score sheet.
#pragma once

#include <string>

#include "shell/program.hpp"

namespace tenpin {

void chooseSubstitutes(Program& p, int t);
// The sub list from subCount and subListFirst.
void showSubList(Program& p);

}  // namespace tenpin
