/*
 * Turns the league's stored counts into whole numbers of subs and sheet rows.
 */
#include "core/league.hpp"

#include "screen/numbers.hpp"

namespace tenpin {

int subsInUse(const League& league) {
    double count = roundHalfEven(league.subCount);
    // Written as a negation so that NaN also gives 0.
    if (!(count > 0)) return 0;
    return count > MAX_SUBS ? MAX_SUBS : int(count);
}

int sheetRowCount(const League& league, const Team& team) {
    return league.bowlersPerTeam + int(roundHalfEven(team.subsThisWeek));
}

}  // namespace tenpin
