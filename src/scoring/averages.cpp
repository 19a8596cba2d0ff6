// SPDX-License-Identifier: MIT
#include "scoring/averages.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "screen/field_editor.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

void drawQuestionBox(Program& p, const std::string& name) {
    p.boxSpec = "12281352";
    drawBox(p);
    showMessageAt(p, 13, nameShown(name));
}

// Only a kept answer changes the average.
template <typename Record>
bool storeAverageChoice(Program& p, Record& r) {
    std::optional<AverageChoice> choice = askAverageChoice(p, r.name);
    if (!choice) return false;
    r.averageMode = choice->mode;
    if (choice->mode == 2) r.average = choice->kept;
    return true;
}

}  // namespace

void computeBowlerHandicap(Program& p, int t, int position) {
    refreshBowler(p.league, p.league.teams[t].bowlers[position]);
}

void computeSubHandicap(Program& p, int s) {
    refreshSub(p.league, p.league.subs[s]);
}

std::optional<AverageChoice> askAverageChoice(Program& p, const std::string& name) {
    for (;;) {
        drawQuestionBox(p, name);
        p.fieldWidth = 1;
        p.promptText = "Calculate/Keep average(C/K)";
        showEscPrompt(p);
        if (editField(p) == FieldEnd::escape) return std::nullopt;
        std::string answer = upper(p.fieldText);
        if (answer == "C") return AverageChoice{1, 0};
        if (answer == "K") break;
        bell(p);
    }
    for (;;) {
        p.promptText = "AVERAGE";
        showEscPrompt(p);
        p.fieldWidth = 3;
        if (editField(p) == FieldEnd::escape) return std::nullopt;
        double value = readNumber(p.fieldText);
        if (value != 0) return AverageChoice{2, static_cast<float>(value)};
        bell(p);
    }
}

bool askBowlerAverageChoice(Program& p, int t, int position) {
    userColours(p);
    clearScreen(p);
    return storeAverageChoice(p, p.league.teams[t].bowlers[position]);
}

bool askSubAverageChoice(Program& p, int s) {
    userColours(p);
    clearScreen(p);
    return storeAverageChoice(p, p.league.subs[s]);
}

void askSex(Program& p, int t, int position) {
    Bowler& b = p.league.teams[t].bowlers[position];
    for (;;) {
        userColours(p);
        clearScreen(p);
        drawQuestionBox(p, b.name);
        p.promptText = "Male or Female(M-F)";
        showEscPrompt(p);
        p.fieldWidth = 1;
        if (editField(p) == FieldEnd::escape) goTo(Place::filesMenu);
        std::string answer = upper(p.fieldText);
        if (answer == "M") {
            b.sex = 1;
            return;
        }
        if (answer == "F") {
            b.sex = 2;
            return;
        }
        bell(p);
    }
}

void refreshAveragesAndHandicaps(Program& p) {
    League& league = p.league;
    p.standingsSorted = 0;
    p.savedSubCount = league.subCount;
    bool keepPeriod = keepPeriodOn(league);
    for (int t = 0; t <= league.lastTeam; ++t) {
        for (int position = 1; position <= league.bowlersPerTeam; ++position) {
            Bowler& b = league.teams[t].bowlers[position];
            if (isMixedLeague(league) && b.sex != 1 && b.sex != 2) askSex(p, t, position);
            if (keepPeriod) {
                if (keepPeriodOver(league, b.gamesBowled))
                    b.averageMode = 1;
                else if (b.averageMode == 0)
                    askBowlerAverageChoice(p, t, position);
            }
            computeBowlerHandicap(p, t, position);
        }
    }
    for (int s = 1; s <= subsInUse(league); ++s) {
        Sub& sub = league.subs[s];
        if (keepPeriod) {
            if (keepPeriodOver(league, sub.gamesBowled)) sub.averageMode = 1;
            if (sub.averageMode == 0) askSubAverageChoice(p, s);
        }
        computeSubHandicap(p, s);
    }
}

}  // namespace tenpin
