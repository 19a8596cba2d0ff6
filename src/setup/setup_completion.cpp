#include "setup/setup_completion.hpp"

#include "league/league_file.hpp"

namespace tenpin {

namespace {

void showCentred(Program& p, int row, const std::string& text) {
    p.messageRow = int16_t(row);
    p.messageText = text;
    showMessage(p);
}

}  // namespace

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
    showCentred(p, 13, " Startup complete");
    showCentred(p, 14, " File saved as 'START.LGD'");
    p.questionText = "Press any key";
    askKey(p);
    return Place::filesMenu;
}

}  // namespace tenpin
