// The files menu: league files of the current directory, the change of directory.
#pragma once

#include <string>

#include "core/program.hpp"

namespace tenpin {

// Lists, draws and runs the picker; returns the chosen entry's place.
Place showFilesMenu(Program& p);
// "Enter Path ": makes a drive or path current.
Place changeDirectory(Program& p);

}  // namespace tenpin
