// SPDX-License-Identifier: MIT
// Small leagues and printout helpers for the report tests.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "core/program.hpp"

namespace tenpin::test {

// Fills a Program with small, known leagues and helps compare what the reports print from them.
// The league builders write straight into the league and the standings rows, passing Figures to
// setBowler and setSub, and mark the standings as sorted so that the rows stay as given. Teams and
// standings rows count from 0, but bowlers, substitutes and high game entries from 1. On the
// output side, printedLines cuts a printout into lines, which tests compare with golden files or
// with lines made by lineOf.
struct Figures {
    const char* name;
    float handicapCopy, totalPins, gamesBowled, average;
};

// The one handicap figure goes into both handicap and handicapCopy, so a test that needs them to
// differ changes one afterwards. The week's games are not touched.
inline void setBowler(Program& p, int team, int position, const Figures& f) {
    Bowler& b = p.league.teams[team].bowlers[position];
    b.name = f.name;
    b.handicapCopy = f.handicapCopy;
    b.handicap = f.handicapCopy;
    b.totalPins = f.totalPins;
    b.gamesBowled = f.gamesBowled;
    b.average = f.average;
}

inline void setSub(Program& p, int index, const Figures& f) {
    Sub& s = p.league.subs[index];
    s.name = f.name;
    s.handicapCopy = f.handicapCopy;
    s.handicap = f.handicapCopy;
    s.totalPins = f.totalPins;
    s.gamesBowled = f.gamesBowled;
    s.average = f.average;
}

// Sets up `teams` teams of `bowlers` bowlers with plain names and the
// standings rows in team order, already sorted.
inline void plainLeague(Program& p, int teams, int bowlers) {
    League& league = p.league;
    // The index of the last team, not the count: 4 teams give 3.
    league.lastTeam = teams - 1;
    league.bowlersPerTeam = bowlers;
    league.leagueKind = 1;
    league.mixed = 1;
    for (int t = 0; t < teams; ++t) {
        league.teams[t].name = "TEAM " + std::to_string(t + 1);
        for (int b = 1; b <= bowlers; ++b) {
            std::string name = "BOWLER " + std::to_string(t + 1) + "-" + std::to_string(b);
            league.teams[t].bowlers[b].name = name;
        }
        p.standings[t].standingTeamName = league.teams[t].name;
    }
    p.standingsSorted = 1;
}

// A handicap league of four teams, three bowlers each, mixed, with five
// substitutes, after a few weeks.
inline void handicapLeague(Program& p) {
    League& league = p.league;
    league.leagueName = "MONDAY NIGHT MIXED";
    league.leaguePresident = "JOHN SMITH";
    league.leagueSecretary = "MARY JONES";
    league.association = "CITY BOWLING ASSOCIATION";
    league.dateBowled = "JAN 05 1993";
    league.pageEject = "Y";
    league.leagueKind = 1;
    league.mixed = 2;
    league.handicapBase = 200;
    league.handicapFactor = 0.8;
    league.keepAverageOn = 1;
    league.lastTeam = 3;
    league.bowlersPerTeam = 3;
    const char* teams[] = {"PIN PALS", "GUTTER GANG", "ALLEY CATS UNITED", "SPARE PARTS"};
    for (int t = 0; t < 4; ++t) league.teams[t].name = teams[t];
    // The figures agree with each other: 2565 pins in 15 games average 171, and (200 - 171) * 0.8
    // = 23.2 gives handicap 23. Fractions are dropped, not rounded: average 189 gives 8.8 and so
    // 8. A change to one figure needs the others worked out again.
    setBowler(p, 0, 1, {"BOB ADAMS", 23, 2565, 15, 171});
    setBowler(p, 0, 2, {"SUE BAKER", 43, 2190, 15, 146});
    setBowler(p, 0, 3, {"TOM CLARK", 8, 2835, 15, 189});
    setBowler(p, 1, 1, {"ANN DAVIS", 40, 1800, 12, 150});
    setBowler(p, 1, 2, {"JIM EVANS", 4, 2915, 15, 194});
    setBowler(p, 1, 3, {"", 0, 0, 0, 0});
    setBowler(p, 2, 1, {"KAREN FOSTER-WILLIAMS", 32, 2400, 15, 160});
    setBowler(p, 2, 2, {"LEE GRANT", 20, 2610, 15, 174});
    setBowler(p, 2, 3, {"PAT HUGHES", 80, 1500, 15, 100});
    // An average above the base of 200 gets handicap 0, not -8.
    setBowler(p, 3, 1, {"DON IRWIN", 0, 3150, 15, 210});
    setBowler(p, 3, 2, {"EVE JACKSON", 30, 2430, 15, 162});
    setBowler(p, 3, 3, {"RAY KING", 13, 2745, 15, 183});
    league.subCount = 5;
    setSub(p, 1, {"AL LEWIS", 28, 495, 3, 165});
    setSub(p, 2, {"BETTY MOORE", 60, 1125, 9, 125});
    setSub(p, 3, {"CARL NASH", 5, 580, 3, 193});
    // A substitute who has not bowled: handicap 0, though the formula would give 160 for an
    // average of 0.
    setSub(p, 4, {"DORA OWENS", 0, 0, 0, 0});
    setSub(p, 5, {"ED PARKER", 12, 1110, 6, 185});
    // Decided already, so that loading the league asks nothing.
    const char* women[] = {"SUE BAKER", "ANN DAVIS", "KAREN FOSTER-WILLIAMS", "EVE JACKSON"};
    for (int t = 0; t < 4; ++t)
        for (int b = 1; b <= 3; ++b) {
            Bowler& bowler = league.teams[t].bowlers[b];
            bowler.averageMode = 1;
            // 2 for a name in the women's list, otherwise 1; the unnamed bowler of team 1
            // therefore gets 1.
            bowler.sex =
                std::find_if(std::begin(women), std::end(women),
                             [&](const char* w) { return bowler.name == w; }) == std::end(women)
                    ? 1
                    : 2;
        }
    for (int s = 1; s <= 5; ++s) league.subs[s].averageMode = 1;

    struct Row {
        int team;
        float pins, won, bowled;
    };
    // Ordered by games won, not pins: team 3 has the most pins, 12010, but stands third with 8
    // wins. The wins add up to 30, as four teams playing 15 games each must share them.
    const Row rows[] = {
        {2, 11850, 12.5, 15}, {0, 11620, 9, 15}, {3, 12010, 8, 15}, {1, 10320, 0.5, 15}};
    for (int i = 0; i < 4; ++i) {
        p.standings[i] = {teams[rows[i].team], rows[i].pins, rows[i].won, rows[i].bowled};
        // The team gets the same totals as its standings row, so the two agree.
        league.teams[rows[i].team].grandTotal = rows[i].pins;
        league.teams[rows[i].team].gamesWon = rows[i].won;
        league.teams[rows[i].team].gamesBowled = rows[i].bowled;
    }
    p.standingsSorted = 1;

    // Teams, then men, then women: each four records of three places.
    const char* groupNames[3][4][3] = {
        {{"ALLEY CATS UNITED", "PIN PALS", "SPARE PARTS"},
         {"ALLEY CATS UNITED", "GUTTER GANG", "PIN PALS"},
         {"SPARE PARTS", "ALLEY CATS UNITED", "PIN PALS"},
         {"ALLEY CATS UNITED", "PIN PALS", "GUTTER GANG"}},
        {{"DON IRWIN", "JIM EVANS", "TOM CLARK"},
         {"PAT HUGHES", "BOB ADAMS", "DON IRWIN"},
         {"DON IRWIN", "JIM EVANS", "RAY KING"},
         {"PAT HUGHES", "LEE GRANT", "BOB ADAMS"}},
        {{"KAREN FOSTER-WILLIAMS", "EVE JACKSON", "SUE BAKER"},
         {"ANN DAVIS", "SUE BAKER", "KAREN FOSTER-WILLIAMS"},
         {"EVE JACKSON", "SUE BAKER", "ANN DAVIS"},
         {"ANN DAVIS", "KAREN FOSTER-WILLIAMS", "SUE BAKER"}},
    };
    const int16_t groupScores[3][4][3] = {
        {{598, 571, 560}, {702, 688, 671}, {1702, 1655, 1640}, {2040, 1998, 1977}},
        {{257, 245, 238}, {281, 270, 266}, {689, 652, 641}, {744, 720, 706}},
        {{224, 203, 199}, {268, 259, 251}, {578, 560, 548}, {752, 741, 730}},
    };
    for (int g = 0; g < 3; ++g)
        for (int r = 0; r < 4; ++r)
            for (int n = 0; n < 3; ++n) {
                // Twelve entries a group, three a record, starting at 1: g = 1, r = 2, n = 0 gives
                // 12 + 6 + 0 + 1 = 19, DON IRWIN with 689. The indexes run from 1 to 36.
                HighGameEntry& e = league.highGames[12 * g + 3 * r + n + 1];
                e.highGameName = groupNames[g][r][n];
                e.highGameScore = groupScores[g][r][n];
            }
}

// A scratch league of two teams before its first week, no substitutes.
inline void scratchLeague(Program& p) {
    League& league = p.league;
    league.leagueName = "SUNDAY SCRATCH";
    league.leaguePresident = "";
    league.leagueSecretary = "HAL TURNER";
    league.association = "";
    league.dateBowled = "SEP 12";
    league.pageEject = "";
    league.leagueKind = 2;
    league.mixed = 1;
    league.lastTeam = 1;
    league.bowlersPerTeam = 2;
    league.subCount = 0;
    league.teams[0].name = "KINGPINS";
    league.teams[1].name = "THE TEN PIN WIZARDS OF OZ";
    // No games bowled yet, so this average is given and cannot be worked out from the pins.
    setBowler(p, 0, 1, {"ROY ALLEN", 0, 0, 0, 180});
    setBowler(p, 0, 2, {"GUS BELL", 0, 0, 0, 175});
    setBowler(p, 1, 1, {"IAN COLE", 0, 0, 0, 190});
    setBowler(p, 1, 2, {"NED DUNN", 0, 0, 0, 0});
    p.standings[0] = {"KINGPINS", 0, 0, 0};
    p.standings[1] = {"THE TEN PIN WIZARDS OF OZ", 0, 0, 0};
    p.standingsSorted = 1;
    // By the numbering in handicapLeague, 1 and 7 are the first places of the teams' first and
    // third records, 13 and 19 those of the men's. The other entries are left as they were.
    league.highGames[1] = {"THE TEN PIN WIZARDS OF OZ", 612};
    league.highGames[7] = {"KINGPINS", 1650};
    league.highGames[13] = {"IAN COLE", 224};
    league.highGames[19] = {"ROY ALLEN", 601};
}

// A printout cut at its CR LF line ends; the text after the last one, if any,
// is the last element.
inline std::vector<std::string> printedLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Only the CR LF pair cuts, so a form feed stays in its line, and two pairs in a row give an
    // empty line.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

inline std::string goldenPath(const std::string& name) {
    return std::string(TENPIN_SOURCE_DIR) + "/tests/golden/" + name;
}

// Binary mode keeps the CR LF bytes as stored. A file that cannot be opened gives an empty string,
// so the fault shows up as a failed comparison.
inline std::string readGolden(const std::string& name) {
    std::ifstream in(goldenPath(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The golden file's bytes; with TENPIN_UPDATE_GOLDEN set, `actual` is
// written as the new golden file first.
inline std::string golden(const std::string& name, const std::string& actual) {
    // Being set is enough, even to an empty value.
    if (std::getenv("TENPIN_UPDATE_GOLDEN") != nullptr) {
        // The stream closes at the end of this block, so the bytes are in the file before
        // readGolden opens it.
        std::ofstream out(goldenPath(name), std::ios::binary);
        out << actual;
    }
    return readGolden(name);
}

// An expected printed line: each text from its column, blanks between.
struct At {
    int column;
    std::string text;
};
// Columns count from 1 and items must come from left to right. For {1, "SUE"}, {40, " 43"} the
// line grows from 3 to 39 characters before the second text is added. If the line already reaches
// past an item's column, the text is simply appended and nothing is cut.
inline std::string lineOf(std::initializer_list<At> items) {
    std::string line;
    for (const At& item : items) {
        if (static_cast<int>(line.size()) < item.column - 1) line.resize(item.column - 1, ' ');
        line += item.text;
    }
    return line;
}

// True when `wanted` appears as consecutive lines of `lines`.
inline bool hasLines(const std::vector<std::string>& lines,
                     const std::vector<std::string>& wanted) {
    if (wanted.size() > lines.size()) return false;
    // The bound keeps std::equal inside `lines`, and adding instead of subtracting avoids unsigned
    // wraparound. An empty `wanted` matches at once, even in an empty printout.
    for (std::size_t i = 0; i + wanted.size() <= lines.size(); ++i)
        if (std::equal(wanted.begin(), wanted.end(), lines.begin() + i)) return true;
    return false;
}

}  // namespace tenpin::test
