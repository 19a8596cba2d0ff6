// SPDX-License-Identifier: MIT
#include "bench/largest_league.hpp"

#include <cmath>
#include <cstdint>

#include "screen/screen_kit.hpp"

namespace tenpin::bench {

namespace {

// Makes up a league filled to its limits, and the input to work it with: the keys of a whole week,
// the keys of a save, and a week's scores as CSV. All the variation comes from Numbers, seeded
// with a constant or from the week number, so results repeat from run to run; adding or removing a
// draw shifts the values drawn after it. weekKeys and weekScoreFile take team counts and averages
// from the league passed in, so it should match the one the program holds when the input is used.
const char* const FIRST[] = {"ANN",  "BOB",   "CARL", "DORA",  "ED",    "FAY",  "GUS",
                             "HELEN", "IVAN", "JUNE", "KARL",  "LINDA", "MIKE", "NORA",
                             "OSCAR", "PEG",  "RAY",  "SUE",   "TOM",   "VERA", "WALT"};
const char* const LAST[] = {"BAKER",  "CARR",    "DUNN",   "ELLIS",  "FOSTER", "GRANT",
                            "HOLT",   "IRWIN",   "JONES",  "KELLER", "LOWE",   "MEYER",
                            "NASH",   "OWENS",   "PRICE",  "QUINN",  "REYES",  "STONE",
                            "TURNER", "UPTON",   "VAUGHN", "WEBER",  "YOUNG"};
const char* const TEAM_WORDS[] = {"PIN",    "ALLEY", "STRIKE", "SPARE", "GUTTER", "LANE",
                                  "SPLIT",  "TEN",   "ROLL",   "HOOK",  "BOWL",   "KING"};

// A small deterministic generator: the same league on every run.
struct Numbers {
    uint32_t state;
    // Returns 0 to below - 1; below must be positive, since it is the divisor. The state wraps
    // modulo 2^32, and the shift drops the low bits, which repeat soonest in such a generator.
    int next(int below) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % uint32_t(below));
    }
};

// Adding i / 21 moves the surname on by 10 places each time the first names come round: 0 is ANN
// BAKER, 21 is ANN LOWE. As 10 and 23 share no factor, names repeat only after 21 * 23 = 483.
std::string personName(int i) {
    return std::string(FIRST[i % 21]) + " " + LAST[(i * 7 + i / 21) % 23];
}

// Drops the fraction and never goes below zero: with base 200 and factor 0.8, an average of 157
// gives 34.4, so 34, and one of 205 gives 0.
float handicapFor(const League& league, float average) {
    long double h = (static_cast<long double>(league.handicapBase) - average) *
                    static_cast<long double>(league.handicapFactor);
    float whole = float(std::trunc(h));
    return whole < 0 ? 0 : whole;
}

// A game around `average`, never above 300.
int gameNear(Numbers& n, float average) {
    // Spreads 40 pins either way: the bowler averages drawn below, 130 to 209, give games of 90 to
    // 249.
    int g = int(average) - 40 + n.next(81);
    return g > 300 ? 300 : g;
}

}  // namespace

League largestLeague(int weeksBowled) {
    League league;
    Numbers n{12345};
    league.pageEject = "Y";
    league.leagueName = "TUESDAY NIGHT MIXED";
    league.leaguePresident = "ANN BAKER";
    league.leagueSecretary = "CARL DUNN";
    league.association = "VALLEY USBC";
    league.dateBowled = "JAN 05 1989";
    league.handicapFactor = 0.8;
    league.handicapBase = 200;
    // An index, not a count: teams run from 0 to lastTeam, while bowlers, subs and high-game
    // entries are numbered from 1.
    league.lastTeam = MAX_TEAMS - 1;
    league.bowlersPerTeam = MAX_BOWLERS;
    league.subCount = MAX_SUBS;
    league.foreColour = 15;
    league.backColour = 1;
    league.keepAverageOn = 1;
    league.mixed = 2;
    league.keepAverageGames = 0;
    league.leagueKind = 1;

    float games = float(3 * weeksBowled);
    bool bowled = weeksBowled > 0;
    for (int t = 0; t < MAX_TEAMS; ++t) {
        Team& team = league.teams[t];
        team.name = std::string(TEAM_WORDS[t % 12]) + " " + TEAM_WORDS[(t * 5 + t / 12) % 12] +
                    " " + std::to_string(t + 1);
        for (int p = 1; p <= MAX_BOWLERS; ++p) {
            Bowler& b = team.bowlers[p];
            b.name = personName(t * MAX_BOWLERS + p);
            b.sex = float(1 + (t + p) % 2);
            // With no weeks bowled, only the settings, names and sexes are filled in and nothing
            // is drawn, which also keeps zero away from next().
            if (!bowled) continue;
            b.average = float(130 + n.next(80));
            b.gamesBowled = games;
            // The extra is less than one pin a game, so total over games still truncates to the
            // average: 150 over 15 games gives 2250 to 2264 pins.
            b.totalPins = b.average * games + float(n.next(int(games)));
            b.averageMode = 1;
            b.handicap = handicapFor(league, b.average);
            b.handicapCopy = b.handicap;
            b.game1 = float(gameNear(n, b.average));
            b.game2 = float(gameNear(n, b.average));
            b.game3 = float(gameNear(n, b.average));
            b.weekSeries = b.game1 + b.game2 + b.game3;
            // Handicap pins alone, whereas the team's seriesHandicap below is scratch plus
            // handicap.
            b.seriesHandicap = 3 * b.handicap;
            team.game1 += b.game1;
            team.game2 += b.game2;
            team.game3 += b.game3;
            team.handicapPins1 += b.handicap;
        }
        if (!bowled) continue;
        // A bowler's handicap is the same in all three games, so the sum gathered for the first
        // serves the others.
        team.handicapPins2 = team.handicapPins3 = team.handicapPins1;
        team.handicapPinsSeries = 3 * team.handicapPins1;
        team.seriesScratch = team.game1 + team.game2 + team.game3;
        team.seriesHandicap = team.seriesScratch + team.handicapPinsSeries;
        team.gamesBowled = games;
        // Draws wins in half games from 0 to the games bowled: for 15 games, 0 to 30 halves.
        team.gamesWon = float(n.next(int(2 * games) + 1)) / 2;
        team.grandTotal = team.seriesHandicap * float(weeksBowled) + float(n.next(500));
    }
    for (int s = 1; s <= MAX_SUBS; ++s) {
        Sub& sub = league.subs[s];
        sub.name = personName(200 + s);
        if (!bowled) continue;
        sub.average = float(120 + n.next(70));
        sub.gamesBowled = float(3 * (1 + n.next(weeksBowled)));
        sub.totalPins = sub.average * sub.gamesBowled;
        sub.averageMode = 1;
        sub.handicap = handicapFor(league, sub.average);
        sub.handicapCopy = sub.handicap;
    }
    for (int e = 1; bowled && e <= HIGH_GAME_ENTRIES; ++e) {
        HighGameEntry& entry = league.highGames[e];
        int place = (e - 1) % 3;  // first, second, third
        bool team = e <= 12;
        // Entries come in threes, one three per category: two game categories, then two series
        // ones, for teams and then twice for bowlers. Entry 20 is second place in a bowler series,
        // so 840 - 120 - 15 = 705.
        bool series = ((e - 1) / 3) % 4 >= 2;
        int top = (team ? 1100 : 280) * (series ? 3 : 1) - (team ? 0 : (series ? 120 : 20));
        entry.highGameScore = int16_t(top - 15 * place);
        // The bowler number stays within 1 to MAX_TEAMS * MAX_BOWLERS, the range used for the
        // rosters, so the name belongs to a bowler in the league.
        entry.highGameName = team ? league.teams[(e * 7) % MAX_TEAMS].name
                                  : personName((e * 11) % (MAX_TEAMS * MAX_BOWLERS) + 1);
    }
    return league;
}

