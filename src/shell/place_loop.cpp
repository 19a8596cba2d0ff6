// SPDX-License-Identifier: MIT
#include "shell/place_loop.hpp"

#include <new>

#include "core/error_recovery.hpp"
#include "league/files_menu.hpp"
#include "league/save_quit.hpp"
#include "scoring/averages.hpp"
#include "setup/league_setup.hpp"
#include "shell/main_menu.hpp"
#include "shell/title_screen.hpp"

namespace tenpin {

namespace {

// Runs the full-screen program as a chain of places. Each pass of runProgram hands the current
// place to enter, which opens its screen or does its work and returns the place to go to next,
// until that is Place::endProgram. Code inside a place can also leave it by throwing a Jump; the
// loop then resets the error handler and the printer state and goes on at the place the Jump
// carries. startProgram sets up a fresh league and the screen before it enters the loop at the
// files menu.
Place enter(Program& p, Place place) {
    switch (place) {
        case Place::filesMenu:
            return showFilesMenu(p);
        case Place::leagueSetup:
            return runLeagueSetup(p);
        case Place::mainMenu:
            return showMainMenu(p);
        case Place::refreshThenMainMenu:
            refreshAveragesAndHandicaps(p);
            return Place::mainMenu;
        case Place::saveWeek:
            return saveWeek(p);
        case Place::changeDirectory:
            return changeDirectory(p);
        case Place::endProgram:
            break;
    }
    return Place::endProgram;
}

// A jump may leave a report half printed: nothing more goes to the printer.
void afterJump(Program& p) {
    p.errorHandler = ErrorHandler::general;
    // Tested before the two resets below, which would wipe out the signs of an unfinished report:
    // echo still on, or a print column other than 1.
    if (p.printerEcho != 0 || p.printColumn != 1) p.printer.abandonJob();
    p.printerEcho = 0;
    p.printColumn = 1;
}

}  // namespace

void runProgram(Program& p, Place first) {
    Place place = first;
    while (place != Place::endProgram) {
        try {
            try {
                place = enter(p, place);
            } catch (const std::bad_alloc&) {
                // The inner try is there for this call: a Jump thrown inside a catch block is not
                // seen by the handlers of the same try, only by those of an enclosing one.
                raiseError(p, err::OUT_OF_MEMORY);
                // Reached only when raiseError returns instead of throwing; the loop then ends.
                place = Place::endProgram;
            }
        } catch (const Jump& jump) {
            afterJump(p);
            place = jump.place;
        }
    }
}

void startProgram(Program& p, const RunOptions& options) {
    p.errorHandler = ErrorHandler::general;
    p.league = League{};
    p.saveState = SaveState::saved;
    p.recalcOnInput = 1;
    setColours(p, 15, 1);
    clearScreen(p);
    if (options.showTitle) showTitleScreen(p);
    runProgram(p, Place::filesMenu);
}

}  // namespace tenpin
