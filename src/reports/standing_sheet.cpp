// SPDX-License-Identifier: MIT
#include "reports/standing_sheet.hpp"

#include <algorithm>

#include "reports/printer_output.hpp"
#include "rules/printed_reports.hpp"

namespace tenpin {

Place printStandingSheet(Program& p) {
    clearScreen(p);
    p.errorHandler = ErrorHandler::general;
    ReportRun run(p, Report::standingSheet);
    if (!checkPrinter(p)) return Place::mainMenu;

    // The rows as they were sorted for this sheet, or for an earlier one
    // while the order still holds.
    std::vector<StandingRow> standings(p.standings.begin(),
                                       p.standings.begin() + std::max(0, p.league.lastTeam + 1));
    printSheetHeading(p);
    sendToPrinter(p, standingSheetBody(p.league, standings));
    ejectPage(p);
    run.completed();
    return Place::mainMenu;
}

}  // namespace tenpin
