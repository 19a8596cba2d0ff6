// SPDX-License-Identifier: MIT
// tenpin import LAST.LGD SCORES.csv -o NEW.LGD --date TEXT: a week posted
// from the centre's score file, as typing it into Input Scores would.
#pragma once

#include "commands/command_io.hpp"

namespace tenpin {

// Opens LAST.LGD as the program does, posts every lane's sheet of the score
// file, ends the week and writes NEW.LGD (with the week's kept sheets beside
// it); --check prints the sheets and writes nothing. 1 when a file cannot be
// read or written or the score file does not fit the league (every fault
// told, nothing written), 2 for a wrong command line.
int importCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace tenpin
