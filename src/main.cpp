// tenpin: league records for a bowling league's secretary, in a terminal.
#include <cstdio>
#include <memory>

#include "core/program.hpp"
#include "platform/cp437.hpp"
#include "platform/lp_printer.hpp"
#include "platform/posix_file_system.hpp"
#include "platform/real_clock.hpp"
#include "platform/real_terminal.hpp"
#include "screen/screen_kit.hpp"
#include "shell/place_loop.hpp"

int main() {
    using namespace tenpin;
    PosixFileSystem files;
    if (files.holdFolder() == err::FOLDER_IN_USE) {
        std::fprintf(stderr, "tenpin: another copy of tenpin is working in this folder\n");
        return 1;
    }
    std::unique_ptr<RealTerminal> terminal;
    try {
        terminal = std::make_unique<RealTerminal>();
    } catch (const TerminalUnavailable& e) {
        std::fprintf(stderr, "tenpin: %s\n", e.what());
        return 1;
    }
    LpPrinter printer;
    printer.setGiveUpCheck([&terminal] { return terminal->escapeTyped(); });
    RealClock clock;
    Program p(*terminal, files, printer, clock);
    startProgram(p);
    if (p.leaveScreenOnEnd) {
        std::string lines = cp437ToUtf8(screenAsLines(p));
        terminal.reset();  // the terminal's own screen back
        std::fputs(lines.c_str(), stdout);
    }
    return 0;
}
