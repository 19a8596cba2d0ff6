#include "setup/setup_completion.hpp"

#include "league/league_file.hpp"

namespace tenpin {

Place completeSetup(Program& p) {
    p.leagueFileName = "START.LGD";
    userColours(p);
    clearScreen(p);
    p.questionText = "Printer page eject (Y/n)";
    askKey(p);
    // Only ever set to "Y": a second setup answered otherwise keeps the first answer.
    if (p.fieldText == "Y") p.league.pageEject = "Y";
    return writeLeagueFile(p);
}

Place showSetupComplete(Program& p) {
    userColours(p);
    clearScreen(p);
    p.boxSpec = "12251455";
    drawBox(p);
    showMessageAt(p, 13, " Startup complete");
    showMessageAt(p, 14, " File saved as 'START.LGD'");
    p.questionText = "Press any key";
    askKey(p);
    return Place::filesMenu;
}

}  // namespace tenpin
