// SPDX-License-Identifier: MIT
#include "output/season_awards.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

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

// A week's kept sheets found by place, each person's row looked up at once:
// rowOf's answer, without going through every sheet for every person.
class PostedRows {
   public:
    PostedRows(const WeekSheets& sheets, int positions)
        : sheets_(sheets), positions_(positions), only_(SLOTS, nullptr), several_(SLOTS, false) {
        for (const PostedSheet& sheet : sheets.sheets)
            for (size_t r = 0; r < sheet.rows.size(); ++r) {
                const PostedRow& row = sheet.rows[r];
                if (!row.sub && int(r) >= positions) continue;
                std::optional<size_t> at = row.sub ? slot(-1, row.subEntry) : slot(sheet.team, int(r) + 1);
                if (!at) continue;
                if (only_[*at]) several_[*at] = true;
                else only_[*at] = &row;
            }
    }

    const PostedRow* of(const PersonPlace& place) const {
        std::optional<size_t> at = slot(place.team >= 0 ? place.team : -1, place.position);
        // A place beyond the league's, or posted twice: the sheets are gone through.
        if (!at || several_[*at]) return rowOf(sheets_, place, positions_);
        const PostedRow* row = only_[*at];
        return row && row->name == place.name ? row : nullptr;
    }

   private:
    static constexpr size_t TEAM_ROWS = size_t(MAX_BOWLERS) + 1;
    static constexpr size_t SLOTS = size_t(TEAM_SLOTS) * TEAM_ROWS + size_t(MAX_SUBS) + 1;

    // A team's row (team >= 0, position 1..5) or a substitute's entry (team -1).
    static std::optional<size_t> slot(int team, int position) {
        if (team >= 0) {
            if (team >= TEAM_SLOTS || position < 1 || position > MAX_BOWLERS) return std::nullopt;
            return size_t(team) * TEAM_ROWS + size_t(position);
        }
        if (position < 0 || position > MAX_SUBS) return std::nullopt;
        return size_t(TEAM_SLOTS) * TEAM_ROWS + size_t(position);
    }

    const WeekSheets& sheets_;
    int positions_;
    std::vector<const PostedRow*> only_;  // the one row posted at a place
    std::vector<bool> several_;          // more than one row at the place
};

}  // namespace

std::vector<AwardBowler> awardBowlers(const Season& season) {
    std::vector<AwardBowler> bowlers;
    if (season.weeks.empty()) return bowlers;
    const League& newest = season.weeks.back().league;
    // What each week gives every night of it, worked out once.
    const size_t weeks = season.weeks.size();
    std::vector<int> weekNumbers(weeks);
    std::vector<std::string> labels(weeks);
    std::vector<std::optional<PostedRows>> posted(weeks);
    for (size_t k = 0; k < weeks; ++k) {
        const SeasonWeek& week = season.weeks[k];
        weekNumbers[k] = weeksBowled(week.league);
        labels[k] = weekLabel(week);
        if (week.sheets) posted[k].emplace(*week.sheets, int(week.league.bowlersPerTeam));
    }
    bowlers.reserve(season.bowlers.size());
    for (const BowlerSeason& person : season.bowlers) {
        AwardBowler bowler;
        bowler.name = cp437ToUtf8(person.name);
        if (person.team >= 0) bowler.team = cp437ToUtf8(newest.teams[size_t(person.team)].name);
        bowler.firstAverage = person.first();
        bowler.latestAverage = person.latest();
        bowler.nights.reserve(weeks);
        for (size_t k = 0; k < weeks; ++k) {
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
            AwardNight night{weekNumbers[k], labels[k], averageBefore, int(series), std::nullopt};
            // The single games where the week's sheets are kept; a blind
            // score is the team's, not the bowler's, and a game past 0-300
            // pins no game at all.
            if (posted[k] && person.places[k])
                if (const PostedRow* row = posted[k]->of(*person.places[k]);
                    row && !row->blind[0] && !row->blind[1] && !row->blind[2] && bowlable(row->games))
                    night.games = std::array<int, 3>{int(row->games[0]), int(row->games[1]),
                                                     int(row->games[2])};
            bowler.nights.push_back(std::move(night));
        }
        bowlers.push_back(std::move(bowler));
    }
    return bowlers;
}

}  // namespace tenpin
