#include "core/program.hpp"

#include "core/error_recovery.hpp"

namespace tenpin {

Program::Program(Terminal& terminal, FileSystem& files, Printer& printer, Clock& clock)
    : Screen(terminal, printer), files(files), clock(clock) {
    foreColour = &league.foreColour;
    backColour = &league.backColour;
    raise = [this](int number) { raiseError(*this, number); };
}

void goTo(Place place) {
    throw Jump{place};
}

}  // namespace tenpin
