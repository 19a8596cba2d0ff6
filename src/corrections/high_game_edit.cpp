// SPDX-License-Identifier: MIT
// "Change Hi Games Options": the high-game table overwritten entry by entry.
#include "corrections/high_game_edit.hpp"

#include <optional>

#include "corrections/prompts.hpp"

namespace tenpin {

using namespace corrections;

namespace {

constexpr int ROWS_PER_HALF = 18;
constexpr int NAME_ROOM = 25;
constexpr int UNMIXED_ENTRIES = 24;

int entryCount(const Program& p) {
    return isMixedLeague(p.league) ? HIGH_GAME_ENTRIES : UNMIXED_ENTRIES;
}

// The name and its dots fill the name's room; a longer name is cut there so
// that it never runs over the score beside it.
std::string dottedName(const std::string& name) {
    if (name.empty()) return name;
    if (name.size() >= NAME_ROOM) return name.substr(0, NAME_ROOM);
    return name + std::string(NAME_ROOM - name.size(), '.');
}

// Where each half of the table writes an entry's number, name and score.
struct TableColumns {
    int number, name, score, scoreWidth;
};
constexpr TableColumns LEFT_HALF{3, 8, 33, 4};
constexpr TableColumns RIGHT_HALF{40, 44, 70, 3};

void writeEntry(Program& p, int row, const TableColumns& at, int entry) {
    const HighGameEntry& e = p.league.highGames[entry];
    writeAt(p, row, at.number, formatNumber(entry, 3));
    writeAt(p, row, at.name, dottedName(e.highGameName));
    writeAt(p, row, at.score, formatNumber(e.highGameScore, at.scoreWidth));
}

void drawTable(Program& p) {
    userColours(p);
    clearScreen(p);
    p.saveState = SaveState::changed;
    drawBox(p, Box{1, 1, 23, 79, 3});
    centredHighlighted(p, 2, "Change Hi Games Options");
    for (int i = 1; i <= ROWS_PER_HALF; ++i) {
        int row = i + 3;
        writeEntry(p, row, LEFT_HALF, i);
        if (i + ROWS_PER_HALF <= entryCount(p)) writeEntry(p, row, RIGHT_HALF, i + ROWS_PER_HALF);
    }
}

std::optional<int> askEntryNumber(Program& p) {
    for (;;) {
        escPrompt(p, "Number to change ");
        if (!readField(p, 2)) return std::nullopt;
        if (std::optional<int> entry = typedChoice(p, 1, entryCount(p))) return entry;
        bell(p);
    }
}

// The score as the old-score line shows it: a blank before a number that is not negative.
std::string scoreText(int16_t score) {
    std::string digits = std::to_string(score);
    return score < 0 ? digits : " " + digits;
}

void editEntry(Program& p, int n) {
    HighGameEntry& entry = p.league.highGames[n];

    clearScreen(p);
    drawBox(p, Box{12, 28, 13, 52});
    escPrompt(p, "<ENTER> To Keep Old Name");
    showMessageAt(p, 13, teamNameShown(entry.highGameName));  // a team's name, too
    drawBox(p, Box{15, 35, 16, 45});
    showMessageAt(p, 16, "New Name");
    locate(p, 18, 30);
    if (!readField(p, 20)) return;
    if (!p.fieldText.empty()) entry.highGameName = p.fieldText;

    clearScreen(p);
    drawBox(p, Box{12, 28, 13, 52});
    escPrompt(p, "<ENTER> To Keep Old Score");
    showMessageAt(p, 13, scoreText(entry.highGameScore));
    drawBox(p, Box{15, 33, 16, 48});
    showMessageAt(p, 16, "New Score");
    for (;;) {
        if (!readFieldAt(p, {18, 38}, 5)) return;
        double typed = typedValue(p);
        if (typed == 0) return;
        if (std::optional<int16_t> score = toInt16(typed)) {
            entry.highGameScore = *score;
            return;
        }
        bell(p);
    }
}

}  // namespace

Place changeHighGames(Program& p) {
    for (;;) {
        drawTable(p);
        std::optional<int> n = askEntryNumber(p);
        if (!n) return Place::mainMenu;
        editEntry(p, *n);
    }
}

}  // namespace tenpin
