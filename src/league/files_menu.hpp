// SPDX-License-Identifier: MIT
// The files menu: league files of the current directory, the change of directory.
#pragma once

#include <string>
#include <vector>

#include "core/program.hpp"

namespace tenpin {

// Lists, draws and runs the picker; returns the chosen entry's place.
Place showFilesMenu(Program& p);
// "Enter Path ": makes a drive or path current.
Place changeDirectory(Program& p);

// The league files among `entries` in the menu's order: names ending in
// ".LGD" in any case and not beginning with "TEMP", oldest first (by name
// where the times are equal).
std::vector<std::string> leagueFilesInMenuOrder(std::vector<DirEntry> entries);

}  // namespace tenpin
