// SPDX-License-Identifier: MIT
// One lane's score sheet: what was typed into it, its totals, and its posting
// into the season totals. The score sheet dialogue and a sheet read from a
// file both come through here.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/average_rules.hpp"
#include "rules/league.hpp"
#include "rules/whole_numbers.hpp"

namespace tenpin {

// --- the steps, in the order the dialogue takes them ---

// Every row of team t starts the week with no games: a substitute row's
// games of an earlier week would otherwise stand unseen behind empty cells.
void clearSheetGames(League& league, int t);

// The week's substitutes of team t: subsThisWeek, and row bowlersPerTeam + k
// takes the name, handicap and average of list entry subs[k - 1].
void seatSubs(League& league, int t, const std::vector<int>& subs);

// Substitute `entry` of the list made anew for this week's sheet, named
// `name`; a kept average's handicap is shown unclamped until the next pass.
void enterNewSub(League& league, int entry, const std::string& name,
                 const std::optional<AverageChoice>& choice);

// The team's lines under the grid: each game's scratch pins, handicap pins
// and the sum of both, and the series of each.
struct SheetTotals {
    std::array<int16_t, 3> scratch{};
    std::array<float, 3> handicapPins{};
    std::array<int16_t, 3> withHandicap{};
    float seriesScratch = 0;
    float handicapPinsSeries = 0;
    float seriesHandicap = 0;  // 0 in a scratch league
    // Which numbers did not fit: the dialogue shows 0 in their place.
    std::array<bool, 3> scratchOverflowed{};
    std::array<bool, 3> withHandicapOverflowed{};
};

// Each row's series (a blind score counted as its size) and the team's
// totals, stored into the team (its game1..3, series and handicap pins). A
// row's handicap counts for every game it bowled. `overflowed` is called for
// each total that does not fit, in the order they are worked out.
SheetTotals totalSheet(League& league, int t, const Overflow& overflowed);

// One row of a posted sheet.
struct PostedRow {
    std::string name;
    bool sub = false;
    int subEntry = 0;  // the substitute list's entry, for a sub
    float handicap = 0;
    std::array<float, 3> games{};    // pins, a blind score as its size
    std::array<bool, 3> blind{};     // typed as a negative number
    float series = 0;                // the three games, blinds included
};

struct PostedSheet {
    int team = 0;
    std::string teamName;
    std::vector<PostedRow> rows;
    SheetTotals totals;  // as the team holds them (no overflow marked)
};

// Posts the accepted sheet of team t, its subs `subs`: blind scores count for
// the team only, the team's grand total grows by its series with handicap
// pins, each sub's record takes its row's games, and every row's season
// totals, average and next handicap move on. Returns what was posted.
PostedSheet postSheet(League& league, int t, const std::vector<int>& subs);

// --- the whole sheet at once, from what was typed ---

// A row as typed: the handicap cell when one was typed, and three games; a
// negative game is a blind score.
struct TypedRow {
    std::optional<float> handicap;
    std::array<float, 3> games{};
};

struct TypedSheet {
    int team = 0;
    std::vector<int> subs;        // list entries of the sub rows, in order
    std::vector<TypedRow> rows;   // rows 1.. of the sheet: regulars, then subs
};

// clearSheetGames, seatSubs, the typed cells, totalSheet and postSheet: the
// sheet as the dialogue posts it when these cells were typed and accepted. A
// row with no games has no handicap. Rows past the sheet's are left out.
PostedSheet postTypedSheet(League& league, const TypedSheet& typed, const Overflow& overflowed = {});

}  // namespace tenpin
