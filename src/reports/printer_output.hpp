// SPDX-License-Identifier: MIT
// What both printed sheets share: numbers and centred texts on paper, the
// printer check, the standing sheet's heading and page end, and the job.
#pragma once

#include <functional>
#include <string>

#include "core/program.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

// The plain form on paper: blank or "-", the number, blank.
void printNumber(Program& p, float value);
// Rounded to a whole number, right-aligned in the format's width; "%" and the
// whole number when it does not fit.
void printFormatted(Program& p, double value, Fmt format);
// `text` from column centre - L/2 (halves to even; never left of column 1).
void printCentred(Program& p, const std::string& text, int centre);

// Returns true to print; false when the user pressed Escape. Sorts the
// standings when they are due and leaves the "Check Printer" box on screen.
bool checkPrinter(Program& p);
// The heading lines of the standing sheet; printerEcho is 1 afterwards.
void printSheetHeading(Program& p);
// Ends the standing sheet and the job; printerEcho becomes 0.
void ejectPage(Program& p);
// Shows the screen as it stands, then hands the finished report to the
// printer; a refusal is raised as an error.
void endPrintJob(Program& p);

// One report from the printer check to the main menu. While it lives, a
// printer failure reaches the error handler with printerEcho at 0 (so the
// handler's screens stay on the screen); a report that does not come to
// `completed()` (Escape, or a failure that leaves for a menu) abandons its job.
enum class Report { standingSheet, handicapSheet };

// What the printer is told of the report about to print.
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
