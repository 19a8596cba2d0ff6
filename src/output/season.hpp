// SPDX-License-Identifier: MIT
// A season read together from a folder's league files: each team's games
// won and pins and each bowler's average, week by week.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/league.hpp"

namespace tenpin {

// One league file of the season, as the program holds it once opened (the
// averages pass worked out).
struct SeasonWeek {
    std::string fileName;  // code page 437, as listed
    League league;
};

// The name of the week's file before ".LGD": JAN19, START.
std::string weekLabel(const SeasonWeek& week);

// One value a week; none where the week has no such value.
using WeekValues = std::vector<std::optional<float>>;

struct TeamSeason {
    int team = 0;      // the team's index in the league
    std::string name;  // as the newest week has it
    WeekValues won, pins, bowled;
    std::vector<std::optional<int>> place;  // 1 for the leading team
};

struct BowlerSeason {
    std::string name;
    int team = -1;  // the team of the newest week the bowler is listed in; -1 a substitute
    int position = 0;  // the position there, or the number on the substitute list
    WeekValues average;  // none: no average that week (no games, nothing kept)
    WeekValues pins, games;

    std::optional<float> first() const;
    std::optional<float> latest() const;
    // latest - first, when the bowler has averages in two weeks or more.
    std::optional<float> change() const;
};

struct Season {
    std::vector<SeasonWeek> weeks;  // oldest first
    std::vector<TeamSeason> teams;  // in the newest week's order of teams
    // The bowlers of the newest week's teams, position by position, then its
    // substitutes, then those listed only in earlier weeks. A bowler is known
    // by name from week to week, through a swap from substitute to team too.
    std::vector<BowlerSeason> bowlers;
};

// The season of `weeks`, given oldest first.
Season buildSeason(std::vector<SeasonWeek> weeks);

// The bowler of that name; none when the season has no such name.
const BowlerSeason* findBowler(const Season& season, const std::string& name);

// The bowlers whose average rose most from their first week to their latest
// (more than one when they tie); empty when nobody's average rose.
std::vector<const BowlerSeason*> mostImproved(const Season& season);

// The bowlers with a change, largest rise first (ties in the season's order).
std::vector<const BowlerSeason*> byImprovement(const Season& season);

}  // namespace tenpin
