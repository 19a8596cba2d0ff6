// SPDX-License-Identifier: MIT
// Save Data, Quit and the unsaved-data question.
#include "league/save_quit.hpp"

#include "core/error_recovery.hpp"
#include "league/league_file.hpp"
#include "screen/field_editor.hpp"

namespace tenpin {

// Asks for a three-character month and a day, joins them into a league file name and has
// writeLeagueFile write it. Leaving goes by saveState: quitProgram ends at once when it is saved,
// and otherwise needs a yes from askDiscardChanges. Each editField leaves its text in p.fieldText,
// so an answer must be used or copied before the next one.
Place saveWeek(Program& p) {
    userColours(p);
    clearScreen(p);
    highlightColours(p);
    showMessageAt(p, 23, "[ Press ESC to abort ]");
    showMessageAt(p, 12, "Enter a three character Month  ");

    userColours(p);
    if (editField(p, 3) == FieldEnd::escape || p.fieldText.size() < 3) {
        bell(p);
        return Place::mainMenu;
    }
    std::string name = p.fieldText;

    highlightColours(p);
    showMessageAt(p, 13, "Date Bowled ");
    if (editField(p, 2) == FieldEnd::escape) {
        bell(p);
        return Place::mainMenu;
    }
    // Pads the day to two characters: "7" becomes "007" and then "07", and an empty answer gives
    // "00".
    std::string day = "00" + p.fieldText;
    day = day.substr(day.size() - 2);
    name += day + ".LGD";
    if (!writeLeagueFile(p, name)) return Place::mainMenu;
    // "STA" and "RT" make START.LGD.
    return name == "START.LGD" ? showSetupComplete(p) : Place::mainMenu;
}

Place showSetupComplete(Program& p) {
    userColours(p);
    clearScreen(p);
    drawBox(p, Box{12, 25, 14, 55});
    showMessageAt(p, 13, " Startup complete");
    showMessageAt(p, 14, " File saved as 'START.LGD'");
    askKey(p, "Press any key");
    return Place::filesMenu;
}

bool askDiscardChanges(Program& p) {
    clearScreen(p);
    locate(p, 23, 10);
    highlightColours(p);
    writeText(p, " Warning!!! Data has not been save and will be lost, Continue anyway (y/N)  ");
    userColours(p);
    editField(p, 1);
    if (upperCase(p.fieldText) != "Y") return false;
    clearScreen(p);
    return true;
}

Place quitProgram(Program& p) {
    if (p.saveState == SaveState::saved) {
        clearScreen(p);
        return Place::endProgram;
    }
    if (!askDiscardChanges(p)) return Place::mainMenu;
    // Set only here, after a yes, so that rescueDue asks for no rescue file.
    p.unsavedGivenUp = true;
    return Place::endProgram;
}

}  // namespace tenpin
