// The running program: the league, the screen kit's variables, the program
// values and the platform ports. Every operation takes it first.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/league.hpp"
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

struct StandingRow {
    std::string standingTeamName;
    float standingPins = 0;
    float standingWon = 0;
    float standingBowled = 0;
};

struct Program : Screen {
    Program(Terminal& terminal, FileSystem& files, Printer& printer, Clock& clock);

    League league;

    // Program values that dialogues of several files share.

    // 2 nothing unsaved, 1 changed, 0 week opening abandoned: Input Scores,
    // the corrections and the writer set it; Input Scores and Quit ask by it.
    float saveState = 2;
    // 2 once a league file was written in this run (the writer sets it): every
    // Input Scores then runs the averages pass first.
    int16_t recalcOnInput = 1;
    // 1 while the standings rows are up to date: sortStandings sets it and then
    // skips the work; the averages pass, Input Scores, the end of a week and
    // Edit Scores clear it.
    int16_t standingsSorted = 0;
    // The week's count of substitutes, new ones included: the averages pass
    // sets it, substitute selection adds to it, the end of the week stores it.
    float savedSubCount = 0;
    // The team on each lane: the pairing writes it, the score sheet and the
    // posting read it.
    std::array<int16_t, TEAM_SLOTS> laneTeam{};
    // The last lane of the week: Input Scores sets it, the scoring loop reads it.
    int16_t lastLane = 0;
    // sortStandings writes the rows; the standing sheet and the games-with-
    // handicap sheet print them.
    std::array<StandingRow, TEAM_SLOTS> standings;
    // The file the writer writes: Save Data and the setup completion name it.
    std::string leagueFileName;
    // The substitute in each slot 1..5 of a sheet: substitute selection writes
    // it, the score sheet and the posting read it.
    std::array<float, MAX_BOWLERS + 1> slotSub{};
    // The files menu's highlight (1 STARTUP, 2 CHANGE DRIVE, 3.. the files);
    // the files menu's own, left where it stood when the menu ended.
    int16_t menuCursor = 0;
    // The handler in force, run by raiseError: the files menu puts the command
    // handler in force for its listing; start-up and the reports the general one.
    ErrorHandler errorHandler = ErrorHandler::general;
    // raiseError's own: an error inside a handler's screen is not handled again.
    bool handlingError = false;
    // Ended from the unexpected-error screen (raiseError sets it): main leaves
    // its text for the user to note once the terminal is given back.
    bool leaveScreenOnEnd = false;

    FileSystem& files;
    Clock& clock;
};

// Leaves the current dialogue for `place`; only runProgram catches it.
struct Jump {
    Place place;
};
[[noreturn]] void goTo(Place place);

}  // namespace tenpin
