#include "scoring/standings.hpp"

#include <algorithm>
#include <utility>

namespace tenpin {

namespace {

// Half a game weighs as much as 50000 pins; a double holds every key exactly.
double sortKey(const StandingRow& row) {
    return double(row.standingWon) * 100000.0 + double(row.standingPins);
}

}  // namespace

std::vector<StandingRow> standingsOrder(const League& league) {
    int last = std::min<int>(league.lastTeam, TEAM_SLOTS - 1);
    std::vector<StandingRow> rows;
    for (int t = 0; t <= last; ++t) {
        const Team& team = league.teams[t];
        rows.push_back({team.name, team.grandTotal, team.gamesWon, team.gamesBowled});
    }
    // Equal keys are never exchanged, so their order is what the passes leave.
    for (int i = 0; i < last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (sortKey(rows[i]) < sortKey(rows[j])) std::swap(rows[i], rows[j]);
    return rows;
}

void sortStandings(Program& p) {
    if (p.standingsSorted == 1) return;
    std::vector<StandingRow> rows = standingsOrder(p.league);
    std::copy(rows.begin(), rows.end(), p.standings.begin());

    clearScreen(p);
    p.boxSpec = "11331245";
    drawBox(p);
    showMessageAt(p, 12, "Sorting");

    p.standingsSorted = 1;
    clearScreen(p);
}

}  // namespace tenpin
