// SPDX-License-Identifier: MIT
// Small leagues for the league file tests; they match the golden files.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "rules/league.hpp"

namespace tenpin::test {

// The arguments follow the order of a bowler's six lines in the file. Five of them are plain
// floats, so a swapped pair compiles without complaint. Fields not named here keep their defaults.
inline Bowler bowler(const std::string& name, float average, float gamesBowled, float totalPins,
                     float averageMode, float sex) {
    Bowler b;
    b.name = name;
    b.average = average;
    b.gamesBowled = gamesBowled;
    b.totalPins = totalPins;
    b.averageMode = averageMode;
    b.sex = sex;
    return b;
}

// Also in file order, but the spare number comes before the average mode, whereas bowler() ends
// with average mode and sex.
inline Sub sub(const std::string& name, float average, float gamesBowled, float totalPins,
               float spareNumber, float averageMode) {
    Sub s;
    s.name = name;
    s.average = average;
    s.gamesBowled = gamesBowled;
    s.totalPins = totalPins;
    s.spareNumber = spareNumber;
    s.averageMode = averageMode;
    return s;
}

// Changes the team in place and leaves its bowlers and week values alone. Teams count from 0,
// bowlers, substitutes and high games from 1; t isn't checked against the league's room.
inline void setTeam(League& l, int t, const std::string& name, float grandTotal, float gamesBowled,
                    float gamesWon) {
    l.teams[t].name = name;
    l.teams[t].grandTotal = grandTotal;
    l.teams[t].gamesBowled = gamesBowled;
    l.teams[t].gamesWon = gamesWon;
}

// A mixed handicap league of two teams of two, with two substitutes.
inline League handicapLeague() {
    League l;
    l.pageEject = "Y";
    l.leagueName = "Tuesday Night Mixed";
    l.leaguePresident = "Ann Baker";
    l.leagueSecretary = "Carl Dunn";
    l.association = "Valley USBC";
    l.dateBowled = "JAN 05 1988";
    l.handicapFactor = 0.8;
    l.handicapBase = 200;
    // The index of the last team, not a count, so 1 means two teams. The file is then 2 + 72 + 2 *
    // 6 + 2 * (4 + 2 * 6) = 118 lines long.
    l.lastTeam = 1;
    l.bowlersPerTeam = 2;
    l.subCount = 2;
    l.foreColour = 14;
    l.backColour = 1;
    l.keepAverageOn = 2;
    l.mixed = 2;
    l.keepAverageGames = 9;
    l.leagueKind = 1;
    // The other high games keep an empty name and score 0, yet still take two lines apiece in the
    // file.
    l.highGames[1] = {"Pin Pals", 845};
    l.highGames[2] = {"Gutter Kings", 790};
    l.highGames[13] = {"Bob Carr", 212};
    l.highGames[25] = {"Ann Baker", 198};
    l.subs[1] = sub("JOE SMITH", 155, 9, 1395, 0, 1);
    l.subs[2] = sub("MARY JONES", 140, 3, 420, 7, 2);
    setTeam(l, 0, "Pin Pals", 2456, 3, 10.5);
    l.teams[0].bowlers[1] = bowler("Ann Baker", 160, 3, 480, 1, 2);
    l.teams[0].bowlers[2] = bowler("Bob Carr", 171, 3, 513, 1, 1);
    setTeam(l, 1, "Gutter Kings", 2390, 3, 0.5);
    l.teams[1].bowlers[1] = bowler("Cy Dale", 150, 3, 450, 2, 1);
    l.teams[1].bowlers[2] = bowler("Di Eames", 0, 0, 0, 0, 0);
    return l;
}

// A scratch league of four teams of one, no substitutes, nothing bowled yet.
inline League scratchLeague() {
    // Fields not set here stay at their defaults and appear in the golden file too, so changing a
    // default in League can break the comparison.
    League l;
    l.leagueName = "Friday Scratch";
    l.lastTeam = 3;
    l.bowlersPerTeam = 1;
    l.keepAverageOn = 1;
    l.mixed = 1;
    l.leagueKind = 2;
    const char* teams[] = {"Strikers", "Spares", "Splits", "Turkeys"};
    const char* bowlers[] = {"Al Gray", "Bea Hill", "Cal Ives", "Dot Jay"};
    for (int t = 0; t < 4; ++t) {
        setTeam(l, t, teams[t], 0, 0, 0);
        l.teams[t].bowlers[1] = bowler(bowlers[t], 0, 0, 0, 0, 0);
    }
    return l;
}

inline std::string goldenFile(const std::string& name) {
    // Binary mode keeps the CR LF pairs as they are on platforms that would otherwise translate
    // them. If the file can't be opened the result is an empty string, with no error raised.
    std::ifstream in(std::string(TENPIN_SOURCE_DIR) + "/tests/golden/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace tenpin::test
