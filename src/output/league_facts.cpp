// SPDX-License-Identifier: MIT
#include "output/league_facts.hpp"

#include <algorithm>

#include "screen/numbers.hpp"

namespace tenpin {

// Each group has a block of 12 entries, three for each of four records, and a scratch league uses
// only offsets 0 and 6 of it. The women's scratch series starts at 25 + 6, so its places are
// entries 31 to 33.
std::vector<HighGameGroup> highGameGroups(const League& league) {
    std::vector<HighGameRecord> records;
    for (int offset : isHandicapLeague(league) ? std::vector<int>{0, 3, 6, 9} : std::vector<int>{0, 6}) {
        static const char* const NAMES[] = {"High scratch game", "High handicap game",
                                            "High scratch series", "High handicap series"};
        // Offsets go in threes, so offset 6 picks name 2, the scratch series.
        records.push_back({offset, NAMES[offset / 3]});
    }
    // Shifts a copy, leaving the offsets intact for the next group.
    auto at = [&](int first) {
        std::vector<HighGameRecord> shifted = records;
        for (HighGameRecord& r : shifted) r.first += first;
        return shifted;
    };
    std::vector<HighGameGroup> groups{{"Teams", at(1)}};
    if (isMixedLeague(league)) {
        groups.push_back({"Men", at(13)});
        groups.push_back({"Women", at(25)});
    } else {
        groups.push_back({"Bowlers", at(13)});
    }
    return groups;
}

std::optional<float> teamAverage(float pins, float gamesBowled) {
    // Keeps the division from a zero divisor; 2500 pins in 3 games give 833.
    if (gamesBowled == 0) return std::nullopt;
    return truncateWhole(pins / gamesBowled);
}

std::string averageModeName(const League& league, float averageMode) {
    if (averageMode == 2) return "kept";
    // Only a keep period asks; without one every other mode is calculated.
    if (averageMode == 0 && keepPeriodOn(league)) return "undecided";
    return "calculated";
}

std::string sexName(float sex) {
    if (sex == 1) return "male";
    if (sex == 2) return "female";
    return "";
}

int teamCount(const League& league) {
    // A lastTeam of -1 gives no teams, and one too large stops at the array's room.
    return std::clamp(league.lastTeam + 1, 0, int(MAX_TEAMS));
}

int positionCount(const League& league) {
    return std::clamp(int(league.bowlersPerTeam), 0, MAX_BOWLERS);
}

}  // namespace tenpin
