// SPDX-License-Identifier: MIT
// Any bytes at all go to the league file reader. It must not crash, must leave
// the league alone when it refuses the file, and a league it accepts must be
// written and read back with every text, count and plain number intact.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "league/league_file.hpp"

namespace {

using tenpin::League;

// Feeds each input to the reader over a fresh copy of one fixed league, then follows one of two
// paths. A refusal must leave that league as it was. An accepted league is written, read into
// another fresh copy and compared field by field. The fixed league carries marks outside its own
// counts, such as team 20 when the last team is 1, to show up stray writes.
League leagueInMemory() {
    League l;
    l.leagueName = "In memory";
    l.lastTeam = 1;
    l.bowlersPerTeam = 1;
    l.teams[0].name = "First";
    l.teams[0].game1 = 180;
    l.teams[20].name = "Beyond the counts";
    l.subs[12].name = "Beyond the subs";
    return l;
}

// Aborting makes a failed check count as a crash for the fuzzer, whatever the build's assert
// setting.
void check(bool ok) {
    if (!ok) std::abort();
}

// Values that the item form holds exactly: whole numbers and halves.
bool plain(double v) {
    return std::fabs(v) < 1e6 && std::nearbyint(v * 2) == v * 2;
}
// Only the first value decides whether a difference is forgiven, so pass the league that was read
// first as `a`.
void same(float a, float b) {
    check(a == b || !plain(a));
}
void same(double a, double b) {
    check(a == b || !plain(a));
}
void same(int16_t a, int16_t b) {
    check(a == b);
}
void same(const std::string& a, const std::string& b) {
    check(a == b);
}

void sameStoredFields(const League& a, const League& b) {
    for (auto [x, y] : {std::pair{&a.pageEject, &b.pageEject},
                        {&a.leagueName, &b.leagueName},
                        {&a.leaguePresident, &b.leaguePresident},
                        {&a.leagueSecretary, &b.leagueSecretary},
                        {&a.association, &b.association},
                        {&a.dateBowled, &b.dateBowled}})
        same(*x, *y);
    same(a.handicapFactor, b.handicapFactor);
    same(a.handicapBase, b.handicapBase);
    same(a.lastTeam, b.lastTeam);
    same(a.bowlersPerTeam, b.bowlersPerTeam);
    same(a.subCount, b.subCount);
    same(a.foreColour, b.foreColour);
    same(a.backColour, b.backColour);
    same(a.keepAverageOn, b.keepAverageOn);
    same(a.mixed, b.mixed);
    same(a.keepAverageGames, b.keepAverageGames);
    same(a.leagueKind, b.leagueKind);
    for (int i = 1; i <= tenpin::HIGH_GAME_ENTRIES; ++i) {
        same(a.highGames[i].highGameName, b.highGames[i].highGameName);
        same(a.highGames[i].highGameScore, b.highGames[i].highGameScore);
    }
    // The count is rounded before use, and slots past it are not compared. Subs and bowlers count
    // from 1, teams from 0 up to and including lastTeam.
    for (int s = 1; s <= int(std::nearbyint(a.subCount)); ++s) {
        const tenpin::Sub &x = a.subs[s], &y = b.subs[s];
        same(x.name, y.name);
        same(x.average, y.average);
        same(x.gamesBowled, y.gamesBowled);
        same(x.totalPins, y.totalPins);
        same(x.spareNumber, y.spareNumber);
        same(x.averageMode, y.averageMode);
    }
    for (int t = 0; t <= a.lastTeam; ++t) {
        const tenpin::Team &x = a.teams[t], &y = b.teams[t];
        same(x.name, y.name);
        same(x.grandTotal, y.grandTotal);
        same(x.gamesBowled, y.gamesBowled);
        same(x.gamesWon, y.gamesWon);
        for (int p = 1; p <= a.bowlersPerTeam; ++p) {
            const tenpin::Bowler &u = x.bowlers[p], &v = y.bowlers[p];
            same(u.name, v.name);
            same(u.average, v.average);
            same(u.gamesBowled, v.gamesBowled);
            same(u.totalPins, v.totalPins);
            same(u.averageMode, v.averageMode);
            same(u.sex, v.sex);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const League before = leagueInMemory();
    static const std::string beforeBytes = tenpin::formatLeagueFile(before);

    League league = before;
    if (tenpin::parseLeagueFile(std::string(reinterpret_cast<const char*>(data), size), league)) {
        check(tenpin::formatLeagueFile(league) == beforeBytes);
        // Checked directly, so that the result doesn't depend on the writer putting these fields
        // in its bytes.
        check(league.teams[0].game1 == 180 && league.teams[20].name == "Beyond the counts");
        return 0;
    }
    check(league.teams[0].game1 == 180);
    // A file with 12 or more subs may rightly replace slot 12; with 11 it must stay untouched.
    if (std::nearbyint(league.subCount) < 12) check(league.subs[12].name == "Beyond the subs");

    std::string written = tenpin::formatLeagueFile(league);
    // Starts from `before`, not `league`, so a field lost on the way shows as a difference instead
    // of being already filled in.
    League again = before;
    check(tenpin::parseLeagueFile(written, again) == 0);
    sameStoredFields(league, again);
    return 0;
}
