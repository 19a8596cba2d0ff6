// SPDX-License-Identifier: MIT
// A site of several leagues: an index of them, each league's pages in a
// folder of its own.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "output/season.hpp"

namespace tenpin {

struct LeagueEntry {
    std::string folder;      // the league's folder in the site
    std::string name;        // code page 437
    std::string night;       // the weekday of the newest week, when its date tells it
    std::string newestWeek;  // the newest week's file name before .LGD
    std::string dateBowled;  // code page 437
};

LeagueEntry leagueEntry(const Season& season);

// The weekday ("Thursday") of a date bowled as the program's users type it
// ("JAN 19 2027", "Jan 19, 2027"); empty when it is no such date.
std::string weekdayOf(const std::string& dateBowled);

// The folder in the site for the league folder `dir`: its last name in
// small letters, digits, '-' and '_' only, not one of `taken` (which gets it).
std::string siteFolderName(const std::string& dir, std::set<std::string>& taken);

// index.html of the leagues: each one's name (a link to its pages), night
// and newest week.
std::string leaguesIndex(const std::vector<LeagueEntry>& leagues);

}  // namespace tenpin
