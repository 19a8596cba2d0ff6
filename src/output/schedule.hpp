// SPDX-License-Identifier: MIT
// A season's schedule: who bowls whom on which pair of lanes, week by week.
// Regular weeks go round the teams as a round robin (a BYE for an odd count);
// position rounds pair the teams by the standings of the week before.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/league.hpp"

namespace tenpin {

enum class RoundKind { regular, position, bye };

// One match of a week: two teams (their indices) on one pair of lanes, or a
// team's bye (opponent -1, lanePair -1).
struct ScheduledMatch {
    int team = 0;
    int opponent = -1;
    int lanePair = -1;  // 0 for lanes 1-2, 1 for lanes 3-4 ...
    RoundKind kind = RoundKind::regular;
};

struct ScheduledWeek {
    int week = 0;  // 1 for the first week of the season
    bool position = false;
    // False for a position round whose standings are not known yet: its
    // matches are left empty.
    bool paired = true;
    std::vector<ScheduledMatch> matches;  // in lane order, a bye last
};

struct ScheduleRequest {
    int teams = 0;
    int weeks = 0;
    std::vector<int> positionWeeks;  // 1-based, ascending, each at most `weeks`
    // The standings after the week before the next position round, leader
    // first; pairs the position round of week `standingsAfter` + 1.
    std::vector<int> standings;
    int standingsAfter = -1;
};

// The whole season's schedule. Over its regular weeks any two teams meet a
// number of times that differs by at most one from any other two, with an
// odd count of teams each week has one bye, and each week's matches go on
// the lane pairs found by a search for the least worst spread between a
// team's most- and least-used pair, then the fewest teams at it (mostly
// within one game; the pairings do not always allow that).
std::vector<ScheduledWeek> makeSchedule(const ScheduleRequest& request);

// The weeks the league file's teams have bowled (three games a week).
int weeksBowled(const League& league);

// "1-2" for lane pair 0.
std::string laneText(int lanePair);

// The schedule as text for the league, as CSV (a header row, one row a
// match), each in UTF-8. `dates` holds each week's date ("" when none).
struct ScheduleSheet {
    const League* league;
    std::vector<ScheduledWeek> weeks;
    std::vector<std::string> dates;
};
std::string scheduleText(const ScheduleSheet& sheet);
std::string scheduleCsv(const ScheduleSheet& sheet);

// Reads "YYYY-MM-DD"; the day count since 1970-01-01, or none.
std::optional<long> parseDate(const std::string& text);
std::string dateText(long days);

}  // namespace tenpin
