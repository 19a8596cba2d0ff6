// SPDX-License-Identifier: MIT
// A command's own options and operands, in getopt_long's forms.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tenpin {

struct CommandOption {
    const char* longName;  // without the leading "--"
    char shortName;        // 0 when it has only its long name
    bool takesValue;
};

struct CommandWords {
    std::vector<std::pair<std::string, std::string>> options;  // long name and value, in order
    std::vector<std::string> operands;
    bool help = false;  // -h or --help was among them
};

// Splits the words after the command's name: --name, --name VALUE,
// --name=VALUE, -x, -x VALUE, -xVALUE anywhere among the operands (as GNU
// getopt takes them), "--" ending the options and "-" an operand; every
// command takes -h/--help too. Returns the usage error ("COMMAND: unknown
// option '-q'"), or none.
std::optional<std::string> splitCommandWords(const std::string& command,
                                             const std::vector<CommandOption>& known,
                                             const std::vector<std::string>& args,
                                             CommandWords& words);

}  // namespace tenpin
