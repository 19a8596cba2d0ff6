// SPDX-License-Identifier: MIT
// What both printed sheets share: numbers and centred texts on paper, the
// printer check, the standing sheet's heading and page end, and the job.
#pragma once

#include <functional>
#include <string>

#include "core/program.hpp"
#include "rules/printed_reports.hpp"

namespace tenpin {

// Sends the report's pieces one by one; a refusal is raised as an error,
// and after "Try to continue" the next piece follows.
void sendToPrinter(Program& p, const PaperText& paper);

// Returns true to print; false when the user pressed Escape. Sorts the
// standings when they are due and leaves the "Check Printer" box on screen.
bool checkPrinter(Program& p);
// The title and heading lines of the standing sheet, with "Printing" shown;
// printerEcho is 1 afterwards.
void printSheetHeading(Program& p);
// Ends the standing sheet's job (its page end is part of its text);
// printerEcho becomes 0.
void ejectPage(Program& p);
// Shows the screen as it stands, then hands the finished report to the
// printer; a refusal is raised as an error.
void endPrintJob(Program& p);

// One report from the printer check to the main menu. While it lives, a
// printer failure reaches the error handler with printerEcho at 0 (so the
// handler's screens stay on the screen); a report that does not come to
// `completed()` (Escape, or a failure that leaves for a menu) abandons its job.

// What the printer is told of the report about to print: the league, the
// file it was read from or saved as, and whether it holds unsaved changes.
PrintJob printJobOf(const League& league, const std::string& leagueFile, bool unsaved,
                    Report report);
PrintJob printJobOf(const Program& p, Report report);

class ReportRun {
   public:
    ReportRun(Program& p, Report report);
    ~ReportRun();
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    // The job has been ended with endPrintJob.
    void completed() { done = true; }

   private:
    Program& p;
    std::function<void(int)> savedRaise;
    bool done = false;
};

}  // namespace tenpin
