// SPDX-License-Identifier: MIT
#include "setup/colour_dialogue.hpp"

#include <cstdio>

#include "core/error_recovery.hpp"
#include "screen/field_editor.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

constexpr int CHART_ROW = 4;
constexpr int LAST_FORE = 15;
constexpr int LAST_BACK = 7;

// Escape at a number question leaves for `escapeTo` with these colours.
[[noreturn]] void leaveColourDialogue(Program& p, Place escapeTo, int fore, int back) {
    p.league.foreColour = int16_t(fore);
    p.league.backColour = int16_t(back);
    goTo(escapeTo);
}

// Steps 1 to 4: every combination, each cell showing its own foreground number.
void drawChart(Program& p) {
    setColours(p, 7, 0);
    clearScreen(p);
    showMessageAt(p, 2, "Numbers are forground, Blocks are background");
    showMessageAt(p, 3, "So if you want a white on blue, Enter 15 then 1");
    for (int fore = 0; fore <= LAST_FORE; ++fore) {
        locate(p, CHART_ROW + fore, 1);
        char cell[16];
        std::snprintf(cell, sizeof cell, "%7d ", fore);
        for (int back = 0; back <= LAST_BACK; ++back) {
            setColours(p, fore, back);
            writeText(p, cell);
        }
    }
    setColours(p, 7, 0);
    writeAt(p, 20, 1, "     0      1       2       3       4       5       6       7  background");
    lineEnd(p);
    lineEnd(p);
    // The chart's counters end at 7 on 0: the questions are asked in those colours.
    p.league.foreColour = 7;
    p.league.backColour = 0;
}

void askForeground(Program& p, Place escapeTo) {
    for (;;) {
        showEscPrompt(p, "Forground Color (0-15) ");
        if (editField(p, 2) == FieldEnd::escape) leaveColourDialogue(p, escapeTo, 15, 1);
        double fore = readNumber(p.fieldText);
        if (fore >= 0 && fore <= LAST_FORE) {
            p.league.foreColour = storeInt16(p, fore);
            return;
        }
    }
}

// Step 7: shown over whatever the screen holds.
void refuseColours(Program& p) {
    setColours(p, 7, 0);
    showMessageAt(p, 10, " Forground and background can't be the same color");
    showEscPrompt(p, " Press Any Key");
    waitAnyKey(p);
}

// False when the background was refused and the dialogue starts again.
bool askBackground(Program& p, Place escapeTo) {
    showEscPrompt(p, "Background Color (0-7) ");
    if (editField(p, 1) == FieldEnd::escape) leaveColourDialogue(p, escapeTo, 7, 0);
    double back = readNumber(p.fieldText);
    if (back < 0 || back > LAST_BACK) {
        bell(p);
        refuseColours(p);
        return false;
    }
    p.league.backColour = storeInt16(p, back);
    if (p.league.backColour == p.league.foreColour) {
        clearScreen(p);
        refuseColours(p);
        return false;
    }
    return true;
}

// Step 8: how the answer ended; N asks for the colours again.
FieldEnd confirmColours(Program& p) {
    clearScreen(p);
    userColours(p);
    showMessageAt(p, 10, "This is your color combination, OKAY? (Y/n) ");
    return editField(p, 1);
}

}  // namespace

bool runColourDialogue(Program& p, Place escapeTo) {
    for (;;) {
        drawChart(p);
        askForeground(p, escapeTo);
        if (!askBackground(p, escapeTo)) continue;
        FieldEnd end = confirmColours(p);
        if (p.fieldText != "N" && p.fieldText != "n") return end != FieldEnd::escape;
    }
}

}  // namespace tenpin
