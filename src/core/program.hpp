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

struct Program : Screen {
    Program(Terminal& terminal, FileSystem& files, Printer& printer, Clock& clock);

    League league;

    // Program values that dialogues of several files share: who writes them, who reads them.

    // 2 saved, 1 changed, 0 week given up: Input Scores, corrections, writer; Quit reads it.
    float saveState = 2;
    // 2 once a league file was written (by the writer): Input Scores then runs the averages pass.
    int16_t recalcOnInput = 1;
    // 1 while the rows hold: sortStandings sets it; averages, Input Scores, Edit Scores clear it.
    int16_t standingsSorted = 0;
    // The week's sub count: set by the averages pass, grown by selection, stored at the week's end.
    float savedSubCount = 0;
    // The team on each lane: the pairing writes it; the score sheet and the posting read it.
    std::array<int16_t, TEAM_SLOTS> laneTeam{};
    // The week's last lane: Input Scores and the scoring loop set it; the scoring loop reads it.
    int16_t lastLane = 0;
    // sortStandings writes the rows; the standing sheet and the handicap sheet print them.
    std::array<StandingRow, TEAM_SLOTS> standings;
    // The file to write: Save Data and the setup completion name it; the writer writes it.
    std::string leagueFileName;
    // The week's posted sheets: the week's opening starts it, the posting and the week's end fill it,
    // reading a league file clears it; Save Data and the rescue file write it beside the league file.
    WeekSheets weekSheets;
    // The file last read or written: the reader and the writer set it; the reports' files are named after it.
    std::string leagueFileInUse;
    // The sub in each slot 1..5: selection writes it; the score sheet and the posting read it.
    std::array<float, MAX_BOWLERS + 1> slotSub{};
    // The files menu's highlight, its own; left where it stood when the menu ended.
    int16_t menuCursor = 0;
    // The handler in force: the files menu, start-up and the reports put it in; raiseError runs it.
    ErrorHandler errorHandler = ErrorHandler::general;
    // raiseError's own: an error inside a handler's screen is not handled again.
    bool handlingError = false;
    // Set by raiseError's unexpected-error screen; main then leaves its text in the terminal.
    bool leaveScreenOnEnd = false;
    // Set by Quit when its warning is answered yes; main then writes no rescue file.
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
