// tenpin: league records for a bowling league's secretary, in a terminal.
#include <cstdio>
#include <memory>

#include "platform/lp_printer.hpp"
#include "platform/posix_file_system.hpp"
#include "platform/real_clock.hpp"
#include "platform/real_terminal.hpp"
#include "shell/program.hpp"

int main() {
    using namespace tenpin;
    std::unique_ptr<RealTerminal> terminal;
    try {
        terminal = std::make_unique<RealTerminal>();
    } catch (const TerminalUnavailable& e) {
        std::fprintf(stderr, "tenpin: %s\n", e.what());
        return 1;
    }
    PosixFileSystem files;
    LpPrinter printer;
    RealClock clock;
    Program p(*terminal, files, printer, clock);
    startProgram(p);
    return 0;
}
