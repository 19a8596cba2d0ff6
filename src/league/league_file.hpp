// SPDX-License-Identifier: MIT
// League files: the text layout, its writer and its reader.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

// The file's bytes for the league (CR LF line ends, code page 437).
std::string formatLeagueFile(const League& league);
// Reads `bytes` into `league`, replacing only the stored fields the file
// holds. Returns 0, or the error number: 9 a count beyond the league's room,
// 62 the file ended early, 13 a line that does not hold its item, 6 a number
// too large for its field. On error `league` is unchanged.
int parseLeagueFile(const std::string& bytes, League& league);
// The same; on error `faultLine` is the line where the fault was found (for
// 62, the file's last line; 0 for an empty file), on success 0.
int parseLeagueFile(const std::string& bytes, League& league, int& faultLine);
// The same without the copy that keeps `league` as it was: on error it holds
// what was read before the fault, for a caller that then throws it away.
int parseLeagueFileInPlace(const std::string& bytes, League& league, int& faultLine);

// Writes the league to the file `name` with "Stand by" shown; saveState
// becomes saved, recalcOnInput 2 and leagueFileInUse the name. A name of other characters than letters, digits and
// the marks of a DOS file name is refused as a bad file name. Returns true
// when written; false when an error was raised and the user chose to go on.
bool writeLeagueFile(Program& p, const std::string& name);
// Reads the named file into the league; false when an error was raised and
// the user chose to go on.
bool readLeagueFile(Program& p, const std::string& name);

}  // namespace tenpin
