// SPDX-License-Identifier: MIT
// tenpin explain FILE.LGD [NAME]: how every average and handicap is worked out.
#pragma once

#include "commands/command_io.hpp"

namespace tenpin {

// Explains the averages and handicaps of every bowler and substitute of the
// league file, or of those whose name holds NAME in any case; 1 when the file
// cannot be read or nobody matches, 2 for a wrong command line.
int explainCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace tenpin
