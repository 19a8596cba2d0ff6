// SPDX-License-Identifier: MIT
// Leagues for the output tests: the golden league files, read as a command reads them.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "league/league_file.hpp"
#include "rules/average_rules.hpp"

namespace tenpin::test {

inline std::string goldenPath(const std::string& name) {
    return std::string(TENPIN_SOURCE_DIR) + "/tests/golden/" + name;
}

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline std::string demoPath(const std::string& name) {
    return std::string(TENPIN_SOURCE_DIR) + "/examples/demo/" + name;
}

// A week of the demo league as its file holds it (no averages pass).
inline League storedDemo(const std::string& week) {
    League league;
    int line = 0;
    EXPECT_EQ(parseLeagueFile(fileBytes(demoPath(week + ".LGD")), league, line), 0) << week;
    return league;
}

// The golden league as its file holds it (no averages pass).
inline League storedGolden(const std::string& name) {
    League league;
    int line = 0;
    EXPECT_EQ(parseLeagueFile(fileBytes(goldenPath(name)), league, line), 0) << name;
    return league;
}

// The golden league once opened: averages and handicaps worked out.
inline League openedGolden(const std::string& name) {
    League league = storedGolden(name);
    workOutAllAverages(league);
    return league;
}

}  // namespace tenpin::test
