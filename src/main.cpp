// SPDX-License-Identifier: MIT
// tenpin: league records for a bowling league's secretary, in a terminal.
// The command line: the full-screen program in a folder, or a command.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_io.hpp"
#include "commands/command_support.hpp"
#include "commands/command_table.hpp"
#include "core/program.hpp"
#include "league/rescue.hpp"
#include "output/pdf_pages.hpp"
#include "platform/command_line.hpp"
#include "platform/cp437.hpp"
#include "platform/file_printer.hpp"
#include "platform/lp_printer.hpp"
#include "platform/pdf_module.hpp"
#include "platform/posix_file_system.hpp"
#include "platform/real_clock.hpp"
#include "platform/real_terminal.hpp"
#include "platform/screen_printer.hpp"
#include "screen/screen_kit.hpp"
#include "shell/place_loop.hpp"

namespace tenpin {
namespace {

// The usage up to the commands.
const char* const USAGE_START =
    "Usage: tenpin [OPTION]... [DIR]\n"
    "  or:  tenpin COMMAND [ARGUMENT]...\n"
    "Keep a ten-pin bowling league's records: a full-screen program for the\n"
    "league's secretary, started in DIR (the current folder by default), where\n"
    "the league files (*.LGD) are kept. A COMMAND reads league files without\n"
    "taking the screen.\n"
    "\n"
    "Options:\n"
    "  -h, --help                show this help and exit\n"
    "  -V, --version             show the version and exit\n"
    "      --no-title            skip the title screen, start at the files menu\n"
    "      --print-to DIR        write each report into DIR as a PDF and a text\n"
    "                            file instead of sending it to the printer\n"
    "      --print-to screen     show each report on the screen instead\n"
    "      --paper SIZE          paper of those files: any that libpaper knows, such\n"
    "                            as a4, letter or a5 (default: the system's paper)\n"
    "\n"
    "Commands:\n";

// After the commands' part, which the command table makes.
const char* const USAGE_END =
    "\n"
    "Environment:\n"
    "  TENPIN_PRINT_TO           as --print-to, when that is not given\n"
    "  PRINTER                   the printer that lp prints on (see lp(1))\n"
    "  PAGER                     shows a command's long text on a terminal\n"
    "                            (default: less, or more where there is no less)\n"
    "  TERM                      the terminal's type; it must move the cursor\n"
    "  LANG, LC_ALL              a UTF-8 locale shows the box and block characters\n"
    "\n"
    "Exit status:\n"
    "  0  done\n"
    "  1  the program could not start, or a file could not be read or written\n"
    "  2  a wrong command line\n"
    "\n"
    "See tenpin(1) for the keys, the league files and examples.\n";

// These ids tie a row of OPTIONS to its case in readOptions, so a new option needs an id, a row
// and a case.
enum OptionId { HELP, VERSION, NO_TITLE, PRINT_TO, PAPER };

// Each row holds the long name, the short letter (0 for none), whether an argument follows, and
// the id that readOptions switches on.
const std::vector<KnownOption> OPTIONS = {
    {"help", 'h', false, HELP},       {"version", 'V', false, VERSION},
    {"no-title", 0, false, NO_TITLE}, {"print-to", 0, true, PRINT_TO},
    {"paper", 0, true, PAPER},
};

// The full-screen program in the current folder, until it ends.
int runFullScreen(const RunOptions& options) {
    // The folder is claimed before the terminal is taken, so this message still lands on the
    // ordinary screen and nothing has to be put back.
    PosixFileSystem files;
    if (files.holdFolder() == err::FOLDER_IN_USE) {
        std::fprintf(stderr, "tenpin: another copy of tenpin is using this folder\n");
        return 1;
    }
    // Held by pointer and declared outside the try, so that it outlives the block and can be given
    // up by reset() before the last messages are printed.
    std::unique_ptr<RealTerminal> terminal;
    try {
        terminal = std::make_unique<RealTerminal>();
    } catch (const TerminalUnavailable& e) {
        std::fprintf(stderr, "tenpin: %s\n", e.what());
        return 1;
    }
    // Reports go to the spooler, or with --print-to into a folder as files.
    PdfPageRenderer pages(options.paper);
    // Exactly one of the three printers is made. A folder in options.printTo is already absolute
    // by now, so it cannot be mistaken for the screen's word.
    std::unique_ptr<Printer> printer;
    if (options.printTo == SCREEN_DESTINATION) {
        printer = std::make_unique<ScreenPrinter>();
    } else if (options.printTo.empty()) {
        auto spooler = std::make_unique<LpPrinter>();
        // Lets Escape give up a wait on the spooler. The check reaches the terminal through the
        // pointer above, so it must not be called once terminal.reset() has run.
        spooler->setGiveUpCheck([&terminal] { return terminal->escapeTyped(); });
        printer = std::move(spooler);
    } else {
        printer = std::make_unique<FilePrinter>(files, options.printTo, pages);
    }
    RealClock clock;
    Program p(*terminal, files, *printer, clock);
    // 0 means that no signal ended the program.
    int endingSignal = 0;
    try {
        startProgram(p, options);
    } catch (const EndingSignal& ending) {
        // The number is only noted here, because the rescue file and the terminal's own screen
        // come first; the signal is acted on in the last steps.
        endingSignal = ending.number;
    }
    // Every end but Quit's warning answered yes (a signal, Escape at the files
    // menu, the unexpected-error screen): what no Save Data wrote goes to a
    // rescue file first.
    bool rescuing = rescueDue(p);
    // Written before the terminal is given up. An empty path from writeRescueFile means that no
    // folder took the file, which the messages below tell apart by `rescued`.
    std::string rescued = rescuing ? writeRescueFile(p) : "";
    // Taken while the terminal still exists, since p was built on it, but printed only after the
    // reset, so that the text stays on the user's own screen.
    std::string lines = p.leaveScreenOnEnd ? cp437ToUtf8(screenAsLines(p)) : "";
    terminal.reset();  // the terminal's own screen back
    std::fputs(lines.c_str(), stdout);
    if (rescuing && !rescued.empty())
        std::fprintf(stderr, "tenpin: the unsaved changes are in %s\n", rescued.c_str());
    else if (rescuing)
        std::fprintf(stderr, "tenpin: the unsaved changes could not be written to any folder\n");
    // Comes last, so that the rescue message is out before the process ends by the signal.
    if (endingSignal != 0) endBySignal(endingSignal);
    return 0;
}

// What the options chose, or the exit status when they end the program
// (the usage, the version, a wrong option).
struct OptionsRead {
    RunOptions options;
    // Names the source in settlePrintFolder's error line, so the user knows whether to correct the
    // option or the environment.
    std::string printToFrom;                  // "--print-to" or "TENPIN_PRINT_TO"
    std::vector<std::string> fullScreenOnly;  // the options given that a command has not
    // Any value from 0 up makes run() stop with that status.
    int exitStatus = -1;                      // -1: go on
};

// Reads the environment first and the options after it in the order given, so an option overrides
// TENPIN_PRINT_TO and a repeated option's last value holds. Help, version and a wrong option
// return at once, leaving later options unread.
OptionsRead readOptions(const std::vector<ParsedOption>& given, CommandIo& io) {
    OptionsRead read;
    // A variable that is set but empty counts as not given. It is not added to fullScreenOnly, so
    // a command still runs with TENPIN_PRINT_TO in the environment.
    if (const char* printTo = std::getenv("TENPIN_PRINT_TO"); printTo && *printTo) {
        read.options.printTo = printTo;
        read.printToFrom = "TENPIN_PRINT_TO";
    }
    for (const ParsedOption& option : given) {
        switch (option.id) {
            case HELP:
                io.out << USAGE_START << commandsOverview() << USAGE_END;
                read.exitStatus = 0;
                return read;
            case VERSION:
                io.out << "tenpin " << TENPIN_VERSION << "\n";
                read.exitStatus = 0;
                return read;
            case NO_TITLE:
                read.options.showTitle = false;
                read.fullScreenOnly.push_back("--no-title");
                break;
            case PRINT_TO:
                if (option.argument.empty()) {
                    read.exitStatus = usageError(io, "option '--print-to' needs a folder");
                    return read;
                }
                read.options.printTo = option.argument;
                read.printToFrom = "--print-to";
                read.fullScreenOnly.push_back("--print-to");
                break;
            case PAPER:
                // Any paper libpaper knows, as for the print command.
                if (option.argument.empty() || !paperKnownApart(option.argument)) {
                    // Checked here, before any terminal or printer exists, so a wrong paper ends
                    // as a usage error with nothing started.
                    read.exitStatus = usageError(io, "unknown paper '" + option.argument + "'");
                    return read;
                }
                read.options.paper = option.argument;
                read.fullScreenOnly.push_back("--paper");
                break;
        }
    }
    return read;
}

// The folder for the reports, made absolute from where tenpin was started
// (DIR is entered later); false with one line when it is no folder.
bool settlePrintFolder(OptionsRead& read, CommandIo& io) {
    // The spooler (empty) and the screen need no folder, so there is nothing to check.
    if (read.options.printTo.empty() || read.options.printTo == SCREEN_DESTINATION) return true;
    // With an error code passed in, the filesystem calls report a failure here instead of
    // throwing.
    std::error_code failure;
    std::filesystem::path folder = std::filesystem::absolute(read.options.printTo, failure);
    if (failure || !std::filesystem::is_directory(folder, failure)) {
        io.err << "tenpin: " << read.options.printTo << ": no such folder for the reports ("
               << read.printToFrom << ")\n";
        return false;
    }
    // Started in /srv/league, "../out" becomes /srv/league/../out and then /srv/out. The result no
    // longer depends on the current folder.
    read.options.printTo = folder.lexically_normal().string();
    return true;
}

// Settles the command line and returns the exit status. The order matters: options first, then a
// command if the first operand names one, and only then the full-screen program with that operand
// as its folder.
int run(const std::vector<std::string>& args) {
    bool utf8 = localeIsUtf8();
    CommandIo io{std::cout, std::cerr, standardOutputIsTerminal(), utf8};
    ParsedCommandLine line = parseCommandLine(args, OPTIONS);
    if (!line.error.empty()) return usageError(io, line.error);
    OptionsRead read = readOptions(line.options, io);
    if (read.exitStatus >= 0) return finishCommand(io, read.exitStatus);  // the usage, too

    if (!line.operands.empty()) {
        // The command table is asked first, so an operand that names a command is never taken as
        // DIR.
        if (const CommandEntry* command = commandNamed(line.operands.front())) {
            // Options before the command's name were read as tenpin's own. Rather than dropping
            // them silently, the first one is named in the error: "--paper a4" ahead of a command
            // stops here.
            if (!read.fullScreenOnly.empty())
                return usageError(io, "option '" + read.fullScreenOnly.front() +
                                          "' is for the full-screen program; a command takes "
                                          "its options after its name");
            std::vector<std::string> commandArgs(line.operands.begin() + 1, line.operands.end());
            return finishCommand(io, runCommand(*command, commandArgs, io));
        }
        // Without a command only DIR may stand here, so a second operand is an error.
        if (line.operands.size() > 1)
            return usageError(io, "unexpected argument '" + line.operands[1] + "'");
    }
    // Must run before enterFolder: a relative reports folder counts from where tenpin was started,
    // not from DIR.
    if (!settlePrintFolder(read, io)) return 1;
    if (!line.operands.empty()) {
        const std::string& folder = line.operands.front();
        // An empty reason means the folder was entered; the rest of the run then works in it.
        if (std::string reason = enterFolder(folder); !reason.empty()) {
            io.err << "tenpin: " << folder << ": " << reason << "\n";
            return 1;
        }
    }
    // Asked last, so commands, which have returned by now, are not held to the full-screen
    // program's needs.
    if (std::string refusal = fullScreenRefusal(); !refusal.empty()) {
        io.err << "tenpin: " << refusal << "\n";
        return 1;
    }
    return runFullScreen(read.options);
}

}  // namespace
}  // namespace tenpin

// The program's own name is dropped, so the first element is the first option or operand.
int main(int argc, char** argv) {
    return tenpin::run(std::vector<std::string>(argv + 1, argv + argc));
}
