// SPDX-License-Identifier: MIT
#include "rules/league.hpp"

#include "screen/numbers.hpp"

namespace tenpin {

int subsInUse(const League& league) {
    double count = roundHalfEven(league.subCount);
    // NaN fails every comparison, so the negated test catches it before the cast to int.
    if (!(count > 0)) return 0;
    return count > MAX_SUBS ? MAX_SUBS : int(count);
}

int sheetRowCount(const League& league, const Team& team) {
    // With 5 regulars, 2.5 substitutes round to 2 and give 7 rows.
    double rows = league.bowlersPerTeam + roundHalfEven(team.subsThisWeek);
    if (!(rows > 0)) return 0;
    return rows > SHEET_ROWS ? SHEET_ROWS : int(rows);
}

}  // namespace tenpin
