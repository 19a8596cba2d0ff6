// SPDX-License-Identifier: MIT
#include "rules/standings.hpp"

#include <algorithm>
#include <array>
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
    std::array<double, TEAM_SLOTS> keys{};
    for (int t = 0; t <= last; ++t) {
        order.push_back(t);
        keys[size_t(t)] = sortKey(league.teams[t]);
    }
    // Equal keys are never exchanged, so their order is what the passes leave.
    for (int i = 0; i < last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (keys[size_t(order[i])] < keys[size_t(order[j])]) std::swap(order[i], order[j]);
    return order;
}

std::vector<StandingRow> standingRows(const League& league) {
    std::vector<StandingRow> rows;
    for (int t : standingsOrder(league)) {
        const Team& team = league.teams[t];
        rows.push_back({team.name, team.grandTotal, team.gamesWon, team.gamesBowled});
    }
    return rows;
}

}  // namespace tenpin
