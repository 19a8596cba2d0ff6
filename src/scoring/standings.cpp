#include "scoring/standings.hpp"

#include <utility>

namespace tenpin {

namespace {

// Half a game weighs as much as 50000 pins; a double holds every key exactly.
double sortKey(const StandingRow& row) {
    return double(row.standingWon) * 100000.0 + double(row.standingPins);
}

}  // namespace

void sortStandings(Program& p) {
    if (p.standingsSorted == 1) return;
    int last = p.league.lastTeam;
    for (int t = 0; t <= last; ++t) {
        const Team& team = p.league.teams[t];
        p.standings[t] = {team.name, team.grandTotal, team.gamesWon, team.gamesBowled};
    }

    clearScreen(p);
    p.boxSpec = "11331245";
    drawBox(p);
    showMessageAt(p, 12, "Sorting");

    // Equal keys are never exchanged, so their order is what the passes leave.
    for (int i = 0; i < last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (sortKey(p.standings[i]) < sortKey(p.standings[j]))
                std::swap(p.standings[i], p.standings[j]);

    p.standingsSorted = 1;
    clearScreen(p);
}

}  // namespace tenpin
