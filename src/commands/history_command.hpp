// SPDX-License-Identifier: MIT
// tenpin history [DIR]: the season of a folder's league files, read together.
#pragma once

#include "commands/command_io.hpp"

namespace tenpin {

// Shows each team's games won and pins and each bowler's average week by week
// (with a sparkline of its trend) and who improved most; 1 when the folder
// holds no readable league file, 2 for a wrong command line.
int historyCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace tenpin
