// SPDX-License-Identifier: MIT
#include "commands/command_table.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace tenpin {
namespace {

std::string manualPage() {
    std::ifstream in(std::string(TENPIN_SOURCE_DIR) + "/doc/tenpin.1.in");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every command has one name, a summary of one line, usage lines that name
// it, a description, and a handler; tenpin --help lists them all within 79
// columns, and their help is their usage and description.
TEST(CommandTable, EveryCommandIsWholeAndListed) {
    std::set<std::string> names;
    const std::string overview = commandsOverview();
    for (const CommandEntry& command : commandTable()) {
        SCOPED_TRACE(command.name);
        EXPECT_TRUE(names.insert(command.name).second) << "named twice";
        EXPECT_EQ(std::string(command.summary).find('\n'), std::string::npos);
        EXPECT_EQ(std::string(command.usage).rfind("tenpin " + std::string(command.name) + " ", 0), 0u);
        EXPECT_NE(std::string(command.description), "");
        EXPECT_NE(command.run, nullptr);
        EXPECT_NE(overview.find("  " + std::string(command.name) + " "), std::string::npos);
        EXPECT_NE(overview.find(command.summary), std::string::npos);
        EXPECT_EQ(commandHelp(command),
                  "Usage: " + std::string(command.usage) + command.description);
        EXPECT_EQ(commandNamed(command.name), &command);
    }
    std::istringstream lines(overview);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(commandNamed("nothing"), nullptr);
}

// The manual page tells of every command of the table, as an entry of its own.
TEST(CommandTable, TheManualPageTellsOfEveryCommand) {
    const std::string page = manualPage();
    ASSERT_FALSE(page.empty());
    for (const CommandEntry& command : commandTable()) {
        SCOPED_TRACE(command.name);
        const std::string name = command.name;
        bool found = page.find("\n.BI \"" + name + " ") != std::string::npos ||
                     page.find("\n.B " + name + "\n") != std::string::npos ||
                     page.find("\n.BI " + name + " ") != std::string::npos ||
                     page.find("\n\\fB" + name + "\\fP") != std::string::npos;
        EXPECT_TRUE(found) << "doc/tenpin.1.in has no entry for " << name;
    }
}

}  // namespace
}  // namespace tenpin
