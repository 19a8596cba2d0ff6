// SPDX-License-Identifier: MIT
// The commands of the command line in one table: tenpin --help, each
// command's --help, the dispatch and the manual page's check are made from it.
#pragma once

#include <string>
#include <vector>

#include "commands/command_io.hpp"

namespace tenpin {

struct CommandEntry {
    const char* name;
    const char* summary;      // one line, for tenpin --help
    const char* usage;        // the usage lines, each from "tenpin NAME"
    const char* description;  // what the command's --help says below its usage
    CommandFunction run;
};

// Every command, in the order tenpin --help lists them.
const std::vector<CommandEntry>& commandTable();

// The command of that name, or none.
const CommandEntry* commandNamed(const std::string& name);

// Runs the command with the words after its name; shows its help when they
// ask for it. Returns the exit status.
int runCommand(const CommandEntry& command, const std::vector<std::string>& args, CommandIo& io);

// "Usage: " and the usage lines, then the description: the command's --help.
std::string commandHelp(const CommandEntry& command);

// The commands' part of tenpin --help: each command's usage lines without
// "tenpin ", its summary beside the last line or below it.
std::string commandsOverview();

}  // namespace tenpin
