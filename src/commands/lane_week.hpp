// SPDX-License-Identifier: MIT
// The week of a centre's score file matched to the league: which team bowls
// on each lane, and each lane's sheet as the secretary would type it (the
// substitutes chosen or added, each row's handicap cell and games, blind
// scores for the absent), by the absentee and vacancy rules.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "commands/lane_scores.hpp"
#include "rules/league.hpp"

namespace tenpin {

// What an absent regular bowler with no substitute in his place bowls: a
// blind score in each game of the bowler's average, of the average less
// `pins`, or of `pins`.
struct AbsentRule {
    enum class Kind { refuse, average, averageLess, fixed };
    Kind kind = Kind::refuse;  // no rule given: absent bowlers are a fault
    int pins = 0;
};
// The rule of an --absent answer: "average", "average-N" or "N" (N a whole
// number from 0 to 300); none for anything else.
std::optional<AbsentRule> absentRuleNamed(const std::string& text);

constexpr int DEFAULT_VACANCY_SCORE = 120;

struct WeekRules {
    AbsentRule absent;
    int vacancyScore = DEFAULT_VACANCY_SCORE;  // each game of an empty row
};

// Why a sheet row holds what it holds.
enum class RowOrigin {
    bowled,           // the bowler's own games from the file (a missing game is 0)
    replaced,         // absent, a substitute in his place: three games of 0
    blindAbsent,      // absent: blind scores by the absentee rule
    absentNoAverage,  // absent with no average: blind scores of the vacancy score
    vacancy,          // an empty row of a team with fewer bowlers than rows: blind scores
    filled,           // an empty row a substitute bowls in: nothing typed
    sub,              // a substitute's row
};

// A row of a sheet as typed: the handicap cell (when the sheet offers it
// and something is typed there) and three games, a negative one blind.
struct LaneRow {
    std::optional<int> handicap;
    std::array<int, 3> games{0, 0, 0};
    RowOrigin origin = RowOrigin::bowled;
    std::string replacedBy;  // replaced: the substitute's name
};

// A substitute of a sheet: a number of the list, or a new one by name.
struct LaneSub {
    int number = 0;  // 0: new
    std::string name;
};

struct LaneSheet {
    int team = 0;
    std::vector<LaneSub> subs;  // in the order they take the sub rows
    std::vector<LaneRow> rows;  // the regular positions, then the subs
};

struct LaneWeek {
    std::vector<int> laneTeam;      // lane by lane (from 0), the team's index
    std::vector<LaneSheet> sheets;  // lane by lane
};

struct LaneWeekResult {
    LaneWeek week;
    std::vector<InputFault>
        faults;  // every fault found, in the file's order; the week is no use then
    std::vector<std::string> notes;  // UTF-8: what was decided that the file did not say
};

// Matches the score rows to `league` as it stands when opened (after the
// averages pass): teams by name (in any case, blanks between words as one),
// bowlers to the team's regular positions by name, any other name to the
// substitute of that name on the list or to a new substitute. The rows may
// come from several files (`files` names them, UTF-8, for the faults): a
// later file fills in the games an earlier one lacks.
LaneWeekResult weekFromLaneScores(const League& league, const std::vector<LaneScoreRow>& rows,
                                  const WeekRules& rules,
                                  const std::vector<std::string>& files = {});

// A name in the form it is compared in: upper case, blanks at the ends
// taken off and blanks between words as one.
std::string foldedName(const std::string& name);

}  // namespace tenpin
