// SPDX-License-Identifier: MIT
// The printed reports of a league file, made without the full-screen program.
#pragma once

#include <string>

#include "platform/ports.hpp"
#include "rules/league.hpp"
#include "rules/printed_reports.hpp"

namespace tenpin {

struct ReportText {
    std::string text;  // UTF-8, exactly as the print spooler would get it
    PrintJob job;      // what the printer was told of the report
    // Bowlers and substitutes the opening of the file would have asked to
    // calculate or keep their average: as when that question is left with
    // Escape, their average is calculated.
    int unansweredAverages = 0;
};

// `report` of `league` as choice 2 or 5 of the main menu prints it right
// after the file named `leagueFile` was opened (its averages pass run with
// no question answered).
ReportText printedReport(const League& league, const std::string& leagueFile, Report report);

}  // namespace tenpin
