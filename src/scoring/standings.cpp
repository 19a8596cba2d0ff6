// SPDX-License-Identifier: MIT
#include "scoring/standings.hpp"

#include "rules/standings.hpp"

namespace tenpin {

void sortStandings(Program& p) {
    if (p.standingsSorted == 1) return;
    clearScreen(p);
    drawBox(p, Box{11, 33, 12, 45});
    showMessageAt(p, 12, "Sorting");
    present(p);  // while the standings are sorted

    std::vector<StandingRow> rows = standingRows(p.league);
    // Only the first rows.size() places are overwritten; entries past them keep what they held,
    // and p.standings must have room for every row.
    for (size_t i = 0; i < rows.size(); ++i) p.standings[i] = rows[i];

    p.standingsSorted = 1;
    clearScreen(p);
}

}  // namespace tenpin
