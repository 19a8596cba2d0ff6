// SPDX-License-Identifier: MIT
// The league's web site: the newest week's page and the season's history
// page, each one self-contained HTML5 file (inline CSS and SVG, no scripts),
// well-formed as XML too.
#pragma once

#include <string>
#include <vector>

#include "output/season.hpp"

namespace tenpin {

struct SitePage {
    std::string name;   // index.html, history.html
    std::string bytes;  // UTF-8
};

// index.html: the newest week's heading, standings, high games, rosters and
// substitutes; history.html: the season's charts. The season has a week.
// `nextWeek`, markup, goes on the front page after the standings (next
// week's pairings, when the site has a schedule).
std::vector<SitePage> sitePages(const Season& season, const std::string& nextWeek = "");

// A page of the site around `body` (markup): its head, the site's style.
std::string sitePage(const std::string& title, const std::string& body);

}  // namespace tenpin
