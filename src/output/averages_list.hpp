// SPDX-License-Identifier: MIT
// The association's final averages: one line per bowler and substitute with
// name, team, sex, games, pins and average, as fixed columns or as CSV.
#pragma once

#include <string>
#include <vector>

#include "rules/league.hpp"

namespace tenpin {

struct AverageLine {
    std::string name;  // code page 437
    std::string team;  // empty for a substitute
    std::string sex;   // "M", "F", or empty when not known
    float games = 0, pins = 0, average = 0;
};

// The regular bowlers team by team, position by position, then the
// substitutes in the list's order; rows without a name are left out. The
// averages pass has been worked out.
std::vector<AverageLine> averageLines(const League& league);

// Fixed columns under a heading row (Name, Team, Sex, Games, Pins, Average),
// UTF-8 with LF line ends.
std::string averagesText(const League& league);
// RFC 4180 CSV: a header row name, team, sex, games, pins, average.
std::string averagesCsv(const League& league);

}  // namespace tenpin
