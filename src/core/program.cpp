// SPDX-License-Identifier: MIT
#include "core/program.hpp"

#include "core/error_recovery.hpp"

namespace tenpin {

Program::Program(Terminal& terminalPort, FileSystem& fileSystem, Printer& printerPort,
                 Clock& clockPort)
    : Screen(terminalPort, printerPort), files(fileSystem), clock(clockPort) {
    foreColour = &league.foreColour;
    backColour = &league.backColour;
    raise = [this](int number) { raiseError(*this, number); };
}

void goTo(Place place) {
    throw Jump{place};
}

}  // namespace tenpin
