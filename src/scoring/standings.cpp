// SPDX-License-Identifier: MIT
#include "scoring/standings.hpp"

#include <algorithm>
#include <utility>

namespace tenpin {

namespace {

// Half a game weighs as much as 50000 pins; a double holds every key exactly.
double sortKey(const Team& team) {
    return double(team.gamesWon) * 100000.0 + double(team.grandTotal);
}

}  // namespace

std::vector<int> standingsOrder(const League& league) {
    int last = std::min<int>(league.lastTeam, TEAM_SLOTS - 1);
    std::vector<int> order;
    for (int t = 0; t <= last; ++t) order.push_back(t);
    // Equal keys are never exchanged, so their order is what the passes leave.
    for (int i = 0; i < last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (sortKey(league.teams[order[i]]) < sortKey(league.teams[order[j]]))
                std::swap(order[i], order[j]);
    return order;
}

void sortStandings(Program& p) {
    if (p.standingsSorted == 1) return;
    clearScreen(p);
    p.boxSpec = "11331245";
    drawBox(p);
    showMessageAt(p, 12, "Sorting");
    present(p);  // while the standings are sorted

    std::vector<int> order = standingsOrder(p.league);
    for (size_t i = 0; i < order.size(); ++i) {
        const Team& team = p.league.teams[order[i]];
        p.standings[i] = {team.name, team.grandTotal, team.gamesWon, team.gamesBowled};
    }

    p.standingsSorted = 1;
    clearScreen(p);
}

}  // namespace tenpin
