// SPDX-License-Identifier: MIT
#include "scoring/score_sheet.hpp"

#include <cmath>

#include "core/error_recovery.hpp"
#include "rules/lane_sheet.hpp"
#include "scoring/substitutes.hpp"
#include "screen/field_editor.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

// The four cells of a sheet row, left to right.
enum SheetCell { HANDICAP = 0, GAME1 = 1, GAME2 = 2, GAME3 = 3 };

constexpr int FIELD_COLUMN[] = {25, 35, 45, 55};
constexpr int VALUE_COLUMN[] = {24, 34, 44, 54};
constexpr int BLANK_COLUMN[] = {0, 38, 48, 58};  // wipes the fourth place of "-160"
constexpr int TOTAL_COLUMN = 65;
constexpr int FIRST_GRID_ROW = 6;  // sheet row p stands on screen row p + 6
constexpr double HIGHEST_GAME = 300;
const char* const BLIND_HINT =
    "Blind scores must be a negative number, example -160 , arrow keys to move";

// The sheet being entered: team t with n rows.
struct Sheet {
    Program& p;
    int t;
    int n;
    bool handicapLeague;
    Bowler& row(int r) { return p.league.teams[t].bowlers[r]; }
    Team& team() { return p.league.teams[t]; }
};

float& cellValue(Bowler& bowler, int cell) {
    switch (cell) {
        case HANDICAP:
            return bowler.handicap;
        case GAME1:
            return bowler.game1;
        case GAME2:
            return bowler.game2;
        default:
            return bowler.game3;
    }
}

void showValue(Program& p, int row, int column, double value) {
    writeAt(p, row, column, formatNumber(value, FMT_4));
}

// The frame, headings, names and empty cells.
void buildGrid(Sheet& s, const std::vector<int>& subs) {
    Program& p = s.p;
    League& league = p.league;
    clearScreen(p);
    lineEnd(p);
    drawBox(p, Box{1, 1, 24, 79});
    drawSeparator(p, 2);
    highlightColours(p);
    showMessageAt(p, 2, "[ " + teamNameShown(s.team().name) + " ]");
    userColours(p);
    drawSeparator(p, 23);
    drawSeparator(p, 6);
    showBlindHint(p);
    writeAt(p, 4, 15, "                    1st       2nd       3rd      total");
    writeAt(p, 5, 15, "        Handicap.  game      game      game       pins");
    lineEnd(p);
    seatSubs(league, s.t, subs);
    s.n = sheetRowCount(league, s.team());
    drawSeparator(p, s.n + 7);
    for (int r = 1; r <= s.n; ++r) {
        const Bowler& bowler = s.row(r);
        writeAt(p, r + FIRST_GRID_ROW, 4, nameShown(bowler.name));
        for (int cell = s.handicapLeague ? HANDICAP : GAME1; cell <= GAME3; ++cell)
            writeAt(p, r + FIRST_GRID_ROW, FIELD_COLUMN[cell], "___");
    }
}

// Edits a cell; the text typed is left in fieldText. A cell left by a key
// other than a special one without a meaning here shows its value again.
FieldEnd editCell(Sheet& s, int r, int cell) {
    Program& p = s.p;
    locate(p, r + FIRST_GRID_ROW, FIELD_COLUMN[cell]);
    userColours(p);
    const FieldEnd end = editField(p, 3);
    if (end != FieldEnd::otherKey)
        showValue(p, r + FIRST_GRID_ROW, VALUE_COLUMN[cell], cellValue(s.row(r), cell));
    return end;
}

// Arriving at a row: a bowler with a handicap or an average starts in the 1st game.
int arriveAt(Sheet& s, int r) {
    Program& p = s.p;
    Bowler& bowler = s.row(r);
    if (bowler.handicap > 0 || bowler.average > 0) {
        showValue(p, r + FIRST_GRID_ROW, VALUE_COLUMN[HANDICAP], bowler.handicap);
        return GAME1;
    }
    return HANDICAP;
}

enum class Taken { refused, nextCell, rowDone };

// Stores and shows the value typed into a cell left with Enter; the third
// game ends the row.
Taken takeCell(Sheet& s, int r, int cell, const std::string& typed) {
    Program& p = s.p;
    double value = readNumber(typed);
    // A negative game is a blind score, no bigger than a game; a negative
    // handicap is a slip.
    if (value > HIGHEST_GAME || value < -HIGHEST_GAME || (cell == HANDICAP && value < 0)) {
        bell(p);
        // A refused "-555" or "-999" filled the widened field's fourth place,
        // which the cell edited again does not cover.
        writeAt(p, r + FIRST_GRID_ROW, FIELD_COLUMN[cell] + 3, " ");
        return Taken::refused;
    }
    Bowler& bowler = s.row(r);
    float& stored = cellValue(bowler, cell);
    if (!typed.empty()) stored = float(value);
    showValue(p, r + FIRST_GRID_ROW, VALUE_COLUMN[cell], stored);
    if (BLANK_COLUMN[cell] != 0) writeAt(p, r + FIRST_GRID_ROW, BLANK_COLUMN[cell], " ");
    if (cell < GAME3) return Taken::nextCell;
    if (bowler.game1 == 0 && bowler.game2 == 0 && bowler.game3 == 0) {
        bowler.handicap = 0;
        if (s.handicapLeague) showValue(p, r + FIRST_GRID_ROW, VALUE_COLUMN[HANDICAP], 0);
    }
    return Taken::rowDone;
}

