// SPDX-License-Identifier: MIT
// The running program: the league, the screen kit's variables, the program
// values and the platform ports. Every operation takes it first.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/league.hpp"
#include "rules/standings.hpp"
#include "rules/week_sheets.hpp"
#include "platform/ports.hpp"
#include "screen/screen_kit.hpp"

namespace tenpin {

// Where the program goes on after a function of a menu.
enum class Place {
    filesMenu,
    leagueSetup,
    mainMenu,
    refreshThenMainMenu,
    saveWeek,
    changeDirectory,
    endProgram
};

enum class ErrorHandler { general, command };

// Whether the league in memory is what its file holds.
enum class SaveState {
    weekGivenUp = 0,  // Input Scores left at its date question: no week was bowled
    changed = 1,      // changes no league file holds
    saved = 2,        // as the file last read or written
};

struct Program : Screen {
    Program(Terminal& terminal, FileSystem& files, Printer& printer, Clock& clock);

    League league;

    // Program values that dialogues of several files share: who writes them, who reads them.

    // Opening, writer, Input Scores, the edits set it; Input Scores, Quit, rescue, print job read.
    SaveState saveState = SaveState::saved;
    // Opening a league sets 1, the writer 2; Input Scores reads it (2: averages pass first).
    int16_t recalcOnInput = 1;
    // sortStandings sets 1; averages pass, Input Scores, Edit Scores, week's end clear; it reads.
    int16_t standingsSorted = 0;
    // Averages pass sets, sub selection grows and resets it; selection and the week's end read.
    float savedSubCount = 0;
    // sortStandings writes the rows; the standing sheet prints them while standingsSorted is 1.
    std::array<StandingRow, TEAM_SLOTS> standings;
    // Input Scores starts it, posting and week end fill it, the reader clears; writer, rescue read.
    WeekSheets weekSheets;
    // Standing sheet: 1 past its heading, 0 at its end, under error screens; place loop reads.
    int16_t printerEcho = 0;
    // The reader and the writer set it; the print job names the report after it.
    std::string leagueFileInUse;
    // The files menu's own highlight, left where it stood when the menu ended.
    int16_t menuCursor = 0;
    // Place loop and reports set general, the files menu command while it lists; raiseError reads.
    ErrorHandler errorHandler = ErrorHandler::general;
    // raiseError's own: an error inside a handler's screen is not handled again.
    bool handlingError = false;
    // The unexpected-error screen sets it; main then leaves the screen's text in the terminal.
    bool leaveScreenOnEnd = false;
    // Quit sets it when its warning is answered yes; main then writes no rescue file.
    bool unsavedGivenUp = false;

    FileSystem& files;
    Clock& clock;
};

// Leaves the current dialogue for `place`; only runProgram catches it.
struct Jump {
    Place place;
};
[[noreturn]] void goTo(Place place);

}  // namespace tenpin
