// SPDX-License-Identifier: MIT
// The league's tables as CSV files for a spreadsheet (RFC 4180: CR LF line
// ends, a header row, every text quoted; UTF-8).
#pragma once

#include <string>
#include <vector>

#include "rules/league.hpp"

namespace tenpin {

struct CsvFile {
    std::string name;   // standings.csv, bowlers.csv, subs.csv, high-games.csv
    std::string bytes;  // UTF-8
};

// The four tables of the league, its averages pass worked out.
std::vector<CsvFile> leagueCsvTables(const League& league);

// One text field: quoted, a quote doubled; the code page 437 text in UTF-8.
// A text that starts as a formula would (= + - @) gets a ' in front.
std::string csvText(const std::string& cp437Text);

}  // namespace tenpin
