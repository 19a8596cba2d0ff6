// SPDX-License-Identifier: MIT
// The league's rules for averages and handicaps as plain computations: the
// averages pass, the week's posting and the commands that explain them all
// work them out here.
#pragma once

#include <optional>
#include <string>

#include "rules/league.hpp"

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

// An answer to the average question: mode 1 calculate, or 2 keep `kept`.
struct AverageChoice {
    int16_t mode = 1;
    float kept = 0;
};

// Who answers the averages pass's questions, asked in the pass's order: the
// opening dialogue asks the secretary, a command decides.
class AveragesAnswers {
   public:
    virtual ~AveragesAnswers() = default;
    // A mixed league's bowler whose sex is not known: 1 male, 2 female;
    // nothing leaves it unknown.
    virtual std::optional<float> sexOf(const Bowler& bowler) = 0;
    // Calculate or keep, for a bowler or substitute still undecided in the
    // keep period; nothing leaves it undecided (its average is calculated).
    virtual std::optional<AverageChoice> averageChoiceOf(const std::string& name) = 0;
};

// Asks nothing: sex stays as stored, an undecided average is calculated, as
// when its question is left with Escape. Counts the averages left undecided.
class NoAnswers : public AveragesAnswers {
   public:
    std::optional<float> sexOf(const Bowler&) override { return std::nullopt; }
    std::optional<AverageChoice> averageChoiceOf(const std::string&) override {
        ++undecided;
        return std::nullopt;
    }
    int undecided = 0;
};

// The averages pass over every regular bowler, then every substitute in use:
// the sex question (mixed league), the keep rule and the average question
// (keep period), then the average and handicap. A jump out of an answer
// leaves the records after it as they were.
void runAveragesPass(League& league, AveragesAnswers& answers);

// The averages pass as a command sees the league: runAveragesPass with NoAnswers.
void workOutAllAverages(League& league);

}  // namespace tenpin
