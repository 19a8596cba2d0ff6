// SPDX-License-Identifier: MIT
// A season read together from a folder's league files: the weeks in the
// order they were bowled, each team's games won and pins and each person's
// average, week by week.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/league.hpp"
#include "rules/week_sheets.hpp"

namespace tenpin {

// One league file of the season, as the program holds it once opened (the
// averages pass worked out).
struct SeasonWeek {
    std::string fileName;  // code page 437, as listed
    League league;
    int64_t modifiedNanos = 0;  // the file's time: breaks ties of progress
    // Weeks bowled between the week before this one and this one that no
    // file of the folder holds (0: none missing).
    int weeksMissingBefore = 0;
    // The week's sheets as posted, from NAME.sheets.json beside the file;
    // none where the folder holds none for it (a week saved before they were kept).
    std::optional<WeekSheets> sheets{};
    std::string systemName{};  // the file name as the system has it, for messages
};

// The name of the week's file before ".LGD": JAN19, START.
std::string weekLabel(const SeasonWeek& week);

// How far the league's season has gone: the games its teams have bowled.
double seasonProgress(const League& league);

// The files of a folder put in bowled order: the weeks kept, and one line
// for standard error for each file left out and each week missing.
struct SeasonOrder {
    std::vector<SeasonWeek> weeks;  // bowled order, START first
    std::vector<std::string> notes;
};

// Orders league files (already read and opened) by progress, the file time
// breaking ties. Two files at one progress hold one week: the one saved last
// counts, the other is named (its kept sheets, where the one that counts has
// none, go with the week). The season is the league most files hold (the
// newest file decides a tie); another league's files are left out and named.
// A file that holds a week's posted sheets before the week was ended (a
// rescue file taken mid-week) is left out and named: it is no week yet.
// Names in the notes are `shownName(fileName)`.
SeasonOrder orderSeason(std::vector<SeasonWeek> files,
                        const std::function<std::string(const std::string& fileName)>& shownName);

// One value a week; none where the week has no such value.
using WeekValues = std::vector<std::optional<float>>;

struct TeamSeason {
    int team = 0;      // the team's index in the league
    std::string name;  // as the newest week has it
    WeekValues won, pins, bowled;
    std::vector<std::optional<int>> place;  // 1 for the leading team
};

// Where a person stands in one week: a team's row, or an entry of the
// substitute list (team -1).
struct PersonPlace {
    int team = -1;
    int position = 0;  // the row 1..5, or the substitute's number
    std::string name;  // as that week has it
};

// One person through the season: a team's row or an entry of the list, kept
// while the figures continue (a rename too), followed through a swap between
// the list and a team.
struct BowlerSeason {
    std::string name;  // as the newest week the person is in has it
    int team = -1;     // the team of that week; -1 a substitute
    int position = 0;  // the row there, or the number on the substitute list
    std::vector<std::optional<PersonPlace>> places;  // one a week; none: not in that week
    WeekValues average;  // none: no average that week (no games, nothing kept)
    WeekValues pins, games;

    std::optional<float> first() const;
    std::optional<float> latest() const;
    // latest - first, when the person has averages in two weeks or more.
    std::optional<float> change() const;
};

struct Season {
    std::vector<SeasonWeek> weeks;  // bowled order, oldest first
    std::vector<TeamSeason> teams;  // in the newest week's order of teams
    // The people of the newest week's teams, row by row, then its
    // substitutes, then those found only in earlier weeks (latest first).
    std::vector<BowlerSeason> bowlers;
    // What the reader left out or found missing, one line each (UTF-8).
    std::vector<std::string> notes;
};

// The season of `weeks`, given in bowled order.
Season buildSeason(std::vector<SeasonWeek> weeks);

// The first person of that name; none when the season has no such name.
// Two people may share a name: personAt tells them apart.
const BowlerSeason* findBowler(const Season& season, const std::string& name);

// The person at a team's row (team >= 0) or a substitute's entry (team -1)
// in the newest week; none when that place holds nobody.
const BowlerSeason* personAt(const Season& season, int team, int position);

// The people whose average rose most from their first week to their latest
// (more than one when they tie); empty when nobody's average rose.
std::vector<const BowlerSeason*> mostImproved(const Season& season);

// The people with a change, largest rise first (ties in the season's order).
std::vector<const BowlerSeason*> byImprovement(const Season& season);

}  // namespace tenpin
