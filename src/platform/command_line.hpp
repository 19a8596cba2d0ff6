// SPDX-License-Identifier: MIT
// The command line as the system hands it over: options in getopt_long's
// conventions, and what the program needs to know of its surroundings
// before it takes the terminal.
#pragma once

#include <string>
#include <vector>

namespace tenpin {

struct KnownOption {
    const char* longName;  // without the leading "--"
    char shortName;        // 0 when the option has only its long name
    bool takesArgument;
    int id;  // what ParsedOption::id holds for it
};

struct ParsedOption {
    int id;
    std::string argument;
};

struct ParsedCommandLine {
    std::vector<ParsedOption> options;  // in the order given
    // The arguments from the first one that is not an option on (options
    // after it belong to a command), "--" left out.
    std::vector<std::string> operands;
    std::string error;  // a wrong option, in getopt's words; "" when none
};

// Parses `args` (the program's name left out). Stops at the first operand,
// so that `tenpin print X -o Y` leaves "-o" to the command.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& args,
                                   const std::vector<KnownOption>& known);

// Makes `path` the current folder; "" when done, else the system's reason.
std::string enterFolder(const std::string& path);

// Why the terminal named by TERM cannot show a full screen (it cannot move
// the cursor, as "dumb" cannot); "" when it can or when its type is unknown
// (the terminal reports that itself).
std::string fullScreenRefusal();

bool standardOutputIsTerminal();
// Sets the locale from the environment; true when it writes UTF-8.
bool localeIsUtf8();

}  // namespace tenpin
