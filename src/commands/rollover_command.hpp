// SPDX-License-Identifier: MIT
// `tenpin rollover LAST.LGD -o START.LGD`: the next season's start file.
#pragma once

#include <string>
#include <vector>

#include "commands/command_io.hpp"

namespace tenpin {

// Writes the new league file, never over an existing file. Exit status 0,
// 1 for a file that cannot be read or written, 2 for a wrong command line.
int rolloverCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace tenpin
