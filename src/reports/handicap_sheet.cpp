// SPDX-License-Identifier: MIT
#include "reports/handicap_sheet.hpp"

#include "reports/printer_output.hpp"
#include "rules/printed_reports.hpp"

namespace tenpin {

// Prints the games with handicap as one job. The ReportRun opens it before the printer check, so
// leaving with Escape abandons it; completed() must follow endPrintJob.
Place printHandicapSheet(Program& p) {
    clearScreen(p);
    p.errorHandler = ErrorHandler::general;
    ReportRun run(p, Report::handicapSheet);
    if (!checkPrinter(p)) return Place::mainMenu;

    sendToPrinter(p, handicapSheetText(p.league));
    endPrintJob(p);
    run.completed();
    return Place::mainMenu;
}

}  // namespace tenpin
