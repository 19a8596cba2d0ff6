// SPDX-License-Identifier: MIT
#include "output/season.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "output/league_facts.hpp"
#include "output/plain_text.hpp"
#include "platform/cp437.hpp"
#include "rules/standings.hpp"

namespace tenpin {

namespace {

// The games a team bowls in a week.
constexpr float GAMES_A_WEEK = 3;

// The average the program uses that week: calculated from games, or kept.
std::optional<float> averageShown(float average, float gamesBowled, float averageMode) {
    // Once games are bowled even an average of 0 counts as a figure. Without games, only a nonzero
    // average under averageMode 2 does; otherwise the week stays empty, so it takes no part in a
    // person's first, latest or change.
    if (gamesBowled > 0 || (averageMode == 2 && average != 0)) return average;
    return std::nullopt;
}

// Weeks run oldest first, so the first filled entry is the earliest average; none when no week has
// one.
std::optional<float> firstOf(const WeekValues& values) {
    for (const auto& v : values)
        if (v) return v;
    return std::nullopt;
}

// Walks back from the newest week, so weeks without a figure at the end are skipped rather than
// ending the search.
std::optional<float> latestOf(const WeekValues& values) {
    for (auto it = values.rbegin(); it != values.rend(); ++it)
        if (*it) return *it;
    return std::nullopt;
}

// The games the league's people have bowled: it grows with each posted
// sheet, where the teams' games grow only when the week is ended.
double peopleGames(const League& league) {
    double games = 0;
    for (int t = 0; t < teamCount(league); ++t)
        for (int p = 1; p <= positionCount(league); ++p) games += league.teams[t].bowlers[p].gamesBowled;
    for (int s = 1; s <= subsInUse(league); ++s) games += league.subs[s].gamesBowled;
    return games;
}

// Only a prefix test, with ASCII letters folded: "rescue2.lgd" counts, "myrescue.lgd" does not.
bool isRescueName(const std::string& fileName) {
    std::string upper = fileName;
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper.starts_with("RESCUE");
}

// The most games any team bowled between two weeks.
float gamesBetween(const League& older, const League& newer) {
    // Starting from 0 means totals that fell between the weeks give 0, not a negative count. Teams
    // are compared by index, and only those present in both weeks.
    float most = 0;
    for (int t = 0; t < std::min(teamCount(older), teamCount(newer)); ++t)
        most = std::max(most, newer.teams[t].gamesBowled - older.teams[t].gamesBowled);
    return most;
}

// The one line of a number of weeks: "a week is", "2 weeks are".
std::string weeksAre(int weeks) {
    return weeks == 1 ? "a week is" : std::to_string(weeks) + " weeks are";
}

// Someone in one week: a team's row or a substitute's entry with a name.
struct Occupant {
    // For a team's row, team is the index from 0 and position counts from 1. For a substitute,
    // team is -1 and position is the entry's number in the list.
    struct {
        int team, position;
        const std::string* name;  // in the week's league, which outlives the matching
    } place;
    float games, pins, average, mode;
};

// Rows without a name are skipped, so an empty place is nobody. The order, team rows first and
// then the list, decides which of two equal names is matched first.
std::vector<Occupant> occupantsOf(const League& league) {
    std::vector<Occupant> out;
    out.reserve(size_t(teamCount(league) * positionCount(league) + subsInUse(league)));
    for (int t = 0; t < teamCount(league); ++t)
        for (int p = 1; p <= positionCount(league); ++p) {
            const Bowler& b = league.teams[t].bowlers[p];
            if (!b.name.empty())
                out.push_back({{t, p, &b.name}, b.gamesBowled, b.totalPins, b.average, b.averageMode});
        }
    for (int s = 1; s <= subsInUse(league); ++s) {
        const Sub& sub = league.subs[s];
        if (!sub.name.empty())
            out.push_back({{-1, s, &sub.name}, sub.gamesBowled, sub.totalPins, sub.average, sub.averageMode});
    }
    return out;
}

// A person's figures go on from one week to the next: pins and games only grow.
bool figuresContinue(const Occupant& before, const Occupant& after) {
    // Equal figures continue too, as for someone who sat the week out. From 30 games and 5000
    // pins, 33 and 5450 continue; 3 and 450 do not, and must be someone else.
    return after.games >= before.games && after.pins >= before.pins;
}

// Which person of the week before each of this week's occupants is: the same
// place and name; else the same name elsewhere with figures that continue
// (a swap between the list and a team); else the same place with figures
// that continue (a rename); else someone new (-1).
std::vector<int> matchOccupants(const std::vector<Occupant>& before, const std::vector<int>& beforePerson,
                                const std::vector<Occupant>& now) {
    // Three passes, the strongest evidence first. An entry still -1 at the end tells fillPeople to
    // start a new person.
    std::vector<int> person(now.size(), -1);
    // Each occupant of the week before can be taken once, so two of this week's entries cannot
    // become the same person.
    std::vector<bool> claimed(before.size(), false);
    // The occupant of the week before at each place: a team's rows, then the list's entries.
    auto slot = [](const auto& at) {
        // Positions count from 1, so each team takes MAX_BOWLERS + 1 slots and its slot 0 stays
        // unused. The list's entries start after the last team's slots, which keeps them clear of
        // the rows.
        return size_t(at.team >= 0 ? at.team * (MAX_BOWLERS + 1) + at.position
                                   : TEAM_SLOTS * (MAX_BOWLERS + 1) + at.position);
    };
    // The highest slot is the list's entry MAX_SUBS, hence the + 1 in the size. -1 marks a place
    // where nobody was named.
    std::vector<int> atPlace(TEAM_SLOTS * (MAX_BOWLERS + 1) + MAX_SUBS + 1, -1);
    for (size_t i = 0; i < before.size(); ++i) atPlace[slot(before[i].place)] = int(i);
    // Gives none for a place already claimed, so whoever now stands where a matched person stood
    // is not taken for that person.
    auto sameSpot = [&](const Occupant& o) -> std::optional<size_t> {
        int i = atPlace[slot(o.place)];
        if (i < 0 || claimed[size_t(i)]) return std::nullopt;
        return size_t(i);
    };
    // Hands on the person's number, not the index in the week before; that number is what ties the
    // weeks together.
    auto take = [&](size_t i, size_t j) {
        person[i] = beforePerson[j];
        claimed[j] = true;
    };
    bool left = false;
    // The same place and name is enough here: the figures are not checked, so a total corrected
    // downwards does not split a person in two.
    for (size_t i = 0; i < now.size(); ++i) {
        std::optional<size_t> j = sameSpot(now[i]);
        if (j && *before[*j].place.name == *now[i].place.name) take(i, *j);
        else left = true;
    }
    // In a usual week everyone is matched by now, and the search by name, which compares each one
    // left with the whole week before, is skipped.
    if (!left) return person;
    // Must come before the pass for renames. If Ann goes from a row to the list and Bob takes her
    // row, this claims Ann by name, so Bob cannot inherit her figures.
    for (size_t i = 0; i < now.size(); ++i) {
        if (person[i] >= 0) continue;
        for (size_t j = 0; j < before.size(); ++j)
            if (!claimed[j] && *before[j].place.name == *now[i].place.name && figuresContinue(before[j], now[i])) {
                take(i, j);
                break;
            }
    }
    // Whoever is left at an unclaimed place counts as renamed if the figures continue; lower games
    // or pins mean a newcomer.
    for (size_t i = 0; i < now.size(); ++i) {
        if (person[i] >= 0) continue;
        std::optional<size_t> j = sameSpot(now[i]);
        if (j && figuresContinue(before[*j], now[i])) take(i, *j);
    }
    return person;
}

// Follows people from week to week, each week matched only against the one just before. Someone
// absent for a week is therefore a new person on returning.
void fillPeople(Season& season) {
    const size_t n = season.weeks.size();
    std::vector<BowlerSeason> people;
    std::vector<Occupant> before;
    std::vector<int> beforePerson;
    for (size_t w = 0; w < n; ++w) {
        std::vector<Occupant> now = occupantsOf(season.weeks[w].league);
        std::vector<int> person = matchOccupants(before, beforePerson, now);
        for (size_t i = 0; i < now.size(); ++i) {
            // The new number is the index in people. The lists get an entry for each week of the
            // season at once, so weeks before the person's arrival stay empty.
            if (person[i] < 0) {
                person[i] = int(people.size());
                BowlerSeason b;
                b.places.resize(n);
                b.average.resize(n);
                b.pins.resize(n);
                b.games.resize(n);
                people.push_back(std::move(b));
            }
            // Taken only after the push_back above, which may move the whole vector and would
            // leave an earlier reference dangling.
            BowlerSeason& b = people[size_t(person[i])];
            const Occupant& o = now[i];
            // Filling the place is what marks the person as present in this week; the average may
            // still be none.
            PersonPlace& at = b.places[w].emplace();
            at.team = o.place.team;
            at.position = o.place.position;
            at.name = *o.place.name;
            b.average[w] = averageShown(o.average, o.games, o.mode);
            b.games[w] = o.games;
            b.pins[w] = o.pins;
        }
        // The names pointed to are in season.weeks, not in these vectors, so they survive the
        // move.
        before = std::move(now);
        beforePerson = std::move(person);
    }

    // Named and placed by the newest week each person is in.
    struct Key {
        size_t latestWeek;
        int team, position;
    };
    std::vector<std::pair<Key, size_t>> order;
    for (size_t i = 0; i < people.size(); ++i) {
        BowlerSeason& b = people[i];
        size_t w = n;
        // w is lowered before the place is tested: with n = 3 and a person last seen in week index
        // 1, it tries 2, then stops at 1. Each person was created with a place in some week, so
        // the loop ends before w runs below 0.
        while (w-- > 0 && !b.places[w]) {}
        const PersonPlace& at = *b.places[w];
        b.name = at.name;
        b.team = at.team;
        b.position = at.position;
        order.push_back({{w, at.team, at.position}, i});
    }
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        const Key& x = a.first;
        const Key& y = b.first;
        // The negated week puts the newest first, and x.team < 0 puts the list's people after the
        // teams, where their -1 would otherwise lead. personAt relies on the newest week's people
        // being in front.
        return std::tuple(-long(x.latestWeek), x.team < 0, x.team, x.position) <
               std::tuple(-long(y.latestWeek), y.team < 0, y.team, y.position);
    });
    season.bowlers.reserve(people.size());
    for (const auto& [key, i] : order) season.bowlers.push_back(std::move(people[i]));
}

}  // namespace

