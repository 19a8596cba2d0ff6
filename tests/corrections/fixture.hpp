// SPDX-License-Identifier: MIT
// A small league whose every stored and week value is distinct, and a dump of
// every field, so that a test can show that one correction changed one field.
#pragma once

#include <sstream>
#include <string>

#include "rules/league.hpp"

namespace tenpin::test {

// Teams are numbered from 0, so four teams fill slots 0 to 3. Bowlers, subs and high games are
// numbered from 1.
constexpr int FIXTURE_TEAMS = 4;
constexpr int FIXTURE_BOWLERS = 3;
constexpr int FIXTURE_SUBS = 3;

// Writes the values below over whatever the league held, so a second call undoes a test's edits to
// those fields. Fields not named here, such as the president and the secretary, keep what they
// had.
inline void fillFixtureLeague(League& league) {
    league.leagueName = "FRIDAY MIXERS";
    league.handicapFactor = 0.8;
    league.handicapBase = 200;
    // An index, not a count: 3 when there are four teams.
    league.lastTeam = FIXTURE_TEAMS - 1;
    league.bowlersPerTeam = FIXTURE_BOWLERS;
    league.subCount = FIXTURE_SUBS;
    league.keepAverageOn = 1;
    league.mixed = 1;
    league.keepAverageGames = 0;
    league.leagueKind = 1;
    float next = 100;
    // One counter runs through teams, bowlers and subs, and the first call gives 101. A team takes
    // 13 numbers and its three bowlers 10 each, so team 0 holds 101 to 143 and team 1 starts at
    // 144. Adding or dropping a field shifts every later number.
    auto distinct = [&next] { return next += 1; };
    for (int t = 0; t < FIXTURE_TEAMS; ++t) {
        Team& team = league.teams[t];
        team.name = "TEAM " + std::string(1, char('A' + t));
        for (float* f : {&team.grandTotal, &team.gamesWon, &team.gamesBowled, &team.game1,
                         &team.game2, &team.game3, &team.seriesScratch, &team.seriesHandicap,
                         &team.handicapPins1, &team.handicapPins2, &team.handicapPins3,
                         &team.handicapPinsSeries, &team.subsThisWeek})
            *f = distinct();
        for (int position = 1; position <= FIXTURE_BOWLERS; ++position) {
            Bowler& b = team.bowlers[position];
            b.name = "BOWLER " + std::to_string(t + 1) + "-" + std::to_string(position);
            for (float* f : {&b.average, &b.gamesBowled, &b.totalPins, &b.handicap, &b.handicapCopy,
                             &b.game1, &b.game2, &b.game3, &b.weekSeries, &b.seriesHandicap})
                *f = distinct();
            b.averageMode = 1;
            // Both values of the field occur in each team: position 2 gets 2, the others 1.
            b.sex = position == 2 ? 2 : 1;
        }
    }
    // The counter goes on from the last bowler's 272, so the subs hold 273 to 302.
    for (int s = 1; s <= FIXTURE_SUBS; ++s) {
        Sub& sub = league.subs[s];
        sub.name = "SUB " + std::to_string(s);
        for (float* f :
             {&sub.average, &sub.gamesBowled, &sub.totalPins, &sub.spareNumber, &sub.handicap,
              &sub.handicapCopy, &sub.game1, &sub.game2, &sub.game3, &sub.weekSeries})
            *f = distinct();
        sub.averageMode = 2;
    }
    for (int e = 1; e <= HIGH_GAME_ENTRIES; ++e) {
        league.highGames[e].highGameName = "HIGH " + std::to_string(e);
        // Counts down from 299 for entry 1; entry 19 has 281. The screen tests spell these scores
        // out, so a new formula here changes their expected texts.
        league.highGames[e].highGameScore = int16_t(300 - e);
    }
}

// Every field of the league, one a line, named where it lives.
inline std::string dumpLeague(const League& league) {
    std::ostringstream out;
    // Nine significant digits tell any two floats apart; the default six could print two close
    // values alike and hide a change.
    out.precision(9);
    out << "settings " << league.pageEject << '|' << league.leagueName << '|'
        << league.leaguePresident << '|' << league.leagueSecretary << '|' << league.association
        << '|' << league.dateBowled << '|' << league.handicapFactor << ' ' << league.handicapBase
        << ' ' << league.lastTeam << ' ' << league.bowlersPerTeam << ' ' << league.subCount << ' '
        << league.foreColour << ' ' << league.backColour << ' ' << league.keepAverageOn << ' '
        << league.mixed << ' ' << league.keepAverageGames << ' ' << league.leagueKind << '\n';
    // Goes through the slots beyond the filled teams and bowlers too, so that a write to a wrong,
    // unused slot shows up as a difference.
    for (int t = 0; t < TEAM_SLOTS; ++t) {
        const Team& team = league.teams[t];
        out << "team " << t << " name=" << team.name << " grandTotal=" << team.grandTotal
            << " gamesWon=" << team.gamesWon << " gamesBowled=" << team.gamesBowled
            << " game1=" << team.game1 << " game2=" << team.game2 << " game3=" << team.game3
            << " seriesScratch=" << team.seriesScratch << " seriesHandicap=" << team.seriesHandicap
            << " handicapPins=" << team.handicapPins1 << ',' << team.handicapPins2 << ','
            << team.handicapPins3 << ',' << team.handicapPinsSeries
            << " subsThisWeek=" << team.subsThisWeek << '\n';
        for (int row = 1; row <= SHEET_ROWS; ++row) {
            const Bowler& b = team.bowlers[row];
            out << "bowler " << t << '-' << row << " name=" << b.name << " average=" << b.average
                << " gamesBowled=" << b.gamesBowled << " totalPins=" << b.totalPins
                << " averageMode=" << b.averageMode << " sex=" << b.sex
                << " handicap=" << b.handicap << " handicapCopy=" << b.handicapCopy
                << " game1=" << b.game1 << " game2=" << b.game2 << " game3=" << b.game3
                << " weekSeries=" << b.weekSeries << " seriesHandicap=" << b.seriesHandicap << '\n';
        }
    }
    // Starts at slot 0, which the fixture leaves alone, so a write there is seen as well.
    for (int s = 0; s <= MAX_SUBS; ++s) {
        const Sub& sub = league.subs[s];
        out << "sub " << s << " name=" << sub.name << " average=" << sub.average
            << " gamesBowled=" << sub.gamesBowled << " totalPins=" << sub.totalPins
            << " spareNumber=" << sub.spareNumber << " averageMode=" << sub.averageMode
            << " handicap=" << sub.handicap << " handicapCopy=" << sub.handicapCopy
            << " game1=" << sub.game1 << " game2=" << sub.game2 << " game3=" << sub.game3
            << " weekSeries=" << sub.weekSeries << '\n';
    }
    for (int e = 1; e <= HIGH_GAME_ENTRIES; ++e)
        out << "high " << e << " " << league.highGames[e].highGameName << '='
            << league.highGames[e].highGameScore << '\n';
    return out.str();
}

// The lines in which two dumps differ, as "was:" and "now:" pairs; empty when equal.
inline std::string differences(const std::string& actual, const std::string& expected) {
    std::istringstream a(actual), e(expected);
    std::string lineA, lineE, out;
    while (true) {
        // Both streams advance on each pass, so line n is compared with line n. Nothing is
        // realigned: one extra line in the middle makes the lines after it differ too.
        bool moreA = bool(std::getline(a, lineA)), moreE = bool(std::getline(e, lineE));
        if (!moreA && !moreE) break;
        // A read past the end can leave the previous line in the string; clearing it makes a
        // missing line compare as empty.
        if (!moreA) lineA.clear();
        if (!moreE) lineE.clear();
        if (lineA != lineE) out += "expected: " + lineE + "\n  actual: " + lineA + "\n";
    }
    return out;
}

// Compares by way of the dump, so a league field that the dump omits can differ unnoticed.
inline std::string differences(const League& actual, const League& expected) {
    return differences(dumpLeague(actual), dumpLeague(expected));
}

}  // namespace tenpin::test
