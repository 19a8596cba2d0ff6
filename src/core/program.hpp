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

    // Program values.
    float saveState = 2;        // 2 nothing unsaved, 1 changed, 0 week opening abandoned
    int16_t recalcOnInput = 1;  // 2 once a league file was written in this run
    int16_t standingsSorted = 0;
    float savedSubCount = 0;
    std::array<int16_t, TEAM_SLOTS> laneTeam{};
    int16_t laneIndex = 0;
    int16_t lastLane = 0;
    std::array<StandingRow, TEAM_SLOTS> standings;
    std::string leagueFileName;
    std::array<float, MAX_BOWLERS + 1> slotSub{};  // slots 1..5
    int16_t subListFirst = 0;
    std::string teamListTitle;
    int16_t showOpponents = 0;
    int16_t menuCursor = 0;
    ErrorHandler errorHandler = ErrorHandler::general;
    bool handlingError = false;  // an error inside a handler's screen is not handled again
    // Ended from the unexpected-error screen: its text is left for the user
    // to note once the terminal is given back.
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
