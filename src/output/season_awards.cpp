// SPDX-License-Identifier: MIT
#include "output/season_awards.hpp"

#include <cmath>

#include "output/schedule.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

namespace {

// The person's row of the week's kept sheets: a team's row by its position,
// a substitute by its list entry; none when the sheets hold no such row
// (or it is not this person's name).
const PostedRow* rowOf(const WeekSheets& sheets, const PersonPlace& place, int positions) {
    for (const PostedSheet& sheet : sheets.sheets)
        for (size_t r = 0; r < sheet.rows.size(); ++r) {
            const PostedRow& row = sheet.rows[r];
            bool here = place.team >= 0 ? !row.sub && sheet.team == place.team &&
                                              int(r) + 1 == place.position && int(r) < positions
                                        : row.sub && row.subEntry == place.position;
            if (here && row.name == place.name) return &row;
        }
    return nullptr;
}

bool bowlable(const std::array<float, 3>& games) {
    for (float g : games)
        if (!(g >= 0 && g <= 300)) return false;
    return true;
}

}  // namespace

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
            AwardNight night{weeksBowled(season.weeks[k].league), weekLabel(season.weeks[k]),
                             averageBefore, int(series), std::nullopt};
            // The single games where the week's sheets are kept; a blind
            // score is the team's, not the bowler's, and a game past 0-300
            // pins no game at all.
            const SeasonWeek& week = season.weeks[k];
            if (week.sheets && person.places[k])
                if (const PostedRow* row =
                        rowOf(*week.sheets, *person.places[k], int(week.league.bowlersPerTeam));
                    row && !row->blind[0] && !row->blind[1] && !row->blind[2] && bowlable(row->games))
                    night.games = std::array<int, 3>{int(row->games[0]), int(row->games[1]),
                                                     int(row->games[2])};
            bowler.nights.push_back(night);
        }
        bowlers.push_back(bowler);
    }
    return bowlers;
}

}  // namespace tenpin
