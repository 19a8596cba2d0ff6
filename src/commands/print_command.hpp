// SPDX-License-Identifier: MIT
// `tenpin print standing|handicap FILE.LGD [-o OUT] [--paper SIZE]`: a printed
// report of a league file, without the full-screen program.
#pragma once

#include <string>
#include <vector>

#include "commands/command_io.hpp"

namespace tenpin {

// Writes the report to OUT (PDF when its name ends in ".pdf", else the text),
// or the text to standard output ("-o -" too), through the pager when that is
// a terminal. Exit status 0, 1 for a file that cannot be read or written, 2
// for a wrong command line.
int printCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace tenpin
