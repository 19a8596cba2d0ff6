// SPDX-License-Identifier: MIT
#include "rules/week_end.hpp"

namespace tenpin {

namespace {

// First entries of the team records, in the order they are offered.
constexpr int TEAM_SCRATCH_GAME = 1;
// Each record fills three consecutive entries, so the starts lie three apart: this one owns 4, 5
// and 6, and the next begins at 7.
constexpr int TEAM_HANDICAP_GAME = 4;
constexpr int TEAM_SCRATCH_SERIES = 7;
constexpr int TEAM_HANDICAP_SERIES = 10;

// The bowler records: first entry, what is offered, and the sex left out.
enum class Offered { game, gameWithHandicap, series, seriesWithHandicap };
// A bowler whose sex equals `excludedSex` is skipped. By the codes askSexOf returns (1 male, 2
// female), entries 13 to 24 leave out women and 25 to 36 leave out men; a sex stored as neither is
// offered to both.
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

void offerTeamRecords(League& league, const Overflow& overflowed) {
    auto offer = [&](int g, float score, const std::string& name) {
        offerHighGame(league, g, score, name, overflowed);
    };
    // Scores go in team by team, and the order shows in ties: the earlier holder keeps the left
    // half of a joined name.
    for (int t = 0; t <= league.lastTeam; ++t) {
        const Team& team = league.teams[t];
        for (float game : {team.game1, team.game2, team.game3})
            offer(TEAM_SCRATCH_GAME, game, team.name);
    }
    for (int t = 0; t <= league.lastTeam; ++t) {
        const Team& team = league.teams[t];
        offer(TEAM_HANDICAP_GAME, team.game1 + team.handicapPins1, team.name);
        offer(TEAM_HANDICAP_GAME, team.game2 + team.handicapPins2, team.name);
        offer(TEAM_HANDICAP_GAME, team.game3 + team.handicapPins3, team.name);
    }
    for (int t = 0; t <= league.lastTeam; ++t)
        offer(TEAM_SCRATCH_SERIES, league.teams[t].seriesScratch, league.teams[t].name);
    for (int t = 0; t <= league.lastTeam; ++t) {
        const Team& team = league.teams[t];
        offer(TEAM_HANDICAP_SERIES, team.seriesScratch + team.handicapPinsSeries, team.name);
    }
}

// Substitutes never reach these records: only the regular positions are offered.
void offerBowlerRecords(League& league, const Overflow& overflowed) {
    auto offer = [&](int g, float score, const std::string& name) {
        offerHighGame(league, g, score, name, overflowed);
    };
    for (const BowlerRecord& record : BOWLER_RECORDS) {
        for (int t = 0; t <= league.lastTeam; ++t) {
            // Positions count from 1, so `bowlers[0]` is passed over.
            for (int position = 1; position <= league.bowlersPerTeam; ++position) {
                const Bowler& b = league.teams[t].bowlers[position];
                if (b.sex == record.excludedSex) continue;
                switch (record.offered) {
                    case Offered::game:
                        for (float game : {b.game1, b.game2, b.game3}) offer(record.g, game, b.name);
                        break;
                    case Offered::gameWithHandicap:
                        // The handicap is added to each game on its own; the series record below
                        // uses the stored `seriesHandicap` instead.
                        for (float game : {b.game1, b.game2, b.game3})
                            offer(record.g, game + b.handicap, b.name);
                        break;
                    case Offered::series:
                        offer(record.g, b.weekSeries, b.name);
                        break;
                    case Offered::seriesWithHandicap:
                        offer(record.g, b.weekSeries + b.seriesHandicap, b.name);
                        break;
                }
            }
        }
    }
}

// Each pair of lanes plays three games; a tie is half a game each.
std::vector<PairResult> awardGamesWon(League& league, const std::vector<int>& lanes) {
    std::vector<PairResult> pairs;
    // Stepping by two needs both lanes of a pair to exist. With `lastTeam` 4 and five lanes, pairs
    // start at lanes 0 and 2; at 4 the test 5 <= 4 fails, so the fifth team wins nothing and gets
    // no PairResult.
    for (int lane = 0; lane + 1 <= league.lastTeam && lane + 1 < int(lanes.size()); lane += 2) {
        PairResult result{lanes[std::size_t(lane)], lanes[std::size_t(lane + 1)], {}};
        Team& a = league.teams[result.firstTeam];
        Team& b = league.teams[result.secondTeam];
        // Games are decided on pins plus that game's own handicap pins: 812 + 45 against 820 + 37
        // is 857 each, a tie that adds 0.5 to both teams.
        const float totalsA[] = {a.game1 + a.handicapPins1, a.game2 + a.handicapPins2,
                                 a.game3 + a.handicapPins3};
        const float totalsB[] = {b.game1 + b.handicapPins1, b.game2 + b.handicapPins2,
                                 b.game3 + b.handicapPins3};
        for (int j = 0; j < 3; ++j) {
            if (totalsA[j] == totalsB[j]) {
                a.gamesWon += 0.5f;
                b.gamesWon += 0.5f;
                result.games[std::size_t(j)] = GameWinner::tie;
            } else if (totalsA[j] > totalsB[j]) {
                a.gamesWon += 1;
                result.games[std::size_t(j)] = GameWinner::firstTeam;
            } else {
                b.gamesWon += 1;
                result.games[std::size_t(j)] = GameWinner::secondTeam;
            }
        }
        pairs.push_back(result);
    }
    return pairs;
}

// N(k) becomes the first six characters of N(k), "+", the first six of the name.
void join(HighGameEntry& place, const std::string& name) {
    // "Strikers" joined by "Gutter Kings" reads "Strike+Gutter". If "Rollers" then ties as well,
    // only the first six characters survive and the entry becomes "Strike+Roller".
    place.highGameName = place.highGameName.substr(0, 6) + "+" + name.substr(0, 6);
}

}  // namespace

// The score is compared with the three places from the top down, and each case returns, so a later
// case can rely on the score being below the places already tested. The examples inside start from
// A 250, B 240, C 230.
void offerHighGame(League& league, int g, float score, const std::string& name,
                   const Overflow& overflowed) {
    HighGameEntry& first = league.highGames[g];
    HighGameEntry& second = league.highGames[g + 1];
    HighGameEntry& third = league.highGames[g + 2];
    const float S = score;
    const std::string& T = name;
    auto takes = [&](HighGameEntry& place) {
        place.highGameName = T;
        place.highGameScore = storeWhole(S, overflowed);
    };
    // The old first must be copied down before it is overwritten. Third is untouched, so a caller
    // that wants the old second kept moves it there beforehand.
    auto secondTakesFirst = [&] {
        second = first;
        takes(first);
    };
    // A score equal to third place goes on, since it may still share that place.
    if (S < third.highGameScore) return;
    if (S > first.highGameScore) {
        if (T == first.highGameName) {
            // The holder beats their own record, so only the score changes and nobody moves down.
            first.highGameScore = storeWhole(S, overflowed);
        } else if (T == second.highGameName) {
            // B bowling 260 gives B 260, A 250, C 230: B's old 240 is overwritten, which keeps B
            // from holding two places.
            secondTakesFirst();
        } else {
            // D bowling 260 gives D 260, A 250, B 240. Third has to take second before second
            // takes first, or B's entry would be lost.
            third = second;
            secondTakesFirst();
        }
        return;
    }
    if (S == first.highGameScore) {
        if (T == first.highGameName) return;
        // B matching 250 moves up to first and A goes to second with the same score; D matching it
        // shares first place as "A+D".
        if (T == second.highGameName)
            secondTakesFirst();
        else
            join(first, T);
        return;
    }
    const bool holdsFirstOrSecond = T == first.highGameName || T == second.highGameName;
    if (S > second.highGameScore) {
        // A already stands higher with a better score, so a lower one earns no second place.
        if (T == first.highGameName) return;
        if (T == second.highGameName) {
            second.highGameScore = storeWhole(S, overflowed);
        } else {
            // C bowling 245 gives A 250, C 245, B 240; C's old 230 is the entry that drops out.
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
        // Anyone already in first or second place is not listed again in third.
        if (holdsFirstOrSecond) return;
        if (T == third.highGameName)
            third.highGameScore = storeWhole(S, overflowed);
        else
            takes(third);
        return;
    }
    // S equals the third place's score.
    if (!holdsFirstOrSecond && T != third.highGameName) join(third, T);
}

// Run this once a week: `gamesBowled` and `gamesWon` are added to, so a second run would count the
// same games twice. The standings come last because their sort key uses the games won that
// awardGamesWon has just added.
WeekEnd endWeek(League& league, const std::vector<int>& lanes, float weekSubCount,
                const Overflow& overflowed) {
    // A first game other than 0 is the sign that a team bowled; with 0 there, its count stays as
    // it was.
    for (int t = 0; t <= league.lastTeam; ++t)
        if (league.teams[t].game1 != 0) league.teams[t].gamesBowled += 3;
    league.subCount = weekSubCount;
    offerTeamRecords(league, overflowed);
    offerBowlerRecords(league, overflowed);
    WeekEnd end;
    end.pairs = awardGamesWon(league, lanes);
    end.standings = standingRows(league);
    return end;
}

}  // namespace tenpin
