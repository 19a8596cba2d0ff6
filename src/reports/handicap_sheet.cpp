// SPDX-License-Identifier: MIT
#include "reports/handicap_sheet.hpp"

#include <algorithm>

#include "reports/printer_output.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

const std::string HEADING =
    "BOWLER                                 GAME1    GAME2    GAME3    TOTAL PRINT";

void printBowlerLine(Program& p, const Bowler& bowler) {
    float h = bowler.handicap;
    printText(p, bowler.name);
    tabTo(p, 40);
    printFormatted(p, bowler.game1 + h, FMT_3);
    tabTo(p, 50);
    printFormatted(p, bowler.game2 + h, FMT_3);
    tabTo(p, 60);
    printFormatted(p, bowler.game3 + h, FMT_3);
    // Added one by one in single precision, games first.
    float total = bowler.game1;
    for (float term : {bowler.game2, bowler.game3, h, h, h}) total += term;
    tabTo(p, 70);
    printFormatted(p, total, FMT_5);
    printLineEnd(p);
}

}  // namespace

Place printHandicapSheet(Program& p) {
    clearScreen(p);
    p.errorHandler = ErrorHandler::general;
    ReportRun run(p, Report::handicapSheet);
    if (!checkPrinter(p)) return Place::mainMenu;

    const League& league = p.league;
    printText(p, HEADING);
    printLineEnd(p);
    int teams = std::clamp(league.lastTeam + 1, 0, static_cast<int>(MAX_TEAMS));
    int bowlers = std::clamp(static_cast<int>(league.bowlersPerTeam), 0, MAX_BOWLERS);
    // Team order, not standings order; no page end after the last line.
    for (int t = 0; t < teams; ++t)
        for (int position = 1; position <= bowlers; ++position)
            printBowlerLine(p, league.teams[t].bowlers[position]);
    endPrintJob(p);
    run.completed();
    return Place::mainMenu;
}

}  // namespace tenpin
