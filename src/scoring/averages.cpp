// SPDX-License-Identifier: MIT
#include "scoring/averages.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "screen/field_editor.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

// Only a to z change; other bytes, accented letters included, pass through as they are.
std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

void drawQuestionBox(Program& p, const std::string& name) {
    drawBox(p, Box{12, 28, 13, 52});
    showMessageAt(p, 13, nameShown(name));
}

// Only a kept answer changes the average.
template <typename Record>
bool storeAverageChoice(Program& p, Record& r) {
    std::optional<AverageChoice> choice = askAverageChoice(p, r.name);
    // Escape returns before anything is written, so mode and average both keep their old values.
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

// The letter comes first, then for K the figure. Escape at either step gives up the whole answer,
// even after K was accepted.
std::optional<AverageChoice> askAverageChoice(Program& p, const std::string& name) {
    for (;;) {
        drawQuestionBox(p, name);
        showEscPrompt(p, "Calculate/Keep average(C/K)");
        if (editField(p, 1) == FieldEnd::escape) return std::nullopt;
        std::string answer = upper(p.fieldText);
        // The 0 is only a filler: storeAverageChoice reads `kept` for mode 2 alone.
        if (answer == "C") return AverageChoice{1, 0};
        if (answer == "K") break;
        bell(p);
    }
    for (;;) {
        showEscPrompt(p, "AVERAGE");
        if (editField(p, 3) == FieldEnd::escape) return std::nullopt;
        double value = readNumber(p.fieldText);
        // An average of 0 cannot be kept: the bell sounds and the figure is asked for again.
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
    // The assignment runs only when askSexOf returns, so leaving with Escape keeps the stored sex.
    b.sex = askSexOf(p, b.name);
}

// Each try clears and redraws the whole screen, so a refused letter leaves nothing behind.
float askSexOf(Program& p, const std::string& name) {
    for (;;) {
        userColours(p);
        clearScreen(p);
        drawQuestionBox(p, name);
        showEscPrompt(p, "Male or Female(M-F)");
        // goTo jumps away to the files menu, so no answer is examined after Escape.
        if (editField(p, 1) == FieldEnd::escape) goTo(Place::filesMenu);
        std::string answer = upper(p.fieldText);
        if (answer == "M") return 1;
        if (answer == "F") return 2;
        bell(p);
    }
}

namespace {

// The averages pass's questions asked of the secretary, each over a cleared screen.
class SecretaryAnswers : public AveragesAnswers {
   public:
    explicit SecretaryAnswers(Program& program) : p(program) {}
    // The result is never empty here, since Escape leaves by the jump instead of returning.
    std::optional<float> sexOf(const Bowler& bowler) override { return askSexOf(p, bowler.name); }
    std::optional<AverageChoice> averageChoiceOf(const std::string& name) override {
        userColours(p);
        clearScreen(p);
        // This one can come back empty; Escape leaves the choice undecided and the pass goes on.
        return askAverageChoice(p, name);
    }

   private:
    Program& p;
};

}  // namespace

void refreshAveragesAndHandicaps(Program& p) {
    // Both fields are set before the pass because Escape at the sex question jumps out of it, and
    // later lines would not run. `savedSubCount` is the count the week's end later stores back
    // into the league.
    p.standingsSorted = 0;
    p.savedSubCount = p.league.subCount;
    SecretaryAnswers answers(p);
    runAveragesPass(p.league, answers);
}

}  // namespace tenpin
