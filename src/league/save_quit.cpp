// Save Data, Quit and the unsaved-data question.
#include "league/save_quit.hpp"

#include "league/league_file.hpp"
#include "screen/field_editor.hpp"
#include "shell/error_recovery.hpp"

namespace tenpin {

namespace {

std::string upperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return text;
}

}  // namespace

Place saveWeek(Program& p) {
    userColours(p);
    clearScreen(p);
    highlightColours(p);
    p.messageRow = 23;
    p.messageText = "[ Press ESC to abort ]";
    showMessage(p);
    p.messageRow = 12;
    p.messageText = "Enter a three character Month  ";
    showMessage(p);

    userColours(p);
    p.fieldWidth = 3;
    editField(p);
    if (p.fieldMarker == "E" || p.fieldText.size() < 3) {
        bell(p);
        return Place::mainMenu;
    }
    p.leagueFileName = p.fieldText;

    highlightColours(p);
    p.messageRow = 13;
    p.messageText = "Date Bowled ";
    showMessage(p);
    p.fieldWidth = 2;
    editField(p);
    if (p.fieldMarker == "E") {
        bell(p);
        return Place::mainMenu;
    }
    std::string day = "00" + p.fieldText;
    day = day.substr(day.size() - 2);
    p.leagueFileName += day + ".LGD";
    return writeLeagueFile(p);
}

bool askDiscardChanges(Program& p) {
    clearScreen(p);
    locate(p, 23, 10);
    highlightColours(p);
    writeText(p, " Warning!!! Data has not been save and will be lost, Continue anyway (y/N)  ");
    userColours(p);
    p.fieldWidth = 1;
    editField(p);
    if (upperCase(p.fieldText) != "Y") return false;
    clearScreen(p);
    return true;
}

Place quitProgram(Program& p) {
    if (p.saveState == 2) {
        clearScreen(p);
        return Place::endProgram;
    }
    return askDiscardChanges(p) ? Place::endProgram : Place::mainMenu;
}

}  // namespace tenpin
