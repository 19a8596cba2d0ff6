// SPDX-License-Identifier: MIT
// What a command reads and writes besides its files, and the usage error.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tenpin {

struct CommandIo {
    std::ostream& out;   // standard output, UTF-8
    std::ostream& err;   // standard error
    bool outIsTerminal;  // a long text then goes through $PAGER
    bool utf8;           // the locale's character set is UTF-8
};

// Runs the command with the arguments after its name; returns the exit status,
// or SHOW_HELP when they asked for its help (-h/--help), which the command
// table then shows.
constexpr int SHOW_HELP = -1;
using CommandFunction = int (*)(const std::vector<std::string>& args, CommandIo& io);

// A wrong command line: "tenpin: TEXT" and a hint on standard error; returns 2.
inline int usageError(CommandIo& io, const std::string& text) {
    io.err << "tenpin: " << text << "\n"
           << "Try 'tenpin --help' for more information.\n";
    return 2;
}

}  // namespace tenpin
