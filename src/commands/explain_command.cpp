// SPDX-License-Identifier: MIT
#include "commands/explain_command.hpp"

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "output/explanation.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

// Reads the league file, has explainAverages make the text and shows it. The words typed are taken
// as UTF-8 and the explanation works in code page 437, so the file's name and the filter are
// converted before the call and the result is converted back for display. A wrong command line
// ends the command before the file is read.
int explainCommand(const std::vector<std::string>& args, CommandIo& io) {
    CommandWords words;
    if (std::optional<std::string> wrong = splitCommandWords("explain", {}, args, words))
        return usageError(io, *wrong);
    // Tested before the operands are counted, so that help needs no file name.
    if (words.help)
        return SHOW_HELP;
    const std::vector<std::string>& operands = words.operands;
    if (operands.empty()) return usageError(io, "explain: which league file? (explain FILE.LGD [NAME])");
    if (operands.size() > 2) return usageError(io, "explain: too many names: '" + operands[2] + "'");

    League league;
    if (!readLeagueForCommand(io, operands[0], league)) return EXIT_FILE_FAILURE;
    const std::string filter = operands.size() == 2 ? utf8ToCp437(operands[1]) : "";
    std::optional<std::string> text =
        explainAverages(league, utf8ToCp437(baseName(operands[0])), filter);
    if (!text) {
        io.err << "tenpin: " << operands[0] << ": no bowler or substitute whose name holds '"
               << operands[1] << "'\n";
        return EXIT_FILE_FAILURE;
    }
    showLongText(io, cp437ToUtf8(*text));
    return 0;
}

}  // namespace tenpin
