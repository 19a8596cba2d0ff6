// SPDX-License-Identifier: MIT
// `tenpin schedule FILE.LGD --weeks N ...`: the season's schedule of the
// league's teams, as text, CSV or PDF.
#pragma once

#include <string>
#include <vector>

#include "commands/command_io.hpp"

namespace tenpin {

// Exit status 0, 1 for a file that cannot be read or written, 2 for a wrong
// command line.
int scheduleCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace tenpin
