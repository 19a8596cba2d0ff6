// SPDX-License-Identifier: MIT
#include "output/schedule.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "output/league_facts.hpp"
#include "platform/cp437.hpp"
#include "output/csv_tables.hpp"

namespace tenpin {

namespace {

// The searches' random steps: xorshift from a fixed seed, so that a league
// gets the same schedule on every run. next(n) is below n (0 for none).
struct FixedRandom {
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    uint64_t operator()(uint64_t below) {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return below ? seed % below : 0;
    }
};

// Round `round` of the circle method over `slots` (even) places: the last
// place stays, the others turn one place a round.
std::vector<std::pair<int, int>> circleRound(int slots, int round) {
    std::vector<std::pair<int, int>> pairs;
    int turning = slots - 1;
    int fixedOpponent = round % turning;
    // Who is named first changes from round to round.
    if (round % 2 == 0) pairs.push_back({slots - 1, fixedOpponent});
    else pairs.push_back({fixedOpponent, slots - 1});
    for (int k = 1; k < slots / 2; ++k) {
        int a = (round + k) % turning;
        int b = (round - k + turning) % turning;
        pairs.push_back(k % 2 == 0 ? std::pair{a, b} : std::pair{b, a});
    }
    return pairs;
}

// The least-cost way to give each of n rows its own column (the Hungarian
// method): the column of each row.
std::vector<int> leastCostAssignment(const std::vector<std::vector<long>>& cost) {
    int n = int(cost.size());
    const long INF = 1L << 50;
    std::vector<long> u(size_t(n + 1), 0), v(size_t(n + 1), 0);
    std::vector<int> p(size_t(n + 1), 0), way(size_t(n + 1), 0);
    for (int i = 1; i <= n; ++i) {
        p[0] = i;
        int j0 = 0;
        std::vector<long> minv(size_t(n + 1), INF);
        std::vector<bool> used(size_t(n + 1), false);
        do {
            used[size_t(j0)] = true;
            int i0 = p[size_t(j0)], j1 = 0;
            long delta = INF;
            for (int j = 1; j <= n; ++j)
                if (!used[size_t(j)]) {
                    long cur = cost[size_t(i0 - 1)][size_t(j - 1)] - u[size_t(i0)] - v[size_t(j)];
                    if (cur < minv[size_t(j)]) minv[size_t(j)] = cur, way[size_t(j)] = j0;
                    if (minv[size_t(j)] < delta) delta = minv[size_t(j)], j1 = j;
                }
            for (int j = 0; j <= n; ++j)
                if (used[size_t(j)]) u[size_t(p[size_t(j)])] += delta, v[size_t(j)] -= delta;
                else minv[size_t(j)] -= delta;
            j0 = j1;
        } while (p[size_t(j0)] != 0);
        do {
            int j1 = way[size_t(j0)];
            p[size_t(j0)] = p[size_t(j1)];
            j0 = j1;
        } while (j0);
    }
    std::vector<int> column(size_t(n), 0);
    for (int j = 1; j <= n; ++j) column[size_t(p[size_t(j)] - 1)] = j - 1;
    return column;
}

// Moves the matches of each week between its lane pairs so that the sum of
// the squared counts of each team on each lane pair, least when they are
// even, comes down. An
// annealing search of swaps of two matches of one week, from a fixed seed
// (the same schedule every time), keeping the best arrangement seen.
void spreadSquares(std::vector<ScheduledWeek*>& weeks, int teams, int lanePairs) {
    if (lanePairs < 2 || weeks.empty()) return;
    std::vector<std::vector<int>> count(size_t(teams), std::vector<int>(size_t(lanePairs), 0));
    // Week by week first: each week's lanes where they add least to the
    // squared counts so far.
    long squares = 0;
    for (ScheduledWeek* week : weeks) {
        std::vector<std::vector<long>> cost(size_t(lanePairs), std::vector<long>(size_t(lanePairs), 0));
        for (int i = 0; i < lanePairs; ++i) {
            const ScheduledMatch& m = week->matches[size_t(i)];
            for (int lane = 0; lane < lanePairs; ++lane)
                cost[size_t(i)][size_t(lane)] = 2 * count[size_t(m.team)][size_t(lane)] +
                                                2 * count[size_t(m.opponent)][size_t(lane)] + 2;
        }
        std::vector<int> lane = leastCostAssignment(cost);
        for (int i = 0; i < lanePairs; ++i) {
            ScheduledMatch& m = week->matches[size_t(i)];
            m.lanePair = lane[size_t(i)];
            for (int t : {m.team, m.opponent}) {
                int& c = count[size_t(t)][size_t(m.lanePair)];
                squares += 2 * c + 1;
                ++c;
            }
        }
    }
    auto gain = [&](int team, int from, int to) {
        return 2 * (count[size_t(team)][size_t(to)] - count[size_t(team)][size_t(from)] + 1);
    };
    auto swapLanes = [&](ScheduledMatch& a, ScheduledMatch& b) {
        for (int t : {a.team, a.opponent}) {
            --count[size_t(t)][size_t(a.lanePair)];
            ++count[size_t(t)][size_t(b.lanePair)];
        }
        for (int t : {b.team, b.opponent}) {
            --count[size_t(t)][size_t(b.lanePair)];
            ++count[size_t(t)][size_t(a.lanePair)];
        }
        std::swap(a.lanePair, b.lanePair);
    };
    auto lanesNow = [&] {
        std::vector<int> lanes;
        for (ScheduledWeek* week : weeks)
            for (const ScheduledMatch& m : week->matches) lanes.push_back(m.lanePair);
        return lanes;
    };
    std::vector<int> best = lanesNow();
    long bestSquares = squares;
    FixedRandom next;
    // A team is even when its counts differ by one at most; the search
    // stops once every team is, or after its last round of steps.
    auto unevenTeams = [&] {
        int uneven = 0;
        for (const std::vector<int>& lanes : count) {
            auto [fewest, most] = std::minmax_element(lanes.begin(), lanes.end());
            if (*most - *fewest > 1) ++uneven;
        }
        return uneven;
    };
    const int roundSteps = 100000, rounds = 8;
    for (int round = 0; round < rounds && unevenTeams() > 0; ++round) {
        if (round > 0) {
            size_t k = 0;  // each round starts from the best seen
            for (ScheduledWeek* week : weeks)
                for (ScheduledMatch& m : week->matches) m.lanePair = best[k++];
            for (std::vector<int>& lanes : count) std::fill(lanes.begin(), lanes.end(), 0);
            for (ScheduledWeek* week : weeks)
                for (int i = 0; i < lanePairs; ++i) {
                    const ScheduledMatch& m = week->matches[size_t(i)];
                    ++count[size_t(m.team)][size_t(m.lanePair)];
                    ++count[size_t(m.opponent)][size_t(m.lanePair)];
                }
            squares = bestSquares;
        }
        for (int step = 0; step < roundSteps; ++step) {
            ScheduledWeek& week = *weeks[next(weeks.size())];
            size_t played = size_t(lanePairs);
            size_t i = next(played), j = next(played - 1);
            if (j >= i) ++j;
            ScheduledMatch& a = week.matches[i];
            ScheduledMatch& b = week.matches[j];
            int delta = gain(a.team, a.lanePair, b.lanePair) +
                        gain(a.opponent, a.lanePair, b.lanePair) +
                        gain(b.team, b.lanePair, a.lanePair) + gain(b.opponent, b.lanePair, a.lanePair);
            double heat = 1.0 - double(step) / roundSteps + 0.01;
            if (delta > 0 && double(next(1u << 20)) / double(1u << 20) >= std::exp(-delta / heat))
                continue;
            swapLanes(a, b);
            squares += delta;
            if (squares < bestSquares) {
                bestSquares = squares;
                best = lanesNow();
            }
        }
    }
    size_t k = 0;
    for (ScheduledWeek* week : weeks)
        for (ScheduledMatch& m : week->matches) m.lanePair = best[k++];
}

// How uneven a team's lanes are, as one number to make least: the spread
// between its most- and least-used lane pair counts first, as a power of a
// base larger than the count of teams (so that the sum over the teams orders
// schedules by their worst spread, then by how many teams have it, and so
// down), then the games it bowls outside the even band (each pair its games
// over the pairs, rounded down or up) as a tie-break that guides the search.
class LaneCost {
public:
    LaneCost(int teams, int lanePairs, const std::vector<int>& games) : lanePairs_(lanePairs) {
        for (int t = 0; t < teams; ++t) {
            low_.push_back(games[size_t(t)] / lanePairs);
            high_.push_back((games[size_t(t)] + lanePairs - 1) / lanePairs);
        }
        long weight = 1L << 12;  // above any sum of games outside the band
        for (int s = 0; s <= maxSpread; ++s, weight *= 64) spreadWeight_[size_t(s)] = weight;
    }