std::string weekLabel(const SeasonWeek& week) {
    std::string base = week.fileName;
    // Strictly longer than 4, so a file named just ".LGD" keeps its name instead of getting an
    // empty label.
    if (base.size() > 4) {
        std::string tail = base.substr(base.size() - 4);
        for (char& c : tail)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (tail == ".LGD") base.resize(base.size() - 4);
    }
    return base;
}

// Serves as the season's clock in orderSeason: files with the same total are taken to be of the
// same week.
double seasonProgress(const League& league) {
    double games = 0;
    for (int t = 0; t < teamCount(league); ++t) games += league.teams[t].gamesBowled;
    return games;
}

SeasonOrder orderSeason(std::vector<SeasonWeek> files,
                        const std::function<std::string(const std::string&)>& shownName) {
    SeasonOrder result;
    // Without files there would be no league to choose, and chosen below would point past the end
    // of the map.
    if (files.empty()) return result;

    // The season's league: the one most files hold, the newest file deciding a tie.
    std::map<std::string, std::pair<int, int64_t>> leagues;
    for (const SeasonWeek& f : files) {
        auto& [count, newest] = leagues.try_emplace(f.league.leagueName, 0, f.modifiedNanos).first->second;
        ++count;
        newest = std::max(newest, f.modifiedNanos);
    }
    // Pairs compare the count first, then the newest time: 3 files beat 2 newer ones. If both are
    // equal, the league whose name sorts first wins.
    auto chosen = std::max_element(leagues.begin(), leagues.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
    });
    const std::string league = chosen->first;
    // Has to happen before the indices in order are made, as erasing shifts the files.
    std::erase_if(files, [&](const SeasonWeek& f) {
        if (f.league.leagueName == league) return false;
        result.notes.push_back(shownName(f.fileName) + ": another league (" + cp437ToUtf8(f.league.leagueName) +
                               "), left out");
        return true;
    });

    std::vector<double> progress;
    std::vector<size_t> order(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        order[i] = i;
        progress.push_back(seasonProgress(files[i].league));
    }
    // At one time, a rescue file is the later: it was written after the week it was taken from.
    auto savedBefore = [&](size_t a, size_t b) {
        return std::tuple(files[a].modifiedNanos, isRescueName(files[a].fileName), files[a].fileName) <
               std::tuple(files[b].modifiedNanos, isRescueName(files[b].fileName), files[b].fileName);
    };
    // Puts files of equal progress side by side, the latest saved last; the grouping below depends
    // on both.
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (progress[a] != progress[b]) return progress[a] < progress[b];
        return savedBefore(a, b);
    });

    result.weeks.reserve(files.size());
    for (size_t first = 0; first < order.size();) {
        size_t last = first;
        while (last < order.size() && progress[order[last]] == progress[order[first]]) ++last;
        std::vector<size_t> group(order.begin() + long(first), order.begin() + long(last));
        first = last;

        // Sheets posted but the week not ended: the people's games have grown
        // and the date is the new week's, the teams' games not yet.
        size_t base = *std::min_element(group.begin(), group.end(), [&](size_t a, size_t b) {
            return peopleGames(files[a].league) < peopleGames(files[b].league);
        });
        std::erase_if(group, [&](size_t i) {
            const League& l = files[i].league;
            // Both signs are needed to leave a file out: more games and another date. The base has
            // no more games than itself, so it stays and the group cannot become empty.
            if (peopleGames(l) <= peopleGames(files[base].league) ||
                l.dateBowled == files[base].league.dateBowled)
                return false;
            result.notes.push_back(shownName(files[i].fileName) +
                                   ": holds sheets posted before the week of " + cp437ToUtf8(l.dateBowled) +
                                   " was ended, not a week; left out");
            return true;
        });

        // Erasing kept the saving order, so this is the latest saved of those left.
        size_t kept = group.back();
        for (size_t i : group) {
            if (i == kept) continue;
            // The week's sheets, kept beside the other file of it, are the week's all the same.
            if (!files[kept].sheets && files[i].sheets && files[i].sheets->dateBowled == files[kept].league.dateBowled)
                files[kept].sheets = std::move(files[i].sheets);
            bool sameTime = files[i].modifiedNanos == files[kept].modifiedNanos;
            result.notes.push_back(shownName(files[i].fileName) + " and " + shownName(files[kept].fileName) +
                                   " hold the same week; using " + shownName(files[kept].fileName) +
                                   (sameTime ? ", saved at the same time" : ", saved later"));
        }
        result.weeks.push_back(std::move(files[kept]));
    }

    for (size_t w = 1; w < result.weeks.size(); ++w) {
        float games = gamesBetween(result.weeks[w - 1].league, result.weeks[w].league);
        // Up to 3 games is the ordinary step from one week to the next. Beyond that, 9 games give
        // 9 / 3 - 1 = 2 missing weeks, and 4 games round up to 2 weeks, so 1 missing.
        if (games <= GAMES_A_WEEK) continue;
        // A hand-made file's games can be beyond any count of weeks.
        const double weeks = std::ceil(double(games) / GAMES_A_WEEK) - 1;
        constexpr int MOST = std::numeric_limits<int>::max();
        // Converting a double beyond int's range is undefined, so the count is capped first.
        int missing = weeks < double(MOST) ? int(weeks) : MOST;
        result.weeks[w].weeksMissingBefore = missing;
        result.notes.push_back(weeksAre(missing) + " missing between " + shownName(result.weeks[w - 1].fileName) +
                               " and " + shownName(result.weeks[w].fileName) + ": the teams bowled " +
                               numberText(games) + " games between them");
    }
    return result;
}

