// SPDX-License-Identifier: MIT
#include "scoring/match_results.hpp"

#include <cmath>

#include "core/error_recovery.hpp"
#include "scoring/averages.hpp"
#include "scoring/score_sheet.hpp"
#include "scoring/standings.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

// First entries of the team records, in the order they are offered.
constexpr int TEAM_SCRATCH_GAME = 1;
constexpr int TEAM_HANDICAP_GAME = 4;
constexpr int TEAM_SCRATCH_SERIES = 7;
constexpr int TEAM_HANDICAP_SERIES = 10;

// The bowler records: first entry, what is offered, and the sex left out.
enum class Offered { game, gameWithHandicap, series, seriesWithHandicap };
struct BowlerRecord {
    int g;
    Offered offered;
    float excludedSex;
};
constexpr BowlerRecord BOWLER_RECORDS[] = {
    {13, Offered::game, 2},   {16, Offered::gameWithHandicap, 2},
    {19, Offered::series, 2}, {22, Offered::seriesWithHandicap, 2},
    {25, Offered::game, 1},   {28, Offered::gameWithHandicap, 1},
    {31, Offered::series, 1}, {34, Offered::seriesWithHandicap, 1},
};

int roundedCount(float value) {
    return int(roundHalfEven(value));
}

int gamesAbove0(float g1, float g2, float g3) {
    return (g1 > 0) + (g2 > 0) + (g3 > 0);
}

// The substitute of a sheet row takes the row's games into its own record.
void postSub(Program& p, const Bowler& row, int s) {
    League& league = p.league;
    Sub& sub = league.subs[s];
    sub.game1 = row.game1;
    sub.game2 = row.game2;
    sub.game3 = row.game3;
    sub.gamesBowled += float(gamesAbove0(row.game1, row.game2, row.game3));
    if (sub.gamesBowled != 0) {
        if (keepPeriodOver(league, sub.gamesBowled)) sub.averageMode = 1;
        sub.weekSeries = row.weekSeries;
        sub.totalPins += sub.weekSeries;
        sub.weekSeries = 0;
        if (sub.averageMode != 2) sub.average = averageOfPins(sub.totalPins, sub.gamesBowled);
    }
    if (sub.average != 0) sub.handicapCopy = handicapOf(league, sub.average);
    if (sub.handicapCopy < 0) sub.handicapCopy = 0;
}

// Season totals, average and next week's handicap of a sheet row.
void postRow(Program& p, Bowler& row) {
    League& league = p.league;
    row.totalPins += row.weekSeries;
    row.gamesBowled += float(gamesAbove0(row.game1, row.game2, row.game3));
    if (row.gamesBowled == 0) return;
    if (keepPeriodOver(league, row.gamesBowled)) row.averageMode = 1;
    if (row.averageMode == 2) {
        row.handicapCopy = handicapOf(league, row.average);
    } else {
        row.average = averageOfPins(row.totalPins, row.gamesBowled);
        if (row.average != 0) row.handicapCopy = handicapOf(league, row.average);
    }
    row.seriesHandicap = heldFloat(3.0 * row.handicap);
    if (row.handicapCopy < 0) row.handicapCopy = 0;
}

void offerTeamRecords(Program& p) {
    League& league = p.league;
    for (int t = 0; t <= league.lastTeam; ++t) {
        const Team& team = league.teams[t];
        for (float game : {team.game1, team.game2, team.game3})
            offerHighGame(p, TEAM_SCRATCH_GAME, game, team.name);
    }
    for (int t = 0; t <= league.lastTeam; ++t) {
        const Team& team = league.teams[t];
        offerHighGame(p, TEAM_HANDICAP_GAME, team.game1 + team.handicapPins1, team.name);
        offerHighGame(p, TEAM_HANDICAP_GAME, team.game2 + team.handicapPins2, team.name);
        offerHighGame(p, TEAM_HANDICAP_GAME, team.game3 + team.handicapPins3, team.name);
    }
    for (int t = 0; t <= league.lastTeam; ++t)
        offerHighGame(p, TEAM_SCRATCH_SERIES, league.teams[t].seriesScratch, league.teams[t].name);
    for (int t = 0; t <= league.lastTeam; ++t) {
        const Team& team = league.teams[t];
        offerHighGame(p, TEAM_HANDICAP_SERIES, team.seriesScratch + team.handicapPinsSeries,
                      team.name);
    }
}

// Substitutes never reach these records: only the regular positions are offered.
void offerBowlerRecords(Program& p) {
    League& league = p.league;
    for (const BowlerRecord& record : BOWLER_RECORDS) {
        for (int t = 0; t <= league.lastTeam; ++t) {
            for (int position = 1; position <= league.bowlersPerTeam; ++position) {
                const Bowler& b = league.teams[t].bowlers[position];
                if (b.sex == record.excludedSex) continue;
                switch (record.offered) {
                    case Offered::game:
                        for (float game : {b.game1, b.game2, b.game3})
                            offerHighGame(p, record.g, game, b.name);
                        break;
                    case Offered::gameWithHandicap:
                        for (float game : {b.game1, b.game2, b.game3})
                            offerHighGame(p, record.g, game + b.handicap, b.name);
                        break;
                    case Offered::series:
                        offerHighGame(p, record.g, b.weekSeries, b.name);
                        break;
                    case Offered::seriesWithHandicap:
                        offerHighGame(p, record.g, b.weekSeries + b.seriesHandicap, b.name);
                        break;
                }
            }
        }
    }
}

