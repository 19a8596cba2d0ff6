// SPDX-License-Identifier: MIT
// The printed reports of a league file, made without the full-screen program.
#pragma once

#include <string>

#include "core/league.hpp"
#include "platform/ports.hpp"
#include "reports/printer_output.hpp"

namespace tenpin {

struct ReportText {
    std::string text;  // UTF-8, exactly as the print spooler would get it
    PrintJob job;      // what the printer was told of the report
    // Bowlers and substitutes the opening of the file would have asked to
    // calculate or keep their average: as when that question is left with
    // Escape, their average is calculated.
    int unansweredAverages = 0;
};

// Opens `league` as the program does after the files menu (the averages and
// handicaps pass) and prints `report` at once, as choice 2 or 5 of the main
// menu would, with no terminal; `leagueFile` is the file's name. Returns
// false with the reason in `failure` when the program would have had to ask
// something else (it never does for a file the reader took).
bool printedReport(const League& league, const std::string& leagueFile, Report report,
                   ReportText& result, std::string& failure);

}  // namespace tenpin