namespace {

void typeLine(std::vector<std::string>& keys, const std::string& text) {
    for (char c : text) keys.emplace_back(1, c);
    keys.push_back(key::ENTER);
}

}  // namespace

std::vector<std::string> weekKeys(const League& league, int week) {
    std::vector<std::string> keys;
    Numbers n{uint32_t(week * 7919 + 1)};
    typeLine(keys, "1");
    // The day runs from 5 to 24 and repeats after 20 weeks; week 1 types JAN 6 1989.
    typeLine(keys, "JAN " + std::to_string(5 + week % 20) + " 1989");
    typeLine(keys, "Y");
    int lanes = league.lastTeam + 1;
    // Puts team n on lane n, which is why the score loop below can take its averages from
    // teams[lane].
    for (int lane = 0; lane < lanes; ++lane) typeLine(keys, std::to_string(lane + 1));
    // A bare key without Enter, unlike the lines sent through typeLine.
    keys.push_back("Y");
    for (int lane = 0; lane < lanes; ++lane) {
        const Team& team = league.teams[lane];
        int subs = lane % 3 == 0 && league.subCount > 0 ? 1 : 0;
        // Every third lane gets one sub, moving on by one each time and wrapping at subCount; the
        // sub's row follows the regular bowlers.
        int sub = subs ? 1 + (lane / 3 + week) % int(league.subCount) : 0;
        if (subs == 0) {
            keys.push_back(key::ENTER);
        } else {
            typeLine(keys, "1");
            typeLine(keys, std::to_string(sub));
        }
        for (int row = 1; row <= league.bowlersPerTeam + subs; ++row) {
            float average = 0, handicap = 0;
            if (row <= league.bowlersPerTeam) {
                average = team.bowlers[row].average;
                handicap = team.bowlers[row].handicap;
            } else {
                average = league.subs[sub].average;
                handicap = league.subs[sub].handicap;
            }
            // A row with neither starts in its handicap cell: Enter keeps it.
            if (!(average > 0 || handicap > 0)) keys.push_back(key::ENTER);
            for (int g = 0; g < 3; ++g)
                typeLine(keys, std::to_string(gameNear(n, average > 0 ? average : 150)));
        }
        keys.push_back("Y");
    }
    return keys;
}

std::string weekScoreFile(const League& league, int week) {
    Numbers n{uint32_t(week * 104729 + 7)};
    std::string csv = "Lane Number,Team Name,Bowler Name,Game Number,Scratch,Strikes\r\n";
    // Games are the outer loop, so the rows hold everyone's first game before any second one.
    // Lanes are paired as in weekKeys, team t on lane t + 1.
    for (int game = 1; game <= 3; ++game)
        for (int t = 0; t <= league.lastTeam; ++t)
            for (int p = 1; p <= league.bowlersPerTeam; ++p) {
                const Bowler& b = league.teams[t].bowlers[p];
                csv += std::to_string(t + 1) + ",\"" + league.teams[t].name + "\",\"" + b.name + "\"," +
                       std::to_string(game) + "," + std::to_string(gameNear(n, b.average)) + "," +
                       std::to_string(n.next(7)) + "\r\n";
            }
    return csv;
}

// Starts from the main menu, where 3 is the choice that saves; month and day are separate lines,
// and the day has no leading zero.
std::vector<std::string> saveKeys(const std::string& month, int day) {
    std::vector<std::string> keys;
    typeLine(keys, "3");
    typeLine(keys, month);
    typeLine(keys, std::to_string(day));
    return keys;
}

}  // namespace tenpin::bench
