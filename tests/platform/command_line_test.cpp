// SPDX-License-Identifier: MIT
#include "platform/command_line.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace tenpin {
namespace {

// Checks the option parser, the change of folder and the refusal of unsuitable terminals. For the
// parser, KNOWN_OPTIONS ties each long name and short letter to an ID from this enum,
// parseCommandLine sorts the arguments into options and operands, and summary flattens the result
// to one string to compare with a row of LINES. IDs appear there as numbers, so reordering the
// enum changes the expected strings. The folder and terminal tests alter the working folder and
// TERM of the whole process, and put them back at their end.
enum { HELP, VERSION, QUIET, FOLDER, PAPER };
// A letter of 0 means the option has no short form. The long names decide which abbreviations
// work: --no fits one name, --pap fits only paper, and --p fits both print-to and paper, so it is
// ambiguous, while -p is simply paper's letter.
const std::vector<KnownOption> KNOWN_OPTIONS = {
    {"help", 'h', false, HELP},    {"version", 'V', false, VERSION}, {"no-title", 0, false, QUIET},
    {"print-to", 0, true, FOLDER}, {"paper", 'p', true, PAPER},
};

// Options as "ID=ARGUMENT" words, then the operands after a "|".
std::string summary(const ParsedCommandLine& parsed) {
    // An error hides whatever was parsed before it, so -hx shows only the complaint about x and
    // not the h.
    if (!parsed.error.empty()) return "error: " + parsed.error;
    std::string text;
    for (const ParsedOption& option : parsed.options)
        text += std::to_string(option.id) + "=" + option.argument + " ";
    text += "|";
    for (const std::string& operand : parsed.operands) text += " " + operand;
    return text;
}

struct LineCase {
    std::vector<std::string> args;
    std::string expected;
};

// An argument may be the next word, the rest of a short option's word, or what follows an equals
// sign. An empty one after the sign still counts, so in the --paper= row x stays an operand.
const LineCase LINES[] = {
    {{}, "|"},
    {{"-h"}, "0= |"},
    {{"--help"}, "0= |"},
    {{"-hV"}, "0= 1= |"},
    {{"--no-title", "leagues"}, "2= | leagues"},
    {{"--no"}, "2= |"},  // a unique abbreviation
    {{"--print-to", "out"}, "3=out |"},
    {{"--print-to=out dir"}, "3=out dir |"},
    {{"-p", "a4"}, "4=a4 |"},
    {{"-pletter"}, "4=letter |"},
    {{"--paper=", "x"}, "4= | x"},
    // The first operand ends the options: the rest is a command's.
    {{"print", "standing", "-o", "x.pdf"}, "| print standing -o x.pdf"},
    {{"--no-title", "print", "--help"}, "2= | print --help"},
    {{"--", "-h"}, "| -h"},
    {{"-"}, "| -"},
    {{"--frobnicate"}, "error: unrecognized option '--frobnicate'"},
    {{"--frobnicate=1"}, "error: unrecognized option '--frobnicate=1'"},
    {{"-x"}, "error: invalid option -- 'x'"},
    {{"-hx"}, "error: invalid option -- 'x'"},
    {{"--paper"}, "error: option '--paper' requires an argument"},
    {{"--pap"}, "error: option '--paper' requires an argument"},
    {{"-p"}, "error: option requires an argument -- 'p'"},
    {{"--help=yes"}, "error: option '--help' doesn't allow an argument"},
    {{"--no-t=1"}, "error: option '--no-title' doesn't allow an argument"},
    {{"--p"}, "error: option '--p' is ambiguous; possibilities: '--print-to' '--paper'"},
    {{"leagues", "--help"}, "| leagues --help"},
};

TEST(CommandLineTest, ParsesLikeGetoptLong) {
    for (const LineCase& c : LINES) {
        std::string shown;
        // The brackets keep an empty argument or one with spaces recognisable in a failure
        // message.
        for (const std::string& a : c.args) shown += "[" + a + "] ";
        EXPECT_EQ(summary(parseCommandLine(c.args, KNOWN_OPTIONS)), c.expected) << shown;
    }
}

// A second command line in the same process starts afresh.
TEST(CommandLineTest, EachLineIsParsedAfresh) {
    // These lines stop in different places: at an operand, at the end, and inside a cluster of
    // letters after an error. A position kept from one call would spoil the next.
    EXPECT_EQ(summary(parseCommandLine({"-h", "x", "y"}, KNOWN_OPTIONS)), "0= | x y");
    EXPECT_EQ(summary(parseCommandLine({"-V"}, KNOWN_OPTIONS)), "1= |");
    EXPECT_EQ(summary(parseCommandLine({"-hx"}, KNOWN_OPTIONS)), "error: invalid option -- 'x'");
    EXPECT_EQ(summary(parseCommandLine({"-V", "--no-title"}, KNOWN_OPTIONS)), "1= 2= |");
}

TEST(CommandLineTest, EntersAFolderOrSaysWhyNot) {
    namespace fs = std::filesystem;
    fs::path start = fs::current_path();
    // The process ID keeps runs going on at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("tenpin-folder-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::FILE* file = std::fopen((folder / "plain").c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fclose(file);

    // enterFolder returns the system's error text, or an empty string once the folder is entered.
    // An empty name is an error and does not mean the current folder.
    EXPECT_EQ(enterFolder((folder / "missing").string()), "No such file or directory");
    EXPECT_EQ(enterFolder((folder / "plain").string()), "Not a directory");
    EXPECT_EQ(enterFolder(""), "No such file or directory");
    EXPECT_EQ(fs::current_path(), start);
    EXPECT_EQ(enterFolder(folder.string()), "");
    // The temporary folder may itself be reached through a link, so the comparison is with its
    // resolved path.
    EXPECT_EQ(fs::current_path(), fs::canonical(folder));
    fs::current_path(start);
    fs::remove_all(folder);
}

struct TermCase {
    const char* term;  // nullptr: TERM unset
    bool refused;
};
const TermCase TERMS[] = {
    {"dumb", true},   {"xterm", false},
    {"linux", false}, {"screen", false},
    {"vt100", false}, {"", true},
    {nullptr, true},  {"no-such-terminal", false},  // left for the terminal to report as unknown
};

TEST(CommandLineTest, RefusesATerminalThatCannotMoveTheCursor) {
    const char* saved = std::getenv("TERM");
    // The value is copied because setenv and unsetenv may invalidate the pointer from getenv;
    // afterwards saved only tells whether TERM was set.
    std::string savedTerm = saved ? saved : "";
    for (const TermCase& c : TERMS) {
        if (c.term)
            setenv("TERM", c.term, 1);
        else
            unsetenv("TERM");
        std::string refusal = fullScreenRefusal();
        EXPECT_EQ(!refusal.empty(), c.refused) << (c.term ? c.term : "(unset)") << ": " << refusal;
    }
    unsetenv("TERM");
    EXPECT_NE(fullScreenRefusal().find("TERM is not set"), std::string::npos);
    setenv("TERM", "dumb", 1);
    EXPECT_EQ(fullScreenRefusal(),
              "terminal \"dumb\" cannot move the cursor; set TERM to a full-screen type");
    if (saved)
        setenv("TERM", savedTerm.c_str(), 1);
    else
        unsetenv("TERM");
}

}  // namespace
}  // namespace tenpin
