// SPDX-License-Identifier: MIT
#include "scoring/standings.hpp"

#include "rules/standings.hpp"

namespace tenpin {

void sortStandings(Program& p) {
    if (p.standingsSorted == 1) return;
    clearScreen(p);
    p.boxSpec = "11331245";
    drawBox(p);
    showMessageAt(p, 12, "Sorting");
    present(p);  // while the standings are sorted

    std::vector<StandingRow> rows = standingRows(p.league);
    for (size_t i = 0; i < rows.size(); ++i) p.standings[i] = rows[i];

    p.standingsSorted = 1;
    clearScreen(p);
}

}  // namespace tenpin
