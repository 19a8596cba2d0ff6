// SPDX-License-Identifier: MIT
// The two printed reports as text made from the league: the bytes the printer
// gets, whether the printing dialogue, a command or a test asks for them.
#pragma once

#include <vector>

#include "rules/league.hpp"
#include "rules/paper_text.hpp"
#include "rules/standings.hpp"

namespace tenpin {

enum class Report { standingSheet, handicapSheet };

// The standing sheet's first line: the league's name (nothing when it has none).
PaperText standingSheetTitle(const League& league);
// The heading lines after the title: president, secretary, association and date.
PaperText standingSheetHeading(const League& league);
// The rest of the standing sheet: `standings` (as sorted for it), high
// games, rosters, substitutes and the page end.
PaperText standingSheetBody(const League& league, const std::vector<StandingRow>& standings);
// Title, heading and body: the whole standing sheet.
PaperText standingSheetText(const League& league, const std::vector<StandingRow>& standings);

// Every regular bowler's three games with handicap, in team order.
PaperText handicapSheetText(const League& league);

// The report of `league` as printed right now, its standings sorted afresh.
PaperText reportText(const League& league, Report report);

}  // namespace tenpin
