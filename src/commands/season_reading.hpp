// SPDX-License-Identifier: MIT
// Reading a folder's league files together, for the history and the site.
#pragma once

#include <string>

#include "commands/command_io.hpp"
#include "output/season.hpp"

namespace tenpin {

// Reads every league file of the folder `dir` (as typed on the command line)
// in the files menu's order, each with its averages pass worked out. A file
// the reader refuses, or one of another league than the newest file, is named
// on standard error and left out. False, with one line on standard error,
// when the folder cannot be listed or holds no league file that can be read.
bool readSeasonFolder(CommandIo& io, const std::string& dir, Season& season);

}  // namespace tenpin
