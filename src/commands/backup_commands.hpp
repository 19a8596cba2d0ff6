// SPDX-License-Identifier: MIT
// tenpin backups [DIR] and tenpin restore NAME [--at TIME]: the backups the
// saves keep, listed and put back.
#pragma once

#include "commands/command_io.hpp"

namespace tenpin {

// Lists the backups of DIR's league files (the current folder by default),
// newest first in the order they were made: the file, when it was replaced,
// the week it holds and its size. 1 when DIR cannot be read, 2 for a wrong
// command line.
int backupsCommand(const std::vector<std::string>& args, CommandIo& io);

// Puts the newest backup of the league file NAME back (or the one made at
// TIME); the file it replaces is itself backed up first. 1 when there is no
// such backup, it is no league file, or the folder is in use by the program.
int restoreCommand(const std::vector<std::string>& args, CommandIo& io);

}  // namespace tenpin
