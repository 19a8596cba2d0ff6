// SPDX-License-Identifier: MIT
#include "commands/command_words.hpp"

#include <gtest/gtest.h>

namespace tenpin {
namespace {

// Feeds command lines holding the word -- to splitCommandWords and checks the three things it
// fills in: the operands, the options under their long names, and whether help was asked for.
// WORDS pairs each line with what it must give, and one test runs them against the same two known
// options.
struct WordsCase {
    std::vector<std::string> args;
    std::vector<std::string> operands;
    std::vector<std::pair<std::string, std::string>> options;
    bool help;
};

// "--" ends the options: every word after it is an operand, "--" and "-h" too.
const WordsCase WORDS[] = {
    {{"standing", "JAN19.LGD", "-o", "x.txt"},
     {"standing", "JAN19.LGD"},
     {{"output", "x.txt"}},
     false},
    {{"standing", "--", "-o", "x.txt"}, {"standing", "-o", "x.txt"}, {}, false},
    {{"--", "--help", "-h", "--paper=a4"}, {"--help", "-h", "--paper=a4"}, {}, false},
    {{"-o", "x.txt", "--", "--"}, {"--"}, {{"output", "x.txt"}}, false},
    {{"--", "-"}, {"-"}, {}, false},
    {{"-h", "--", "-o"}, {"-o"}, {}, true},
};

TEST(CommandWordsTest, TwoDashesEndTheOptions) {
    // The true makes an option take a value: in -o x.txt, x.txt becomes the value of output and
    // not an operand.
    const std::vector<CommandOption> known = {{"output", 'o', true}, {"paper", 0, true}};
    for (const WordsCase& c : WORDS) {
        std::string shown;
        for (const std::string& a : c.args) shown += "[" + a + "] ";
        CommandWords words;
        EXPECT_EQ(splitCommandWords("print", known, c.args, words), std::nullopt) << shown;
        EXPECT_EQ(words.operands, c.operands) << shown;
        EXPECT_EQ(words.options, c.options) << shown;
        EXPECT_EQ(words.help, c.help) << shown;
    }
}

}  // namespace
}  // namespace tenpin