std::optional<float> BowlerSeason::first() const {
    return firstOf(average);
}

std::optional<float> BowlerSeason::latest() const {
    return latestOf(average);
}

std::optional<float> BowlerSeason::change() const {
    // One average alone shows no change. With two or more, first and latest both have a value and
    // can be read directly: 150, none, 158 gives 8.
    int weeks = int(std::count_if(average.begin(), average.end(), [](const auto& v) { return v.has_value(); }));
    if (weeks < 2) return std::nullopt;
    return *latest() - *first();
}

// Expects the weeks oldest first, as orderSeason returns them; the last one decides which teams
// the season has and their names.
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
    for (size_t w = 0; w < n; ++w) {
        const League& league = season.weeks[w].league;
        std::vector<int> order = standingsOrder(league);
        for (TeamSeason& team : season.teams) {
            // A team the league did not yet have in this week keeps its entries as resize made
            // them.
            if (team.team >= teamCount(league)) continue;
            const Team& record = league.teams[team.team];
            team.won[w] = record.gamesWon;
            team.pins[w] = record.grandTotal;
            team.bowled[w] = record.gamesBowled;
            auto at = std::find(order.begin(), order.end(), team.team);
            // Places count from 1: the team at index 0 of the order is in place 1.
            if (at != order.end()) team.place[w] = int(at - order.begin()) + 1;
        }
    }
    // Runs once the weeks are in their final place, since the matching keeps pointers to names
    // inside them.
    fillPeople(season);
    return season;
}

