// SPDX-License-Identifier: MIT
#include "rules/average_rules.hpp"

#include <algorithm>
#include <cmath>

#include "screen/numbers.hpp"

namespace tenpin {

namespace {

// Never below 0: the last step of both rules.
AverageWorking withHandicap(const League& league, AverageWorking w, float average) {
    w.average = average;
    w.handicapWorkedOut = true;
    // The product is kept with its sign and fraction, while the handicap is cut to a whole number
    // and held at 0. Base 200, average 210 and factor 0.5 give a product of -5 and a handicap of
    // 0.
    w.product = handicapProduct(league, average);
    w.handicap = std::max(0.0f, handicapOf(league, average));
    return w;
}

// Bowlers and substitutes share this; handicap and handicapCopy are written together so that they
// agree after a refresh.
template <typename Record>
void store(Record& r, const AverageWorking& w) {
    r.average = w.average;
    r.handicap = w.handicap;
    r.handicapCopy = w.handicap;
}

}  // namespace

// gamesBowled must not be 0; both callers test for it first.
float averageOfPins(float totalPins, float gamesBowled) {
    return truncateWhole(double(totalPins) / double(gamesBowled));
}

long double handicapProduct(const League& league, float average) {
    return (static_cast<long double>(league.handicapBase) - static_cast<long double>(average)) *
           static_cast<long double>(league.handicapFactor);
}

float handicapOf(const League& league, float average) {
    // A 64-bit significand holds the product of the whole difference and the
    // stored factor exactly, so 70 % of 50 stays just below 35 and gives 34.
    return heldFloat(static_cast<double>(std::trunc(handicapProduct(league, average))));
}

// Reaching the limit already ends the period: with a limit of 12, the twelfth game does.
bool keepPeriodOver(const League& league, float gamesBowled) {
    return gamesBowled >= league.keepAverageGames;
}

AverageWorking workOutBowler(const League& league, const Bowler& bowler) {
    AverageWorking w;
    w.average = bowler.average;
    w.handicap = std::max(0.0f, bowler.handicap);
    // A kept average goes to the handicap rule even when it is 0: base 200 and factor 0.5 then
    // give 100. A substitute with a kept 0 does not get this.
    if (bowler.averageMode == 2) {
        w.basis = AverageBasis::kept;
        return withHandicap(league, w, bowler.average);
    }
    // Without games the stored average stays, and so does the stored handicap unless it was
    // negative; handicapWorkedOut is not set here.
    if (bowler.gamesBowled == 0) return w;
    w.basis = AverageBasis::calculated;
    w.average = averageOfPins(bowler.totalPins, bowler.gamesBowled);
    if (w.average == 0) return w;
    return withHandicap(league, w, w.average);
}

AverageWorking workOutSub(const League& league, const Sub& sub) {
    AverageWorking w;
    w.average = sub.average;
    w.handicap = std::max(0.0f, sub.handicap);
    if (sub.averageMode == 2) {
        w.basis = AverageBasis::kept;
    } else if (sub.gamesBowled != 0) {
        w.basis = AverageBasis::calculated;
        w.average = averageOfPins(sub.totalPins, sub.gamesBowled);
    }
    // This one test covers a kept 0, a calculated 0 and a substitute without games whose stored
    // average is 0. The stored handicap then stays, raised to 0 if negative. Without games but
    // with a stored average, the handicap is still worked out.
    if (w.average == 0) return w;
    return withHandicap(league, w, w.average);
}

void refreshBowler(const League& league, Bowler& bowler) {
    store(bowler, workOutBowler(league, bowler));
}

void refreshSub(const League& league, Sub& sub) {
    store(sub, workOutSub(league, sub));
}

namespace {

// Only a kept answer changes the average.
template <typename Record>
void askAverage(AveragesAnswers& answers, Record& r) {
    std::optional<AverageChoice> choice = answers.averageChoiceOf(r.name);
    // No answer leaves the mode at 0, so the question comes up again on the next pass while the
    // keep period lasts.
    if (!choice) return;
    r.averageMode = choice->mode;
    if (choice->mode == 2) r.average = choice->kept;
}

// The sex question, the keep rule and the average question of one bowler.
void askOfBowler(const League& league, AveragesAnswers& answers, Bowler& b) {
    // Asked before the keep period is looked at, so a mixed league gets this question even with
    // that period off.
    if (isMixedLeague(league) && b.sex != 1 && b.sex != 2)
        if (std::optional<float> sex = answers.sexOf(b)) b.sex = *sex;
    if (!keepPeriodOn(league)) return;
    if (keepPeriodOver(league, b.gamesBowled))
        b.averageMode = 1;
    else if (b.averageMode == 0)
        askAverage(answers, b);
}

// The keep rule and the average question of one substitute.
void askOfSub(const League& league, AveragesAnswers& answers, Sub& sub) {
    if (!keepPeriodOn(league)) return;
    // Mode 1 also replaces an earlier choice to keep, so the refresh that follows calculates from
    // the pins again. It rules out the question below too, which needs mode 0.
    if (keepPeriodOver(league, sub.gamesBowled)) sub.averageMode = 1;
    if (sub.averageMode == 0) askAverage(answers, sub);
}

}  // namespace

void runAveragesPass(League& league, AveragesAnswers& answers) {
    // lastTeam is an index from 0, so -1 means no teams and the loop does not run. The caps keep
    // both loops inside the arrays if the league holds larger numbers.
    const int teams = std::min<int>(league.lastTeam, MAX_TEAMS - 1);
    const int bowlers = std::min<int>(league.bowlersPerTeam, MAX_BOWLERS);
    for (int t = 0; t <= teams; ++t) {
        for (int position = 1; position <= bowlers; ++position) {
            Bowler& b = league.teams[t].bowlers[position];
            // The questions come first because the refresh reads the mode and the average they may
            // set.
            askOfBowler(league, answers, b);
            refreshBowler(league, b);
        }
    }
    for (int s = 1; s <= subsInUse(league); ++s) {
        askOfSub(league, answers, league.subs[s]);
        refreshSub(league, league.subs[s]);
    }
}

void workOutAllAverages(League& league) {
    // The keep rule still applies in this pass, so modes may change to 1 as well as the averages
    // and handicaps.
    NoAnswers answers;
    runAveragesPass(league, answers);
}

}  // namespace tenpin
