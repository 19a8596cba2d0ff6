// SPDX-License-Identifier: MIT
#include "reports/printer_output.hpp"

#include <algorithm>

#include "core/error_recovery.hpp"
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

void printNumber(Program& p, float value) {
    printText(p, plainNumber(value));
}

void printFormatted(Program& p, double value, Fmt format) {
    printText(p, formatNumber(value, format));
}

void printCentred(Program& p, const std::string& text, int centre) {
    double half = roundHalfEven(static_cast<double>(text.size()) / 2);
    // A text longer than twice its centre would otherwise open an empty line.
    int column = std::max(1, centre - static_cast<int>(half));
    tabTo(p, column);
    printText(p, text);
}

bool checkPrinter(Program& p) {
    p.boxSpec = "09151067";
    drawBox(p);
    writeAt(p, 10, 18, "Press ESC to abort, any other key to continue ");
    waitAnyKey(p);
    clearScreen(p);
    lineEnd(p);
    if (p.lastKey == key::ESCAPE) return false;

    sortStandings(p);

    p.boxSpec = "11331248";
    drawBox(p);
    writeAt(p, 12, 34, "Check Printer");
    lineEnd(p);
    return true;
}

void printSheetHeading(Program& p) {
    const League& league = p.league;
    p.printerEcho = 1;
    p.messageText = league.leagueName;
    showMessage(p);

    // Same width as "Check Printer", which it replaces.
    writeAt(p, 12, 34, "   Printing  ");
    lineEnd(p);

    p.messageText = league.leaguePresident;
    showMessage(p);
    p.messageText = league.leagueSecretary;
    showMessage(p);

    // Printed even when both texts are empty.
    printCentred(p, league.association, 40);
    tabTo(p, 60);
    printText(p, league.dateBowled);
    printLineEnd(p);

    printLineEnd(p);
}

void ejectPage(Program& p) {
    // Exactly "Y": a hand-made "y" is no request for a form feed.
    if (p.league.pageEject == "Y") printText(p, "\f");
    // Closes a line that the substitutes left open, or adds an empty one.
    printLineEnd(p);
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

PrintJob printJobOf(const Program& p, Report report) {
    PrintJob job;
    bool standing = report == Report::standingSheet;
    job.report = standing ? "standing" : "handicap";
    job.title = standing ? "Standing Sheet" : "Games With Handicap";
    job.leagueFile = p.leagueFileInUse;
    job.unsaved = p.saveState != 2;
    job.leagueName = p.league.leagueName;
    job.dateBowled = p.league.dateBowled;
    return job;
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
