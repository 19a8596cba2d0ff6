#include "scoring/averages.hpp"

#include <algorithm>
#include <cmath>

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
    showMessageAt(p, 13, name);
}

// Only a kept answer stores keptAverage: after "C" it may still hold another
// bowler's kept average, which this bowler must not take over.
template <typename Record>
void storeAverageChoice(Program& p, Record& r) {
    if (!askAverageChoice(p)) return;
    r.averageMode = p.averageChoice;
    if (p.averageChoice == 2) r.average = p.keptAverage;
}

}  // namespace

void computeBowlerHandicap(Program& p, int t, int position) {
    refreshBowler(p.league, p.league.teams[t].bowlers[position]);
}

void computeSubHandicap(Program& p, int s) {
    refreshSub(p.league, p.league.subs[s]);
}

bool askAverageChoice(Program& p) {
    for (;;) {
        drawQuestionBox(p, p.averageChoiceName);
        p.fieldWidth = 1;
        p.promptText = "Calculate/Keep average(C/K)";
        showEscPrompt(p);
        editField(p);
        if (p.fieldMarker == "E") return false;
        std::string answer = upper(p.fieldText);
        if (answer == "C") {
            p.averageChoice = 1;
            return true;
        }
        if (answer == "K") break;
        bell(p);
    }
    for (;;) {
        p.promptText = "AVERAGE";
        showEscPrompt(p);
        p.fieldWidth = 3;
        editField(p);
        if (p.fieldMarker == "E") return false;
        double value = readNumber(p.fieldText);
        if (value != 0) {
            p.keptAverage = static_cast<float>(value);
            p.averageChoice = 2;
            return true;
        }
        bell(p);
    }
}

void askBowlerAverageChoice(Program& p, int t, int position) {
    Bowler& b = p.league.teams[t].bowlers[position];
    userColours(p);
    clearScreen(p);
    p.averageChoiceName = b.name;
    storeAverageChoice(p, b);
}

void askSubAverageChoice(Program& p, int s) {
    Sub& sub = p.league.subs[s];
    userColours(p);
    clearScreen(p);
    p.averageChoiceName = sub.name;
    storeAverageChoice(p, sub);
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
        editField(p);
        if (p.fieldMarker == "E") goTo(Place::filesMenu);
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