// The cells from row 1 until Escape or the end of the last row.
void runCellLoop(Sheet& s) {
    Program& p = s.p;
    // A team without bowlers or subs this week has no cell to type into.
    if (s.n < 1) return;
    int r = 1;
    int cell = arriveAt(s, r);
    for (;;) {
        const FieldEnd end = editCell(s, r, cell);
        const std::string typed = p.fieldText;
        bool rowDone = false;
        switch (end) {
            case FieldEnd::escape:
                return;
            case FieldEnd::up:
                if (r > 1) --r;
                continue;
            case FieldEnd::down:
                if (r < s.n) ++r;
                continue;
            case FieldEnd::left:
                if (cell == GAME1 && !s.handicapLeague) {
                    // A scratch league has no handicap cell: Left goes back a row.
                    if (r > 1) --r;
                    cell = GAME3;
                } else if (cell != HANDICAP) {
                    --cell;
                }
                continue;
            case FieldEnd::right:
                if (cell < GAME3)
                    ++cell;
                else
                    rowDone = true;
                break;
            case FieldEnd::enter:
            case FieldEnd::otherKey:
                switch (takeCell(s, r, cell, typed)) {
                    case Taken::refused:
                        continue;
                    case Taken::nextCell:
                        ++cell;
                        break;
                    case Taken::rowDone:
                        rowDone = true;
                        break;
                }
                break;
        }
        if (rowDone) {
            if (r >= s.n) return;
            ++r;
            cell = arriveAt(s, r);
        }
    }
}

// The rows' series and the team's three total lines.
void totalSheet(Sheet& s) {
    Program& p = s.p;
    const SheetTotals totals =
        totalSheet(p.league, s.t, [&p] { raiseError(p, err::OVERFLOW_); });
    for (int r = 1; r <= s.n; ++r) showValue(p, r + FIRST_GRID_ROW, TOTAL_COLUMN, s.row(r).weekSeries);

    const int scratchLine = s.n + 8;
    if (s.handicapLeague) showValue(p, scratchLine, VALUE_COLUMN[HANDICAP], totals.handicapPins[0]);
    for (int j = 0; j < 3; ++j) showValue(p, scratchLine, VALUE_COLUMN[GAME1 + j], totals.scratch[j]);
    showValue(p, scratchLine, TOTAL_COLUMN, totals.seriesScratch);

    if (s.handicapLeague) {
        const int handicapLine = scratchLine + 1;
        showValue(p, handicapLine, VALUE_COLUMN[HANDICAP], totals.handicapPins[1]);
        for (int j = 0; j < 3; ++j)
            showValue(p, handicapLine, VALUE_COLUMN[GAME1 + j], totals.handicapPins[j]);
        showValue(p, handicapLine, TOTAL_COLUMN, totals.handicapPinsSeries);

        const int withHandicapLine = scratchLine + 2;
        showValue(p, withHandicapLine, VALUE_COLUMN[HANDICAP], totals.handicapPins[2]);
        for (int j = 0; j < 3; ++j)
            showValue(p, withHandicapLine, VALUE_COLUMN[GAME1 + j], totals.withHandicap[j]);
        showValue(p, withHandicapLine, TOTAL_COLUMN, totals.seriesHandicap);
    }
}

enum class Verdict { accepted, subsAndScores, scoresOnly };

// "Is this correct", and for N the correction menu.
Verdict confirmSheet(Program& p) {
    for (;;) {
        writeAt(p, 22, 26, std::string(26, ' '));
        askKey(p, "Is this correct (Y/n)? ");
        if (p.fieldText == "Y") return Verdict::accepted;
        if (p.fieldText == "N") break;
        bell(p);
    }
    for (;;) {
        drawBox(p, Box{22, 25, 24, 55});
        highlightColours(p);
        writeAt(p, 23, 28, "  1...SUBS AND SCORES   ");
        writeAt(p, 24, 28, "  2...SCORES ONLY (1/2) ");
        userColours(p);
        editField(p, 1);
        showBlindHint(p);
        // However the field ended, an empty answer is the first choice.
        if (p.fieldText.empty() || p.fieldText == "1") return Verdict::subsAndScores;
        if (p.fieldText == "2") return Verdict::scoresOnly;
        bell(p);
    }
}

}  // namespace

void showBlindHint(Program& p) {
    writeAt(p, 21, 22, std::string(35, ' '));
    writeAt(p, 22, 22, std::string(35, ' '));
    writeAt(p, 23, 25, std::string(35, char(205)));
    lineEnd(p);
    writeAt(p, 25, 25, std::string(35, char(205)));
    showMessageAt(p, 24, BLIND_HINT);
    userColours(p);
}

std::vector<int> enterScoreSheet(Program& p, int t) {
    League& league = p.league;
    clearSheetGames(league, t);
    const SubSnapshot snapshot = takeSubSnapshot(p, t);
    Sheet s{p, t, 0, isHandicapLeague(league)};
    bool corrected = false;  // once corrected, the grid says Escape totals it
    for (;;) {
        const std::vector<int> subs = chooseSubstitutes(p, t, snapshot);
        buildGrid(s, subs);
        Verdict verdict;
        do {
            if (corrected) {
                highlightColours(p);
                writeAt(p, 23, 28, "[ Press ESC to total ]");
            }
            userColours(p);
            runCellLoop(s);
            totalSheet(s);
            verdict = confirmSheet(p);
            corrected = verdict != Verdict::accepted;
        } while (verdict == Verdict::scoresOnly);
        if (verdict == Verdict::accepted) return subs;
    }
}

}  // namespace tenpin
