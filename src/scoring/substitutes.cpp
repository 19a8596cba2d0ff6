// SPDX-License-Identifier: MIT
#include "scoring/substitutes.hpp"

#include <cmath>

#include "rules/lane_sheet.hpp"
#include "scoring/averages.hpp"
#include "screen/field_editor.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

const char* const SUB_NOT_LISTED = "Sub not listed ";
// Entry n's prompt stands on row 10 + n; past the screen's last row it takes
// the free row above the foot box.
constexpr int LAST_SCREEN_ROW = 25;
constexpr int OFF_SCREEN_NEW_SUB_ROW = 22;

bool isWhole(double value) {
    return value == std::floor(value);
}

// How a step of the dialogue ended: Escape starts the dialogue again.
enum class Outcome { done, refused, restart };

void highlighted(Program& p, int row, const std::string& text) {
    highlightColours(p);
    showMessageAt(p, row, text);
    userColours(p);
}

// The team's regular bowlers in their box; the counts go back to the snapshot.
void showTeamBowlers(Program& p, int t, const SubSnapshot& snapshot) {
    League& league = p.league;
    clearScreen(p);
    drawBox(p, Box{3, 25, league.bowlersPerTeam + 5, 55, 5});
    highlighted(p, 4, teamNameShown(league.teams[t].name));
    league.subCount = snapshot.subCount;
    league.teams[t].subsThisWeek = snapshot.subsThisWeek;
    p.savedSubCount = snapshot.savedSubCount;
    for (int position = 1; position <= league.bowlersPerTeam; ++position) {
        showMessageAt(p, 5 + position, nameShown(league.teams[t].bowlers[position].name));
    }
    lineEnd(p);
    lineEnd(p);
}

// The count of substitutes, refused with the bell when it is not a whole
// number from 0 to bowlersPerTeam.
Outcome askSubCount(Program& p, int t) {
    League& league = p.league;
    drawBox(p, Box{22, 18, 23, 60});
    highlighted(p, 23, "How many subs? <ENTER> for no subs ");
    FieldEnd end = editField(p, 2);
    double count = readNumber(p.fieldText);
    league.teams[t].subsThisWeek = float(count);
    lineEnd(p);
    if (end == FieldEnd::escape) return Outcome::restart;
    if (count > league.bowlersPerTeam || count < 0 || !isWhole(count)) {
        bell(p);
        return Outcome::refused;
    }
    return Outcome::done;
}

// A new substitute for slot k, its entry left in `chosen`; refused with the
// bell when the list is full.
Outcome addNewSub(Program& p, int& chosen) {
    League& league = p.league;
    if (p.savedSubCount >= MAX_SUBS) {
        bell(p);
        return Outcome::refused;
    }
    clearScreen(p);
    p.savedSubCount += 1;
    int n = int(roundHalfEven(p.savedSubCount));
    drawBox(p, Box{23, 20, 24, 60});
    highlighted(p, 24, "Press ESC to restart this function");
    highlightColours(p);
    const int row = 10 + n <= LAST_SCREEN_ROW ? 10 + n : OFF_SCREEN_NEW_SUB_ROW;
    writeAt(p, row, 20, "Input new subs name ");
    userColours(p);
    FieldEnd end = editField(p, 20);
    lineEnd(p);
    if (end == FieldEnd::escape) return Outcome::restart;
    const std::string name = upperCase(p.fieldText);
    // The entry holds the name while the average is asked.
    enterNewSub(league, n, name, std::nullopt);
    chosen = n;
    std::optional<AverageChoice> choice;
    if (keepPeriodOn(league)) {
        userColours(p);
        clearScreen(p);
        choice = askAverageChoice(p, name);
    }
    enterNewSub(league, n, name, choice);
    return Outcome::done;
}

// Slot k: a number from the list, one added this week, or a new substitute;
// its entry is left in `chosen`.
Outcome chooseSlot(Program& p, int k, int& chosen) {
    League& league = p.league;
    showSubList(p, 0);
    bool askNumber = subsInUse(league) > 0;
    for (;;) {
        if (!askNumber) {
            Outcome added = addNewSub(p, chosen);
            if (added != Outcome::refused) return added;
            askNumber = true;  // the list is full: only a number can be taken
        }
        lineEnd(p);
        drawBox(p, Box{22, 28, 23, 56});
        highlightColours(p);
        writeAt(p, 23, 30, "Input sub #" + plainNumber(float(k)) + "'s number");
        userColours(p);
        if (editField(p, 2) == FieldEnd::escape) return Outcome::restart;
        double number = readNumber(p.fieldText);
        if (number == 0) {
            askNumber = false;
            continue;
        }
        if (number < 1 || number > p.savedSubCount || !isWhole(number)) {
            bell(p);
            // A leading minus widened the field past the box's right border.
            writeAt(p, 23, 56, " ");
            continue;
        }
        chosen = int(number);
        return Outcome::done;
    }
}

}  // namespace

SubSnapshot takeSubSnapshot(const Program& p, int t) {
    return {float(subsInUse(p.league)), float(roundHalfEven(p.league.teams[t].subsThisWeek)),
            float(roundHalfEven(p.savedSubCount))};
}

std::vector<int> chooseSubstitutes(Program& p, int t, const SubSnapshot& snapshot) {
    League& league = p.league;
    for (;;) {
        showTeamBowlers(p, t, snapshot);
        if (askSubCount(p, t) != Outcome::done) continue;
        int count = int(league.teams[t].subsThisWeek);
        std::vector<int> subs(std::size_t(std::max(0, count)), 0);
        if (count == 0) return subs;
        if (subsInUse(league) > 0) league.subs[0].name = SUB_NOT_LISTED;
        int k = 1;
        while (k <= count && chooseSlot(p, k, subs[std::size_t(k - 1)]) == Outcome::done) ++k;
        if (k > count) return subs;
    }
}

void showSubList(Program& p, int first) {
    League& league = p.league;
    clearScreen(p);
    int n = subsInUse(league);
    int r = (n + n % 2) / 2 + 4 - first;
    drawBox(p, Box{1, 10, r, 70, 3});
    highlighted(p, 2, "S U B   L I S T");
    int row = 4;
    for (int s = first; s <= n; s += 2, ++row) {
        writeAt(p, row, 15, formatNumber(s, FMT_2) + "..." + nameShown(league.subs[s].name));
        if (s + 1 <= n) {
            writeAt(p, row, 45, formatNumber(s + 1, FMT_2) + "..." + nameShown(league.subs[s + 1].name));
        }
        lineEnd(p);
    }
}

}  // namespace tenpin
