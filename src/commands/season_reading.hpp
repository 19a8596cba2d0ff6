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
// missing; the notes are also kept in season.notes. False, with one line on standard error, when the folder cannot
// be listed or holds no league file that can be read.
// `sheets` says whether the weeks' kept sheets are read too (a command that
// shows no game of a week passes SeasonSheets::skip: they are the bulk of a
// season's bytes).
enum class SeasonSheets { read, skip };
bool readSeasonFolder(CommandIo& io, const std::string& dir, Season& season,
                      SeasonSheets sheets = SeasonSheets::read);

}  // namespace tenpin