    // The team's cost with one game moved from lane pair `from` to `to`
    // (from == to: as it is).
    long moved(int team, const std::vector<int>& counts, int from, int to) const {
        int most = 0, fewest = 1 << 30;
        long outside = 0;
        for (int lane = 0; lane < lanePairs_; ++lane) {
            int c = counts[size_t(lane)] - (lane == from) + (lane == to);
            most = std::max(most, c);
            fewest = std::min(fewest, c);
            outside += std::max(0, c - high_[size_t(team)]) + std::max(0, low_[size_t(team)] - c);
        }
        return spreadWeight_[size_t(std::min(most - fewest, maxSpread))] + outside;
    }

    // The team's spread as small as it can be: 0 when its games share out
    // exactly, else 1.
    int evenSpread(int team) const { return high_[size_t(team)] - low_[size_t(team)]; }

private:
    static constexpr int maxSpread = 6;
    int lanePairs_;
    std::vector<int> low_, high_;
    std::array<long, maxSpread + 1> spreadWeight_{};
};

// Moves the matches of each week between its lane pairs so that each
// team's counts on the lane pairs come as close together as the pairings
// allow (by LaneCost): spreadSquares first, then over and over each week's
// best arrangement given the others (exact, as two matches of a week share
// no team), then, where a team is still less even than its games allow,
// swaps of two matches of one week from a fixed seed (the same schedule
// every time), keeping the best arrangement seen.
void balanceLanes(std::vector<ScheduledWeek*>& weeks, int teams, int lanePairs) {
    if (lanePairs < 2 || weeks.empty()) return;
    spreadSquares(weeks, teams, lanePairs);
    std::vector<std::vector<int>> count(size_t(teams), std::vector<int>(size_t(lanePairs), 0));
    std::vector<int> games(size_t(teams), 0);
    for (ScheduledWeek* week : weeks)
        for (int i = 0; i < lanePairs; ++i) {
            ++games[size_t(week->matches[size_t(i)].team)];
            ++games[size_t(week->matches[size_t(i)].opponent)];
        }
    LaneCost laneCost(teams, lanePairs, games);
    for (ScheduledWeek* week : weeks)
        for (int i = 0; i < lanePairs; ++i) {
            const ScheduledMatch& m = week->matches[size_t(i)];
            ++count[size_t(m.team)][size_t(m.lanePair)];
            ++count[size_t(m.opponent)][size_t(m.lanePair)];
        }
    std::vector<std::vector<long>> cost(size_t(lanePairs), std::vector<long>(size_t(lanePairs), 0));
    auto teamCost = [&](int team, int from, int to) {
        return laneCost.moved(team, count[size_t(team)], from, to);
    };
    auto move = [&](ScheduledMatch& m, int to) {
        for (int t : {m.team, m.opponent}) {
            --count[size_t(t)][size_t(m.lanePair)];
            ++count[size_t(t)][size_t(to)];
        }
        m.lanePair = to;
    };
    long total = 0;
    for (int t = 0; t < teams; ++t) total += teamCost(t, 0, 0);
    // One week at its best given the others; true when that is better.
    auto rearrange = [&](ScheduledWeek& week) {
        long now = 0;
        for (int i = 0; i < lanePairs; ++i) {
            const ScheduledMatch& m = week.matches[size_t(i)];
            for (int lane = 0; lane < lanePairs; ++lane)
                cost[size_t(i)][size_t(lane)] = teamCost(m.team, m.lanePair, lane) +
                                                teamCost(m.opponent, m.lanePair, lane);
            now += cost[size_t(i)][size_t(m.lanePair)];
        }
        std::vector<int> lane = leastCostAssignment(cost);
        long then = 0;
        for (int i = 0; i < lanePairs; ++i) then += cost[size_t(i)][size_t(lane[size_t(i)])];
        if (then >= now) return false;
        for (int i = 0; i < lanePairs; ++i) move(week.matches[size_t(i)], lane[size_t(i)]);
        total += then - now;
        return true;
    };
    auto sweep = [&] {
        for (int pass = 0; pass < 100; ++pass) {
            bool better = false;
            for (ScheduledWeek* week : weeks) better = rearrange(*week) || better;
            if (!better) return;
        }
    };
    auto asEvenAsGames = [&] {
        for (int t = 0; t < teams; ++t) {
            auto [fewest, most] = std::minmax_element(count[size_t(t)].begin(), count[size_t(t)].end());
            if (*most - *fewest > laneCost.evenSpread(t)) return false;
        }
        return true;
    };
    sweep();
    if (asEvenAsGames()) return;

    auto lanesNow = [&] {
        std::vector<int> lanes;
        for (ScheduledWeek* week : weeks)
            for (int i = 0; i < lanePairs; ++i) lanes.push_back(week->matches[size_t(i)].lanePair);
        return lanes;
    };
    std::vector<int> best = lanesNow();
    long bestTotal = total;
    FixedRandom next;
    const int rounds = 3, roundSteps = 20000;
    for (int round = 0; round < rounds; ++round) {
        for (int step = 0; step < roundSteps; ++step) {
            ScheduledWeek& week = *weeks[next(weeks.size())];
            size_t i = next(size_t(lanePairs)), j = next(size_t(lanePairs - 1));
            if (j >= i) ++j;
            ScheduledMatch& a = week.matches[i];
            ScheduledMatch& b = week.matches[j];
            int la = a.lanePair, lb = b.lanePair;
            long before = teamCost(a.team, la, la) + teamCost(a.opponent, la, la) +
                          teamCost(b.team, lb, lb) + teamCost(b.opponent, lb, lb);
            long after = teamCost(a.team, la, lb) + teamCost(a.opponent, la, lb) +
                         teamCost(b.team, lb, la) + teamCost(b.opponent, lb, la);
            long delta = after - before;
            // Worse by a step of the spreads never; by games outside the
            // band now and then, less often as the round goes on.
            if (delta > 0) {
                double heat = 2.0 * (1.0 - double(step) / roundSteps) + 0.05;
                if (delta >= 1L << 12 ||
                    double(next(1u << 20)) / double(1u << 20) >= std::exp(-double(delta) / heat))
                    continue;
            }
            move(a, lb);
            move(b, la);
            total += delta;
            if (total < bestTotal) {
                bestTotal = total;
                best = lanesNow();
            }
        }
        sweep();
        if (total < bestTotal) {
            bestTotal = total;
            best = lanesNow();
        }
        if (asEvenAsGames()) return;
    }
    size_t k = 0;
    for (ScheduledWeek* week : weeks)
        for (int i = 0; i < lanePairs; ++i) week->matches[size_t(i)].lanePair = best[k++];
}

}  // namespace

std::vector<ScheduledWeek> makeSchedule(const ScheduleRequest& request) {
    int teams = std::max(0, request.teams);
    int slots = teams + teams % 2;  // an odd count gets a BYE place
    int rounds = std::max(1, slots - 1);
    int lanePairs = teams / 2;
    std::vector<ScheduledWeek> weeks;
    int regular = 0;
    for (int w = 1; w <= request.weeks; ++w) {
        ScheduledWeek week;
        week.week = w;
        week.position = std::find(request.positionWeeks.begin(), request.positionWeeks.end(), w) !=
                        request.positionWeeks.end();
        if (week.position) {
            week.paired = request.standingsAfter == w - 1 &&
                          int(request.standings.size()) == teams;
            if (week.paired) {
                const std::vector<int>& order = request.standings;
                for (int k = 0; k + 1 < teams; k += 2)
                    week.matches.push_back({order[size_t(k)], order[size_t(k + 1)], k / 2,
                                            RoundKind::position});
                // The team at the foot of the standings sits out an odd week.
                if (teams % 2) week.matches.push_back({order.back(), -1, -1, RoundKind::bye});
            }
        } else if (teams == 1) {
            week.matches.push_back({0, -1, -1, RoundKind::bye});
        } else if (teams > 1) {
            int k = 0;
            ScheduledMatch bye;
            bool hasBye = false;
            for (auto [a, b] : circleRound(slots, regular % rounds)) {
                if (a >= teams || b >= teams) {
                    bye = {a >= teams ? b : a, -1, -1, RoundKind::bye};
                    hasBye = true;
                    continue;
                }
                week.matches.push_back({a, b, (k++ + regular) % lanePairs, RoundKind::regular});
            }
            if (hasBye) week.matches.push_back(bye);
            ++regular;
        }
        weeks.push_back(week);
    }
    std::vector<ScheduledWeek*> regularWeeks;
    for (ScheduledWeek& week : weeks)
        if (!week.position) regularWeeks.push_back(&week);
    balanceLanes(regularWeeks, teams, lanePairs);
    for (ScheduledWeek* week : regularWeeks)
        std::sort(week->matches.begin(), week->matches.end(),
                  [](const ScheduledMatch& a, const ScheduledMatch& b) {
                      auto order = [](const ScheduledMatch& m) {
                          return m.kind == RoundKind::bye ? 1 << 20 : m.lanePair;
                      };
                      return order(a) < order(b);
                  });
    return weeks;
}

int weeksBowled(const League& league) {
    float most = 0;
    for (int t = 0; t < teamCount(league); ++t)
        most = std::max(most, league.teams[size_t(t)].gamesBowled);
    if (!std::isfinite(most) || most <= 0) return 0;
    return int(std::lround(std::min(most, 1e6f) / 3));
}

std::string laneText(int lanePair) {
    return std::to_string(2 * lanePair + 1) + "-" + std::to_string(2 * lanePair + 2);
}

namespace {

std::string teamName(const League& league, int team) {
    const std::string& name = league.teams[size_t(team)].name;
    return name.empty() ? "TEAM " + std::to_string(team + 1) : cp437ToUtf8(name);
}

std::string padded(std::string text, size_t width) {
    // Widths in characters: UTF-8 continuation bytes take no column.
    size_t columns = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++columns;
    if (columns < width) text.append(width - columns, ' ');
    return text;
}

const char* kindName(RoundKind kind) {
    switch (kind) {
        case RoundKind::regular:
            return "regular";
        case RoundKind::position:
            return "position";
        case RoundKind::bye:
            return "bye";
    }
    return "";
}

}  // namespace

std::string scheduleText(const ScheduleSheet& sheet) {
    const League& league = *sheet.league;
    int teams = teamCount(league);
    std::string out;
    std::string name = league.leagueName.empty() ? "League" : cp437ToUtf8(league.leagueName);
    out += name + ": schedule of " + std::to_string(teams) + " teams over " +
           std::to_string(sheet.weeks.size()) + " weeks\n";
    size_t width = 4;
    for (int t = 0; t < teams; ++t) width = std::max(width, padded(teamName(league, t), 0).size());
    width = std::min<size_t>(width, 30);
    for (const ScheduledWeek& week : sheet.weeks) {
        out += "\nWeek " + std::to_string(week.week);
        const std::string& date = sheet.dates[size_t(week.week - 1)];
        if (!date.empty()) out += "  " + date;
        if (week.position) out += "  position round";
        out += "\n";
        if (!week.paired) {
            out += "  pairs 1 v 2, 3 v 4 ... by the standings after week " +
                   std::to_string(week.week - 1) + "\n";
            continue;
        }
        for (const ScheduledMatch& m : week.matches) {
            if (m.kind == RoundKind::bye) {
                out += "  " + padded("", 13) + padded(teamName(league, m.team), width) + "  BYE\n";
                continue;
            }
            out += "  " + padded("Lanes " + laneText(m.lanePair), 13) +
                   padded(teamName(league, m.team), width) + "  v  " +
                   teamName(league, m.opponent) + "\n";
        }
    }
    return out;
}

std::string scheduleCsv(const ScheduleSheet& sheet) {
    const League& league = *sheet.league;
    std::string out = "\"week\",\"date\",\"lanes\",\"team\",\"opponent\",\"round\"\r\n";
    auto text = [](const std::string& utf8) { return csvText(utf8ToCp437(utf8)); };
    for (const ScheduledWeek& week : sheet.weeks) {
        std::string head = std::to_string(week.week) + "," +
                           text(sheet.dates[size_t(week.week - 1)]) + ",";
        if (!week.paired) {
            out += head + "\"\",\"\",\"\",\"position\"\r\n";
            continue;
        }
        for (const ScheduledMatch& m : week.matches) {
            bool bye = m.kind == RoundKind::bye;
            out += head + text(bye ? "" : laneText(m.lanePair)) + "," +
                   csvText(utf8ToCp437(teamName(league, m.team))) + "," +
                   text(bye ? "BYE" : teamName(league, m.opponent)) + "," + text(kindName(m.kind)) +
                   "\r\n";
        }
    }
    return out;
}

std::optional<long> parseDate(const std::string& text) {
    int y = 0;
    unsigned m = 0, d = 0;
    char tail = 0;
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &y, &m, &d, &tail) != 3)
        return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{m},
                                     std::chrono::day{d}};
    if (!date.ok()) return std::nullopt;
    return long(std::chrono::sys_days{date}.time_since_epoch().count());
}

std::string dateText(long days) {
    std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{days}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()));
    return text;
}

}  // namespace tenpin