// Needs the exact name. Where two people share it, the one seen in the newer week is found, then a
// team's bowler before a substitute. The pointer leads into season.bowlers and lasts no longer
// than that.
const BowlerSeason* findBowler(const Season& season, const std::string& name) {
    for (const BowlerSeason& b : season.bowlers)
        if (b.name == name) return &b;
    return nullptr;
}

// Looks at the newest week only; a substitute is found with team -1 and the number in the list.
const BowlerSeason* personAt(const Season& season, int team, int position) {
    for (const BowlerSeason& b : season.bowlers) {
        const std::optional<PersonPlace>& at = b.places.back();
        if (!at) break;  // the newest week's people come first
        if (at->team == team && at->position == position) return &b;
    }
    return nullptr;
}

// People with fewer than two averages are left out. Equal changes keep the order of
// season.bowlers, as the sort is stable.
std::vector<const BowlerSeason*> byImprovement(const Season& season) {
    std::vector<std::pair<float, const BowlerSeason*>> changes;
    for (const BowlerSeason& b : season.bowlers)
        if (std::optional<float> change = b.change()) changes.push_back({*change, &b});
    std::stable_sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<const BowlerSeason*> ranked;
    ranked.reserve(changes.size());
    for (const auto& [change, b] : changes) ranked.push_back(b);
    return ranked;
}

std::vector<const BowlerSeason*> mostImproved(const Season& season) {
    std::vector<const BowlerSeason*> ranked = byImprovement(season);
    std::vector<const BowlerSeason*> best;
    for (const BowlerSeason* b : ranked) {
        // The ranking falls, so the first change below the top ends the search. Changes of 8, 8
        // and 5 give two people; a top change of 0 or less gives none.
        if (*b->change() <= 0 || *b->change() < *ranked.front()->change()) break;
        best.push_back(b);
    }
    return best;
}

}  // namespace tenpin
