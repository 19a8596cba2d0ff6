// SPDX-License-Identifier: MIT
// tenpin export FILE.LGD --csv DIR | --json: the league for spreadsheets and programs.
#pragma once

#include "commands/command_io.hpp"

namespace tenpin {

// --csv DIR writes standings.csv, bowlers.csv, subs.csv and high-games.csv
// into DIR (made when missing), each replaced at once; --json writes the whole
// league record to standard output. 1 when the file cannot be read or an
// output written, 2 for a wrong command line.
int exportCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace tenpin
