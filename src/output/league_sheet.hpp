// SPDX-License-Identifier: MIT
// The league sheet a league hands out: the standings, the high-game tables
// and every roster, with column headings, as a PDF.
#pragma once

#include <optional>
#include <string>

#include "platform/pdf_module.hpp"
#include "platform/paper.hpp"
#include "rules/league.hpp"

namespace tenpin {

// The sheet's tables (UTF-8) of the league, its averages pass worked out:
// standings (place, team, won, lost, pins, average), a table of each
// high-game group, each team's roster (kept on one page), the substitutes.
PdfTableDocument leagueSheet(const League& league);

// The sheet as a PDF on `paper` (the system's when none is given); false
// with the reason when it cannot be made.
bool leagueSheetPdf(const League& league, const std::optional<PaperSize>& paper, std::string& pdf,
                    std::string& failure);
// The same in two steps (see startApart): begun here, finished with finishApart.
PdfApart startLeagueSheetPdf(const League& league, const std::optional<PaperSize>& paper);

}  // namespace tenpin
