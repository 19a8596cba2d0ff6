// SPDX-License-Identifier: MIT
// The site's pages beside the week's and the season's: the awards page and
// the schedule.
#pragma once

#include <string>
#include <vector>

#include "output/awards.hpp"
#include "output/html_pages.hpp"
#include "output/schedule.hpp"
#include "output/season.hpp"

namespace tenpin {

// awards.html: the season's awards, as `tenpin awards` lists them.
SitePage awardsPage(const Season& season, const AwardThresholds& thresholds);

// schedule.html: every week's pairings on their lanes, with its date when
// the schedule has dates; a position round not yet due says so.
SitePage schedulePage(const League& league, const ScheduleSheet& schedule);

// The pairings of the week after the newest (`week`), for the front page;
// empty when the schedule has no such week.
std::string nextWeekSection(const League& league, const ScheduleSheet& schedule, int week);

}  // namespace tenpin
