// SPDX-License-Identifier: MIT
// Reading a folder's league files together as one season: for the history,
// the site, the season's JSON and every command that reads a folder.
#pragma once

#include <string>

#include "commands/command_io.hpp"
#include "output/season.hpp"

namespace tenpin {

// Reads every league file of the folder `dir` (as typed on the command line),
// each with its averages pass worked out, into the season in bowled order
// (see orderSeason), its people followed across the weeks. Names on standard
// error, one line each, every file left out (refused by the reader, another
// league, the same week as a later file, a week not ended) and every week
// missing. False, with one line on standard error, when the folder cannot
// be listed or holds no league file that can be read.
bool readSeasonFolder(CommandIo& io, const std::string& dir, Season& season);

}  // namespace tenpin
