// SPDX-License-Identifier: MIT
// The whole league record as JSON, with named fields.
#pragma once

#include <string>

#include "rules/league.hpp"

namespace tenpin {

// The league (its averages pass worked out) read from `fileName`: texts,
// rules, teams with their bowlers, substitutes, the high-game table and the
// standings. UTF-8, indented, ending in a line end.
std::string leagueJson(const League& league, const std::string& fileName);

}  // namespace tenpin
