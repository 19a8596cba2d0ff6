// SPDX-License-Identifier: MIT
// `tenpin awards [DIR] [-o OUT]`: the season's awards from a folder's weeks.
#pragma once

#include <string>
#include <vector>

#include "commands/command_io.hpp"

namespace tenpin {

// Exit status 0, 1 for a folder or file that cannot be read or written, 2
// for a wrong command line.
int awardsCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace tenpin
