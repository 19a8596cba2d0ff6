// SPDX-License-Identifier: MIT
// The week's end after the last lane's sheet: games bowled, the high-game
// table, games won lane pair by lane pair, and the new standings.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "rules/league.hpp"
#include "rules/standings.hpp"
#include "rules/whole_numbers.hpp"

namespace tenpin {

// Offers score `score` of holder `name` to the record whose first place is
// high-game entry g (places g, g + 1, g + 2).
void offerHighGame(League& league, int g, float score, const std::string& name,
                   const Overflow& overflowed = {});

// Who took one game of a lane pair, on totals with handicap pins.
enum class GameWinner { firstTeam, secondTeam, tie };

// The teams on lanes 2k + 1 and 2k + 2 and the outcome of their three games.
struct PairResult {
    int firstTeam = 0;
    int secondTeam = 0;
    std::array<GameWinner, 3> games{};
};

struct WeekEnd {
    std::vector<PairResult> pairs;
    std::vector<StandingRow> standings;
};

// Ends the week: every team that bowled has bowled three more games, the sub
// list holds `weekSubCount` entries (this week's new subs included), the
// teams' and regular bowlers' scores are offered to the high-game table,
// each lane pair's games are won (a tie is half a game each), and the
// standings are sorted. `lanes` holds the team on each lane, lane 1 first.
WeekEnd endWeek(League& league, const std::vector<int>& lanes, float weekSubCount,
                const Overflow& overflowed = {});

}  // namespace tenpin
