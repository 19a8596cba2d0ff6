// SPDX-License-Identifier: MIT
#include "output/season_awards.hpp"

#include <cmath>

#include "output/schedule.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

std::vector<AwardBowler> awardBowlers(const Season& season) {
    std::vector<AwardBowler> bowlers;
    if (season.weeks.empty()) return bowlers;
    const League& newest = season.weeks.back().league;
    for (const BowlerSeason& person : season.bowlers) {
        AwardBowler bowler;
        bowler.name = cp437ToUtf8(person.name);
        if (person.team >= 0) bowler.team = cp437ToUtf8(newest.teams[size_t(person.team)].name);
        bowler.firstAverage = person.first();
        bowler.latestAverage = person.latest();
        for (size_t k = 0; k < season.weeks.size(); ++k) {
            if (!person.games[k] || !person.pins[k]) continue;
            // The night's three games, between this week's totals and the last.
            float gamesBefore = 0, pinsBefore = 0;
            std::optional<float> averageBefore;
            if (k > 0) {
                if (!person.games[k - 1] || !person.pins[k - 1]) continue;
                gamesBefore = *person.games[k - 1];
                pinsBefore = *person.pins[k - 1];
                averageBefore = person.average[k - 1];
            }
            if (*person.games[k] - gamesBefore != 3 || season.weeks[k].weeksMissingBefore > 0) continue;
            float series = *person.pins[k] - pinsBefore;
            if (!std::isfinite(series) || series < 0 || series > 900) continue;
            bowler.nights.push_back({weeksBowled(season.weeks[k].league), weekLabel(season.weeks[k]),
                                     averageBefore, int(series), std::nullopt});
        }
        bowlers.push_back(bowler);
    }
    return bowlers;
}

}  // namespace tenpin
