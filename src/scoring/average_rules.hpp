// SPDX-License-Identifier: MIT
// The league's rules for averages and handicaps as plain computations: the
// averages pass, the week's posting and the commands that explain them all
// work them out here.
#pragma once

#include "core/league.hpp"

namespace tenpin {

// The whole part of totalPins / gamesBowled; gamesBowled is not 0.
float averageOfPins(float totalPins, float gamesBowled);

// (handicapBase - average) x handicapFactor with a 64-bit significand, not
// rounded: it holds the product of a whole difference and the factor exactly.
long double handicapProduct(const League& league, float average);

// The whole part of handicapProduct; negative when the average is above the base.
float handicapOf(const League& league, float average);

// The keep period is over for a record with this many games: from now on its
// average is calculated.
bool keepPeriodOver(const League& league, float gamesBowled);

// How the averages pass came to a record's average.
enum class AverageBasis {
    kept,        // averageMode 2: the typed average
    calculated,  // the whole part of pins / games
    noGames,     // no games and nothing kept: the average stays as it was
};

// What the averages pass works out for one bowler or substitute.
struct AverageWorking {
    AverageBasis basis = AverageBasis::noGames;
    float average = 0;
    // False when the handicap is left as it was: no games, or an average of 0
    // (for a substitute, any average of 0, a kept one too).
    bool handicapWorkedOut = false;
    long double product = 0;  // handicapProduct, when worked out
    float handicap = 0;       // the handicap after the step, never below 0
};

// The average and handicap steps of the averages pass for a regular bowler
// and for a substitute, from the record's averageMode, pins, games, average
// and handicap. The keep rule (keepPeriodOver) has been applied before.
AverageWorking workOutBowler(const League& league, const Bowler& bowler);
AverageWorking workOutSub(const League& league, const Sub& sub);
// The same, stored into the record: average, handicap and handicapCopy.
void refreshBowler(const League& league, Bowler& bowler);
void refreshSub(const League& league, Sub& sub);

// The averages pass as a command sees the league: the keep rule and every
// average and handicap, with no question asked. An undecided average is
// calculated, as when its question is left with Escape; sex stays as stored.
void workOutAllAverages(League& league);

}  // namespace tenpin
