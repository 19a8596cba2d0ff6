// SPDX-License-Identifier: MIT
#include "rules/lane_sheet.hpp"

#include <algorithm>
#include <cmath>

#include "screen/numbers.hpp"

namespace tenpin {

namespace {

int gamesAbove0(const Bowler& row) {
    return (row.game1 > 0) + (row.game2 > 0) + (row.game3 > 0);
}

// The substitute of a sheet row takes the row's games into its own record.
void postSub(League& league, const Bowler& row, int s) {
    // Entry 0 is posted like any other, so rows whose slot was not given add up in league.subs[0].
    Sub& sub = league.subs[s];
    sub.game1 = row.game1;
    sub.game2 = row.game2;
    sub.game3 = row.game3;
    // postSheet has already turned blind scores into 0, so a row typed as 150, -120, 0 adds one
    // game here.
    sub.gamesBowled += float(gamesAbove0(row));
    if (sub.gamesBowled != 0) {
        // The keep rule comes before the mode test below: the posting that ends the keep period
        // already replaces the typed average with a calculated one.
        if (keepPeriodOver(league, sub.gamesBowled)) sub.averageMode = 1;
        sub.weekSeries = row.weekSeries;
        sub.totalPins += sub.weekSeries;
        // The series is only passed through on its way into totalPins; the record does not hold it
        // after posting.
        sub.weekSeries = 0;
        if (sub.averageMode != 2) sub.average = averageOfPins(sub.totalPins, sub.gamesBowled);
    }
    // With an average of 0 the earlier handicapCopy stays. sub.handicap is not touched here, so
    // the new figure stands only in the copy.
    if (sub.average != 0) sub.handicapCopy = handicapOf(league, sub.average);
    if (sub.handicapCopy < 0) sub.handicapCopy = 0;
}

// Season totals, average and next week's handicap of a sheet row.
void postRow(const League& league, Bowler& row) {
    row.totalPins += row.weekSeries;
    row.gamesBowled += float(gamesAbove0(row));
    // A row that has not bowled this season stops here, with its average, seriesHandicap and
    // handicapCopy as they were.
    if (row.gamesBowled == 0) return;
    if (keepPeriodOver(league, row.gamesBowled)) row.averageMode = 1;
    if (row.averageMode == 2) {
        row.handicapCopy = handicapOf(league, row.average);
    } else {
        row.average = averageOfPins(row.totalPins, row.gamesBowled);
        if (row.average != 0) row.handicapCopy = handicapOf(league, row.average);
    }
    // Uses the handicap this week was bowled with, not the handicapCopy just worked out for the
    // next: a handicap of 20 gives 60.
    row.seriesHandicap = heldFloat(3.0 * row.handicap);
    if (row.handicapCopy < 0) row.handicapCopy = 0;
}

// The list entry of sub slot k (1..); entry 0 for a slot not given.
int subEntry(const std::vector<int>& subs, int k) {
    return k >= 1 && k <= int(subs.size()) ? subs[std::size_t(k - 1)] : 0;
}

// Returns a reference so that callers can write the game as well; a j other than 0 or 1 means
// game3.
float& gameOf(Bowler& row, int j) {
    return j == 0 ? row.game1 : j == 1 ? row.game2 : row.game3;
}

// The totals totalSheet left in the team.
SheetTotals totalsHeld(const League& league, const Team& team) {
    SheetTotals totals;
    const float scratch[] = {team.game1, team.game2, team.game3};
    const float pins[] = {team.handicapPins1, team.handicapPins2, team.handicapPins3};
    for (int j = 0; j < 3; ++j) {
        totals.scratch[j] = toInt16(scratch[j]).value_or(0);
        totals.handicapPins[j] = pins[j];
        // The team has no field for a single game with handicap, so the sum is worked out again
        // from its two parts.
        if (isHandicapLeague(league))
            totals.withHandicap[j] = toInt16(double(scratch[j]) + pins[j]).value_or(0);
    }
    totals.seriesScratch = team.seriesScratch;
    totals.handicapPinsSeries = team.handicapPinsSeries;
    totals.seriesHandicap = isHandicapLeague(league) ? team.seriesHandicap : 0;
    return totals;
}

}  // namespace

void clearSheetGames(League& league, int t) {
    for (int r = 1; r <= SHEET_ROWS; ++r) {
        Bowler& row = league.teams[t].bowlers[r];
        row.game1 = 0;
        row.game2 = 0;
        row.game3 = 0;
    }
}

void seatSubs(League& league, int t, const std::vector<int>& subs) {
    Team& team = league.teams[t];
    // Must be set before sheetRowCount, which reads it to find how many substitute rows there are.
    team.subsThisWeek = float(subs.size());
    int n = sheetRowCount(league, team);
    for (int r = league.bowlersPerTeam + 1; r <= n; ++r) {
        // With 5 regulars, row 6 is slot 1 and takes subs[0], and row 7 takes subs[1].
        const Sub& sub = league.subs[subEntry(subs, r - league.bowlersPerTeam)];
        Bowler& row = team.bowlers[r];
        row.name = sub.name;
        row.handicap = sub.handicap;
        row.average = sub.average;
    }
}

void enterNewSub(League& league, int entry, const std::string& name,
                 const std::optional<AverageChoice>& choice) {
    // The entry may still hold a substitute dropped by an abandoned attempt.
    Sub& sub = league.subs[entry];
    // Clears totals and games too, so nothing of the earlier holder is added to by postSub.
    // Without a choice the mode stays 0, undecided.
    sub = Sub{};
    sub.name = name;
    if (choice) {
        sub.averageMode = choice->mode;
        if (choice->mode == 2) sub.average = choice->kept;
    }
    if (sub.averageMode == 2) sub.handicap = handicapOf(league, sub.average);
}

SheetTotals totalSheet(League& league, int t, const Overflow& overflowed) {
    Team& team = league.teams[t];
    const int n = sheetRowCount(league, team);
    float* handicapPins[] = {&team.handicapPins1, &team.handicapPins2, &team.handicapPins3};
    for (float* pins : handicapPins) *pins = 0;
    double scratchSums[3] = {0, 0, 0};
    for (int r = 1; r <= n; ++r) {
        Bowler& row = team.bowlers[r];
        const float games[3] = {row.game1, row.game2, row.game3};
        for (int j = 0; j < 3; ++j) {
            // A blind score is not 0, so it earns the handicap too: games 150, -120, 0 with
            // handicap 20 add 20, 20 and 0 handicap pins, and the series is 270.
            if (games[j] != 0) *handicapPins[j] = heldFloat(double(*handicapPins[j]) + row.handicap);
            scratchSums[j] += std::fabs(games[j]);
        }
        row.weekSeries = std::fabs(games[0]) + std::fabs(games[1]) + std::fabs(games[2]);
    }
    SheetTotals totals;
    for (int j = 0; j < 3; ++j) {
        // The sums are kept as double up to this point so that a total too large for 16 bits is
        // still seen whole by the check.
        totals.scratchOverflowed[j] = !toInt16(scratchSums[j]);
        totals.scratch[j] = storeWhole(scratchSums[j], overflowed);
    }
    // The three int16_t values are added as int, so the series may pass 32767 even though no
    // single game total can.
    team.seriesScratch = float(totals.scratch[0] + totals.scratch[1] + totals.scratch[2]);
    team.handicapPinsSeries =
        heldFloat(double(team.handicapPins1) + team.handicapPins2 + team.handicapPins3);
    if (isHandicapLeague(league)) {
        for (int j = 0; j < 3; ++j) {
            double sum = double(totals.scratch[j]) + *handicapPins[j];
            totals.withHandicapOverflowed[j] = !toInt16(sum);
            totals.withHandicap[j] = storeWhole(sum, overflowed);
        }
        team.seriesHandicap =
            float(totals.withHandicap[0] + totals.withHandicap[1] + totals.withHandicap[2]);
    }
    // totalsHeld reads these fields back when the sheet is posted, so they must be stored before
    // postSheet runs.
    team.game1 = totals.scratch[0];
    team.game2 = totals.scratch[1];
    team.game3 = totals.scratch[2];
    for (int j = 0; j < 3; ++j) totals.handicapPins[j] = *handicapPins[j];
    totals.seriesScratch = team.seriesScratch;
    totals.handicapPinsSeries = team.handicapPinsSeries;
    totals.seriesHandicap = team.seriesHandicap;
    return totals;
}

PostedSheet postSheet(League& league, int t, const std::vector<int>& subs) {
    Team& team = league.teams[t];
    const int n = sheetRowCount(league, team);
    // totalSheet must have run on these same games: the team's totals are read here and for the
    // grand total below, not worked out again.
    PostedSheet posted{t, team.name, {}, totalsHeld(league, team)};
    for (int r = 1; r <= n; ++r) {
        Bowler& row = team.bowlers[r];
        PostedRow line;
        line.name = row.name;
        line.sub = r > league.bowlersPerTeam;
        if (line.sub) line.subEntry = subEntry(subs, r - league.bowlersPerTeam);
        line.handicap = row.handicap;
        for (int j = 0; j < 3; ++j) {
            float& game = gameOf(row, j);
            // The size and the blind mark are taken before the game is set to 0. A typed -120 is
            // reported as 120 and blind, while the row keeps 0.
            line.games[j] = std::fabs(game);
            line.blind[j] = game < 0;
            // A blind game counts for the team, not for the bowler's own record.
            if (game < 0) game = 0;
        }
        line.series = line.games[0] + line.games[1] + line.games[2];
        // Replaces the series totalSheet stored, which included blinds: 150, -120, 0 leaves 150
        // here but 270 in line.series. postSub and postRow add this smaller one to the season's
        // pins.
        row.weekSeries = row.game1 + row.game2 + row.game3;
        posted.rows.push_back(line);
    }
    team.grandTotal += team.handicapPinsSeries + team.seriesScratch;
    // Needs the loop above finished, since it reads the row's games and weekSeries without blinds.
    // An entry listed for two rows takes the games of both.
    for (int r = league.bowlersPerTeam + 1; r <= n; ++r)
        postSub(league, team.bowlers[r], subEntry(subs, r - league.bowlersPerTeam));
    for (int r = 1; r <= n; ++r) postRow(league, team.bowlers[r]);
    return posted;
}

PostedSheet postTypedSheet(League& league, const TypedSheet& typed, const Overflow& overflowed) {
    const int t = typed.team;
    clearSheetGames(league, t);
    seatSubs(league, t, typed.subs);
    Team& team = league.teams[t];
    // Sheet rows with nothing typed are skipped here and keep the zero games clearSheetGames gave
    // them.
    const int n = std::min<int>(sheetRowCount(league, team), int(typed.rows.size()));
    for (int r = 1; r <= n; ++r) {
        const TypedRow& cells = typed.rows[std::size_t(r - 1)];
        Bowler& row = team.bowlers[r];
        // Comes after seatSubs, which would otherwise overwrite a typed handicap on a substitute's
        // row.
        if (cells.handicap) row.handicap = *cells.handicap;
        for (int j = 0; j < 3; ++j) gameOf(row, j) = cells.games[std::size_t(j)];
        if (row.game1 == 0 && row.game2 == 0 && row.game3 == 0) row.handicap = 0;
    }
    // The order matters: postSheet sets blind games to 0, so totals taken after it would lose
    // those pins.
    totalSheet(league, t, overflowed);
    return postSheet(league, t, typed.subs);
}

}  // namespace tenpin
