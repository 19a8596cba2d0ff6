// SPDX-License-Identifier: MIT
#include "shell/main_menu.hpp"

#include "corrections/edit_scores.hpp"
#include "corrections/high_game_edit.hpp"
#include "league/save_quit.hpp"
#include "reports/handicap_sheet.hpp"
#include "reports/standing_sheet.hpp"
#include "scoring/week_opening.hpp"
#include "screen/field_editor.hpp"
#include "setup/colour_dialogue.hpp"

namespace tenpin {

namespace {

// Shows the menu, takes one confirmed digit and turns it into the next place of the program. The
// screen is cleared in 15 on 0 before the box is drawn in the user's colours, so the surroundings
// keep their own colours. askChoice returns only 1 to 8, and showMainMenu either runs the chosen
// function and passes on its Place or names the Place itself.
void drawMainMenu(Program& p) {
    setColours(p, 15, 0);
    clearScreen(p);
    userColours(p);
    drawBox(p, Box{2, 15, 21, 65, 5});
    highlightColours(p);
    writeAt(p, 4, 32, "M A I M  M E N U ");
    userColours(p);
    const char* choices[] = {"1... Input Scores",
                             "2... Print Standing Sheet",
                             "3... Save Data",
                             "4... Edit Scores",
                             "5... Print Games With Handicap",
                             "6... Change Hi Game",
                             "7... Quit",
                             "8... Change Colors"};
    for (int i = 0; i < 8; ++i) writeAt(p, 6 + 2 * i, 30, choices[i]);
}

// Asks until a digit from 1 to 8 is confirmed with Enter.
int askChoice(Program& p) {
    for (;;) {
        highlightColours(p);
        // Written again on each try: the blank between the colons falls on column 49, where the
        // answer is typed, and so wipes a refused one.
        writeAt(p, 22, 27, "[ Enter Choice (1-8) : : ]");
        userColours(p);
        locate(p, 22, 49);
        FieldEnd end = editField(p, 1);
        userColours(p);
        // The size is tested before the character, so an empty answer is refused without being
        // indexed.
        if (end == FieldEnd::enter && p.fieldText.size() == 1 && p.fieldText[0] >= '1' &&
            p.fieldText[0] <= '8')
            return p.fieldText[0] - '0';
        bell(p);
    }
}

}  // namespace

Place showMainMenu(Program& p) {
    drawMainMenu(p);
    switch (askChoice(p)) {
        case 1:
            return openWeek(p);
        case 2:
            return printStandingSheet(p);
        case 3:
            return Place::saveWeek;
        case 4:
            return editScores(p);
        case 5:
            return printHandicapSheet(p);
        case 6:
            return changeHighGames(p);
        case 7:
            return quitProgram(p);
        default:
            // Only 8 gets here. The result is not needed: confirmed or left with Escape, the menu
            // follows and is drawn in the colours the league then holds.
            runColourDialogue(p, Place::mainMenu);
            return Place::mainMenu;
    }
}

}  // namespace tenpin
