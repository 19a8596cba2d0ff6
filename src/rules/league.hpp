// SPDX-License-Identifier: MIT
// The league record: texts, rules, teams, bowlers, substitutes, high games.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tenpin {

constexpr int MAX_TEAMS = 36;  // teams 0..35; slot 36 is never used
constexpr int TEAM_SLOTS = 37;
constexpr int MAX_BOWLERS = 5;         // regular positions 1..5
constexpr int SHEET_ROWS = 10;         // rows 1..10: regulars, then the week's subs
constexpr int MAX_SUBS = 30;           // subs 1..30; entry 0 is "Sub not listed "
constexpr int HIGH_GAME_ENTRIES = 36;  // entries 1..36

struct Bowler {
    std::string name;
    float average = 0;
    float gamesBowled = 0;
    float totalPins = 0;
    float averageMode = 0;  // 0 undecided, 1 calculate, 2 keep
    float sex = 0;          // 0 not asked, 1 male, 2 female
    float handicap = 0;
    float handicapCopy = 0;
    float game1 = 0, game2 = 0, game3 = 0;  // negative: a blind score
    float weekSeries = 0;
    float seriesHandicap = 0;
};

struct Sub {
    std::string name;
    float average = 0;
    float gamesBowled = 0;
    float totalPins = 0;
    float spareNumber = 0;
    float averageMode = 0;
    float handicap = 0;
    float handicapCopy = 0;
    float game1 = 0, game2 = 0, game3 = 0;
    float weekSeries = 0;
};

struct Team {
    std::string name;
    float grandTotal = 0;
    float gamesWon = 0;
    float gamesBowled = 0;
    float game1 = 0, game2 = 0, game3 = 0;
    float seriesScratch = 0;
    float seriesHandicap = 0;
    float handicapPins1 = 0, handicapPins2 = 0, handicapPins3 = 0;
    float handicapPinsSeries = 0;
    float subsThisWeek = 0;
    std::array<Bowler, SHEET_ROWS + 1> bowlers;  // index 0 unused
};

struct HighGameEntry {
    std::string highGameName;
    int16_t highGameScore = 0;
};

struct HighGameTable {
    std::array<HighGameEntry, HIGH_GAME_ENTRIES + 1> entries;  // index 0 unused
    HighGameEntry& operator[](int i) { return entries[i]; }
    const HighGameEntry& operator[](int i) const { return entries[i]; }
};

struct League {
    std::string pageEject;
    std::string leagueName;
    std::string leaguePresident;
    std::string leagueSecretary;
    std::string association;
    std::string dateBowled;
    double handicapFactor = 0;
    int16_t handicapBase = 0;
    int16_t lastTeam = 0;
    int16_t bowlersPerTeam = 0;
    float subCount = 0;
    int16_t foreColour = 15;
    int16_t backColour = 1;
    int16_t keepAverageOn = 0;
    int16_t mixed = 0;
    float keepAverageGames = 0;
    float leagueKind = 0;  // 1 handicap, 2 scratch

    std::array<Team, TEAM_SLOTS> teams;
    std::array<Sub, MAX_SUBS + 1> subs;  // index 0: "Sub not listed " during score entry
    HighGameTable highGames;
};

// The league's rules, asked one way. The reader takes a hand-made file's
// value as it stands: 1 is what setup writes for "N" to its question (not a
// scratch league, not mixed, no games kept), any other value counts as "Y".
inline bool isHandicapLeague(const League& league) {
    return league.leagueKind == 1;
}
inline bool isMixedLeague(const League& league) {
    return league.mixed != 1;
}
inline bool keepPeriodOn(const League& league) {
    return league.keepAverageOn != 1;
}

// The fields names are typed into: a team's, and a bowler's, a substitute's
// or a high-game entry's (which may hold a team's name).
constexpr int TEAM_NAME_WIDTH = 30;
constexpr int PERSON_NAME_WIDTH = 20;
// A name as the screens show it, cut to its field: only a hand-made file
// holds a longer one, which would otherwise fill the screen.
inline std::string teamNameShown(const std::string& name) {
    return name.substr(0, TEAM_NAME_WIDTH);
}
inline std::string nameShown(const std::string& name) {
    return name.substr(0, PERSON_NAME_WIDTH);
}

// Entries 1 to this of the substitute list are in use: subCount rounded half
// to even, held to the list's room (0 for a count that is no number).
int subsInUse(const League& league);
// Rows of a team's score sheet this week: its regulars, then its substitutes,
// never more than a team has room for.
int sheetRowCount(const League& league, const Team& team);

}  // namespace tenpin
