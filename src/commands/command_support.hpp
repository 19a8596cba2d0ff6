// SPDX-License-Identifier: MIT
// What every command shares: reading a league file, writing an output file
// safely and showing a long text. A failure is told in one line on standard
// error ("tenpin: NAME: what"); the command then ends with status 1.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commands/command_io.hpp"
#include "rules/league.hpp"
#include "rules/week_sheets.hpp"

namespace tenpin {

// The exit status of a command whose file could not be read or written.
constexpr int EXIT_FILE_FAILURE = 1;

// The last part of a path: the file's own name.
std::string baseName(const std::string& path);

// True when `name` ends in `extension` (".pdf"), in any letter case.
bool hasExtension(const std::string& name, const std::string& extension);

// The one-line description of one of the program's error numbers.
std::string describeError(int number);

// Reads the league file at `path` (as typed on the command line) with the
// program's own reader into `league`. On failure tells which file and why
// (with the line of the file where the reader knows it) and returns false;
// `league` is then unchanged.
// `fileBytes`, when given, gets the file's bytes.
bool readLeagueForCommand(CommandIo& io, const std::string& path, League& league,
                          std::string* fileBytes = nullptr);
// The same into a league made for the reading, one copy of it fewer: on
// failure the league holds part of the file and is to be thrown away.
bool readNewLeagueForCommand(CommandIo& io, const std::string& path, League& league);

// Reads the file at `path` (as typed) whole into `bytes`; on failure tells
// which file and why and returns false.
bool readTextForCommand(CommandIo& io, const std::string& path, std::string& bytes);

// Every command's way to write a file at `path` (as typed): a regular file
// or a new name is replaced at once, a device or a FIFO written into, a link
// followed; a folder, anything else that is no file and a league file (by
// whatever name) are refused. On failure the old file (or no file) stays as
// it was, nothing half-written is left, and one line tells why; returns
// false then.
bool writeOutputFile(CommandIo& io, const std::string& path, const std::string& bytes);
// The same for several files (path, bytes) that go in together or not at all.
bool writeOutputFiles(CommandIo& io, const std::vector<std::pair<std::string, std::string>>& files);

// A command's end: its standard output flushed; when that output could not
// be written whole, one line says so and the status is 1.
int finishCommand(CommandIo& io, int status);

// Writes the league file at `path` (as typed) atomically, the file it
// replaces kept in the backup folder beside it; on failure nothing is
// replaced, one line tells why, and it returns false.
bool writeLeagueFileForCommand(CommandIo& io, const std::string& path, const std::string& bytes);

// Writes the week's sheets file (NAME.sheets.json) beside the league file
// at `leaguePath` (as typed) atomically, when `week` holds a bowled week;
// on failure one line tells why and it returns false.
bool writeWeekSheetsBeside(CommandIo& io, const std::string& leaguePath, const WeekSheets& week,
                           const League& league);

// Shows the UTF-8 `text`: through $PAGER (default less) when standard output
// is a terminal, else written to it as it is.
void showLongText(CommandIo& io, const std::string& text);

}  // namespace tenpin
