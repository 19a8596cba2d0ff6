// SPDX-License-Identifier: MIT
#include "setup/setup_completion.hpp"

#include "league/league_file.hpp"

namespace tenpin {

Place completeSetup(Program& p) {
    userColours(p);
    clearScreen(p);
    askKey(p, "Printer page eject (Y/n)");
    // Only ever set to "Y": a second setup answered otherwise keeps the first answer.
    if (p.fieldText == "Y") p.league.pageEject = "Y";
    return writeLeagueFile(p, "START.LGD") ? showSetupComplete(p) : Place::mainMenu;
}

}  // namespace tenpin
