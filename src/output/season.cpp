// SPDX-License-Identifier: MIT
#include "output/season.hpp"

#include <algorithm>
#include <map>

#include "output/league_facts.hpp"
#include "rules/standings.hpp"

namespace tenpin {

namespace {

// The average the program uses that week: calculated from games, or kept.
std::optional<float> averageShown(float average, float gamesBowled, float averageMode) {
    if (gamesBowled > 0 || (averageMode == 2 && average != 0)) return average;
    return std::nullopt;
}

std::optional<float> firstOf(const WeekValues& values) {
    for (const auto& v : values)
        if (v) return v;
    return std::nullopt;
}

std::optional<float> latestOf(const WeekValues& values) {
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (*it) return *it;
    return std::nullopt;
}

}  // namespace

std::string weekLabel(const SeasonWeek& week) {
    std::string base = week.fileName;
    if (base.size() > 4) {
        std::string tail = base.substr(base.size() - 4);
        for (char& c : tail)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (tail == ".LGD") base.resize(base.size() - 4);
    }
    return base;
}

std::optional<float> BowlerSeason::first() const {
    return firstOf(average);
}

std::optional<float> BowlerSeason::latest() const {
    return latestOf(average);
}

std::optional<float> BowlerSeason::change() const {
    int weeks = int(std::count_if(average.begin(), average.end(), [](const auto& v) { return v.has_value(); }));
    if (weeks < 2) return std::nullopt;
    return *latest() - *first();
}

Season buildSeason(std::vector<SeasonWeek> weeks) {
    Season season;
    season.weeks = std::move(weeks);
    const size_t n = season.weeks.size();
    if (n == 0) return season;
    const League& newest = season.weeks.back().league;

    for (int t = 0; t < teamCount(newest); ++t) {
        TeamSeason team;
        team.team = t;
        team.name = newest.teams[t].name;
        team.won.resize(n);
        team.pins.resize(n);
        team.bowled.resize(n);
        team.place.resize(n);
        season.teams.push_back(std::move(team));
    }

    // Bowlers in the order of the newest week, then those of earlier weeks.
    std::map<std::string, size_t> index;
    auto bowlerNamed = [&](const std::string& name, int team, int position) -> BowlerSeason& {
        auto [it, added] = index.try_emplace(name, season.bowlers.size());
        if (added) {
            BowlerSeason b;
            b.name = name;
            b.team = team;
            b.position = position;
            b.average.resize(n);
            b.pins.resize(n);
            b.games.resize(n);
            season.bowlers.push_back(std::move(b));
        }
        return season.bowlers[it->second];
    };
    for (size_t w = n; w-- > 0;) {
        const League& league = season.weeks[w].league;
        for (int t = 0; t < teamCount(league); ++t)
            for (int p = 1; p <= positionCount(league); ++p)
                if (!league.teams[t].bowlers[p].name.empty())
                    bowlerNamed(league.teams[t].bowlers[p].name, t, p);
        for (int s = 1; s <= subsInUse(league); ++s)
            if (!league.subs[s].name.empty()) bowlerNamed(league.subs[s].name, -1, s);
    }

    for (size_t w = 0; w < n; ++w) {
        const League& league = season.weeks[w].league;
        std::vector<int> order = standingsOrder(league);
        for (TeamSeason& team : season.teams) {
            if (team.team >= teamCount(league)) continue;
            const Team& record = league.teams[team.team];
            team.won[w] = record.gamesWon;
            team.pins[w] = record.grandTotal;
            team.bowled[w] = record.gamesBowled;
            auto at = std::find(order.begin(), order.end(), team.team);
            if (at != order.end()) team.place[w] = int(at - order.begin()) + 1;
        }
        // A name listed twice in one week counts where it is listed first.
        std::map<std::string, bool> seen;
        auto take = [&](const std::string& name, float average, float games, float pins,
                        float mode) {
            if (name.empty() || seen[name]) return;
            seen[name] = true;
            BowlerSeason& b = season.bowlers[index.at(name)];
            b.average[w] = averageShown(average, games, mode);
            b.games[w] = games;
            b.pins[w] = pins;
        };
        for (int t = 0; t < teamCount(league); ++t)
            for (int p = 1; p <= positionCount(league); ++p) {
                const Bowler& b = league.teams[t].bowlers[p];
                take(b.name, b.average, b.gamesBowled, b.totalPins, b.averageMode);
            }
        for (int s = 1; s <= subsInUse(league); ++s) {
            const Sub& sub = league.subs[s];
            take(sub.name, sub.average, sub.gamesBowled, sub.totalPins, sub.averageMode);
        }
    }
    return season;
}

const BowlerSeason* findBowler(const Season& season, const std::string& name) {
    for (const BowlerSeason& b : season.bowlers)
        if (b.name == name) return &b;
    return nullptr;
}

std::vector<const BowlerSeason*> byImprovement(const Season& season) {
    std::vector<const BowlerSeason*> ranked;
    for (const BowlerSeason& b : season.bowlers)
        if (b.change()) ranked.push_back(&b);
    std::stable_sort(ranked.begin(), ranked.end(), [](const BowlerSeason* a, const BowlerSeason* b) {
        return *a->change() > *b->change();
    });
    return ranked;
}

std::vector<const BowlerSeason*> mostImproved(const Season& season) {
    std::vector<const BowlerSeason*> ranked = byImprovement(season);
    std::vector<const BowlerSeason*> best;
    for (const BowlerSeason* b : ranked) {
        if (*b->change() <= 0 || *b->change() < *ranked.front()->change()) break;
        best.push_back(b);
    }
    return best;
}

}  // namespace tenpin
