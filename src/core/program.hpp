// SPDX-License-Identifier: MIT
// The running program: the league, the screen kit's variables, the program
// values and the platform ports. Every operation takes it first.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/league.hpp"
#include "rules/standings.hpp"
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

    // Opening a league and the writer set saved; Input Scores, Edit Scores and Change Hi
    // Game set changed, Input Scores weekGivenUp; Input Scores, Quit, the print job and
    // the rescue file read it.
    SaveState saveState = SaveState::saved;
    // Opening a league sets 1, the writer 2; Input Scores reads it (2: the averages pass first).
    int16_t recalcOnInput = 1;
    // sortStandings sets 1; the averages pass, Input Scores, Edit Scores and the week's end
    // clear it; sortStandings reads it (1: the rows still hold).
    int16_t standingsSorted = 0;
    // The averages pass sets it to subCount, substitute selection grows it and puts it back
    // on a restart; selection and the week's end (which stores it in subCount) read it.
    float savedSubCount = 0;
    // The pairing writes it; the score sheet, the posting, the week's end and the team
    // list read it.
    std::array<int16_t, TEAM_SLOTS> laneTeam{};
    // sortStandings writes the rows; the standing sheet prints them while standingsSorted is 1.
    std::array<StandingRow, TEAM_SLOTS> standings;
    // The reader and the writer set it; the print job names the report after it.
    std::string leagueFileInUse;
    // The files menu's own highlight, left where it stood when the menu ended.
    int16_t menuCursor = 0;
    // The place loop and the reports set general, the files menu command while it lists;
    // raiseError reads it.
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
