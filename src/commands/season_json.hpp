// SPDX-License-Identifier: MIT
// The season as the reader sees it, as JSON ("tenpin-season",
// doc/season.schema.json): the weeks in bowled order with each week's league
// and kept sheets, the teams week by week, the people across the weeks.
#pragma once

#include <string>

#include "output/season.hpp"

namespace tenpin {

constexpr const char* SEASON_JSON_FORMAT = "tenpin-season";
constexpr int SEASON_JSON_VERSION = 1;

// The season read from the folder `folder` (as typed). UTF-8, indented,
// ending in a line end.
std::string seasonJson(const Season& season, const std::string& folder);

}  // namespace tenpin
