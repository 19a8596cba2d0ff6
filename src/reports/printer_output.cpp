// SPDX-License-Identifier: MIT
#include "reports/printer_output.hpp"

#include <algorithm>

#include "core/error_recovery.hpp"
#include "rules/printed_reports.hpp"
#include "screen/report_viewer.hpp"
#include "scoring/standings.hpp"

namespace tenpin {

namespace {

// A failure while a report prints: the handler's screens must not be echoed
// to the printer. When the user goes on ("Try to continue"), the sheet goes on
// as it was, echo included.
void raisePrinterFailure(Program& p, int number) {
    int16_t echo = p.printerEcho;
    p.printerEcho = 0;
    raiseError(p, number);
    p.printerEcho = echo;
}

// The viewer's heading: the report, the league and the date bowled.
std::string viewerTitle(const PrintJob& job) {
    std::string title = job.title;
    for (const std::string* part : {&job.leagueName, &job.dateBowled})
        if (!part->empty()) title += "  " + *part;
    return title;
}

}  // namespace

void sendToPrinter(Program& p, const PaperText& paper) {
    for (const std::string& piece : paper.pieces()) {
        if (piece == "\r\n")
            printLineEnd(p);
        else
            printText(p, piece);
    }
}

bool checkPrinter(Program& p) {
    drawBox(p, Box{9, 15, 10, 67});
    writeAt(p, 10, 18, "Press ESC to abort, any other key to continue ");
    waitAnyKey(p);
    clearScreen(p);
    lineEnd(p);
    if (p.lastKey == key::ESCAPE) return false;

    sortStandings(p);

    drawBox(p, Box{11, 33, 12, 48});
    writeAt(p, 12, 34, "Check Printer");
    lineEnd(p);
    return true;
}

void printSheetHeading(Program& p) {
    const League& league = p.league;
    p.printerEcho = 1;
    sendToPrinter(p, standingSheetTitle(league));
    // The cursor goes where each echoed line would have stood on the screen.
    placeCursorAsMessage(p, league.leagueName);
    // Same width as "Check Printer", which it replaces.
    writeAt(p, 12, 34, "   Printing  ");
    lineEnd(p);
    sendToPrinter(p, standingSheetHeading(league));
    placeCursorAsMessage(p, league.leaguePresident);
    placeCursorAsMessage(p, league.leagueSecretary);
}

void ejectPage(Program& p) {
    // The sheet goes to paper while "Printing" is still on the screen.
    endPrintJob(p);
    clearScreen(p);
    p.printerEcho = 0;
}

void endPrintJob(Program& p) {
    // The spooler may keep us waiting: the printer box is shown meanwhile,
    // not the printer check that was shown last.
    present(p);
    int failure = p.printer.endJob();
    // Escape while the spooler took the job: nothing printed, back to the menu.
    if (failure == Printer::GIVEN_UP) goTo(Place::mainMenu);
    if (failure != 0) raisePrinterFailure(p, failure);
    // Printed to the screen: the report is read there before the main menu.
    PrintJob shown;
    std::string text;
    if (failure == 0 && p.printer.takeReportToShow(shown, text)) {
        int16_t echo = p.printerEcho;
        p.printerEcho = 0;
        viewReport(p, viewerTitle(shown), text);
        p.printerEcho = echo;
    }
}

PrintJob printJobOf(const League& league, const std::string& leagueFile, bool unsaved,
                    Report report) {
    PrintJob job;
    bool standing = report == Report::standingSheet;
    job.report = standing ? "standing" : "handicap";
    job.title = standing ? "Standing Sheet" : "Games With Handicap";
    job.leagueFile = leagueFile;
    job.unsaved = unsaved;
    job.leagueName = league.leagueName;
    job.dateBowled = league.dateBowled;
    return job;
}

PrintJob printJobOf(const Program& p, Report report) {
    return printJobOf(p.league, p.leagueFileInUse, p.saveState != SaveState::saved, report);
}

ReportRun::ReportRun(Program& program, Report report) : p(program), savedRaise(program.raise) {
    // Every report is a job of its own, starting at the left margin.
    p.printColumn = 1;
    p.printerEcho = 0;
    p.printer.beginJob(printJobOf(p, report));
    p.raise = [&program](int number) { raisePrinterFailure(program, number); };
}

ReportRun::~ReportRun() {
    p.raise = savedRaise;
    if (done) return;
    p.printerEcho = 0;
    p.printer.abandonJob();
}

}  // namespace tenpin
