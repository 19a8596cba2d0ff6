// SPDX-License-Identifier: MIT
// tenpin publish [DIR] -o SITE: the league's web site from a folder's files.
#pragma once

#include "commands/command_io.hpp"

namespace tenpin {

// Makes SITE hold index.html (the newest week) and history.html (the season)
// of the league files in DIR, replacing an earlier SITE whole and at once; 1
// when no league file can be read or SITE cannot be (re)placed, 2 for a wrong
// command line.
int publishCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace tenpin
