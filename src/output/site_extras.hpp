// SPDX-License-Identifier: MIT
// The site's pages beside the week's and the season's: the awards page.
#pragma once

#include <string>
#include <vector>

#include "output/awards.hpp"
#include "output/html_pages.hpp"
#include "output/season.hpp"

namespace tenpin {

// awards.html: the season's awards, as `tenpin awards` lists them.
SitePage awardsPage(const Season& season, const AwardThresholds& thresholds);

}  // namespace tenpin
