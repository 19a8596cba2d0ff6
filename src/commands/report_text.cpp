// SPDX-License-Identifier: MIT
#include "commands/report_text.hpp"

#include "platform/cp437.hpp"
#include "reports/printer_output.hpp"
#include "rules/average_rules.hpp"

namespace tenpin {

// Runs the averages pass on a copy of the league, then takes both the text and the print job from
// that copy, so that the two agree and the caller's league stays unchanged.
ReportText printedReport(const League& league, const std::string& leagueFile, Report report) {
    League opened = league;
    NoAnswers answers;
    runAveragesPass(opened, answers);
    ReportText result;
    result.unansweredAverages = answers.undecided;
    result.text = cp437ToUtf8(reportText(opened, report).bytes());
    result.job = printJobOf(opened, leagueFile, false, report);
    return result;
}

}  // namespace tenpin