// Each pair of lanes plays three games; a tie is half a game each.
void awardGamesWon(Program& p) {
    League& league = p.league;
    for (int lane = 0; lane + 1 <= league.lastTeam; lane += 2) {
        Team& a = league.teams[p.laneTeam[lane]];
        Team& b = league.teams[p.laneTeam[lane + 1]];
        const float totalsA[] = {a.game1 + a.handicapPins1, a.game2 + a.handicapPins2,
                                 a.game3 + a.handicapPins3};
        const float totalsB[] = {b.game1 + b.handicapPins1, b.game2 + b.handicapPins2,
                                 b.game3 + b.handicapPins3};
        for (int j = 0; j < 3; ++j) {
            if (totalsA[j] == totalsB[j]) {
                a.gamesWon += 0.5f;
                b.gamesWon += 0.5f;
            } else if (totalsA[j] > totalsB[j]) {
                a.gamesWon += 1;
            } else {
                b.gamesWon += 1;
            }
        }
    }
}

// After the last lane's sheet: games bowled, high games, games won, standings.
void endWeek(Program& p) {
    League& league = p.league;
    for (int t = 0; t <= league.lastTeam; ++t)
        if (league.teams[t].game1 != 0) league.teams[t].gamesBowled += 3;
    p.boxSpec = "11331247";
    drawBox(p);
    highlightColours(p);
    showMessageAt(p, 12, "Stand by");
    userColours(p);
    present(p);  // while the week is worked out
    league.subCount = p.savedSubCount;
    offerTeamRecords(p);
    offerBowlerRecords(p);
    awardGamesWon(p);
    p.standingsSorted = 0;
    sortStandings(p);
}

HighGameEntry& entry(Program& p, int k) {
    return p.league.highGames[k];
}

// N(k) becomes the first six characters of N(k), "+", the first six of the name.
void join(HighGameEntry& place, const std::string& name) {
    place.highGameName = place.highGameName.substr(0, 6) + "+" + name.substr(0, 6);
}

}  // namespace

Place runWeekScoring(Program& p, int laneIndex) {
    p.lastLane = p.league.lastTeam;
    for (int lane = laneIndex; lane <= p.lastLane; ++lane) {
        enterScoreSheet(p, lane);
        postTeamResults(p, lane);
    }
    endWeek(p);
    return Place::mainMenu;
}

void postTeamResults(Program& p, int laneIndex) {
    League& league = p.league;
    const int t = p.laneTeam[laneIndex];
    Team& team = league.teams[t];
    const int n = sheetRowCount(league, team);
    clearScreen(p);
    // A blind game counts for the team, not for the bowler's own record.
    for (int r = 1; r <= n; ++r) {
        Bowler& row = team.bowlers[r];
        for (float* game : {&row.game1, &row.game2, &row.game3})
            if (*game < 0) *game = 0;
        row.weekSeries = row.game1 + row.game2 + row.game3;
    }
    team.grandTotal += team.handicapPinsSeries + team.seriesScratch;
    for (int r = league.bowlersPerTeam + 1; r <= n; ++r)
        postSub(p, team.bowlers[r], roundedCount(p.slotSub[r - league.bowlersPerTeam]));
    for (int r = 1; r <= n; ++r) postRow(p, team.bowlers[r]);
}

void offerHighGame(Program& p, int g, float score, const std::string& name) {
    HighGameEntry& first = entry(p, g);
    HighGameEntry& second = entry(p, g + 1);
    HighGameEntry& third = entry(p, g + 2);
    const float S = score;
    const std::string& T = name;
    auto takes = [&](HighGameEntry& place) {
        place.highGameName = T;
        place.highGameScore = storeInt16(p, S);
    };
    auto secondTakesFirst = [&] {
        second = first;
        takes(first);
    };
    if (S < third.highGameScore) return;
    if (S > first.highGameScore) {
        if (T == first.highGameName) {
            first.highGameScore = storeInt16(p, S);
        } else if (T == second.highGameName) {
            secondTakesFirst();
        } else {
            third = second;
            secondTakesFirst();
        }
        return;
    }
    if (S == first.highGameScore) {
        if (T == first.highGameName) return;
        if (T == second.highGameName)
            secondTakesFirst();
        else
            join(first, T);
        return;
    }
    const bool holdsFirstOrSecond = T == first.highGameName || T == second.highGameName;
    if (S > second.highGameScore) {
        if (T == first.highGameName) return;
        if (T == second.highGameName) {
            second.highGameScore = storeInt16(p, S);
        } else {
            third = second;
            takes(second);
        }
        return;
    }
    if (S == second.highGameScore) {
        if (!holdsFirstOrSecond) join(second, T);
        return;
    }
    if (S > third.highGameScore) {
        if (holdsFirstOrSecond) return;
        if (T == third.highGameName)
            third.highGameScore = storeInt16(p, S);
        else
            takes(third);
        return;
    }
    // S equals the third place's score.
    if (!holdsFirstOrSecond && T != third.highGameName) join(third, T);
}

}  // namespace tenpin
