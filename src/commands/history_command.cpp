// SPDX-License-Identifier: MIT
#include "commands/history_command.hpp"

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "commands/season_reading.hpp"
#include "output/history_text.hpp"

namespace tenpin {

// Reads a folder (the current one when no operand is given) as one season and shows its text
// through showLongText; a usage error or a season that cannot be read ends the command before any
// of the history is shown.
int historyCommand(const std::vector<std::string>& args, CommandIo& io) {
    CommandWords words;
    if (std::optional<std::string> wrong = splitCommandWords("history", {}, args, words))
        return usageError(io, *wrong);
    if (words.help)
        return SHOW_HELP;
    const std::vector<std::string>& operands = words.operands;
    if (operands.size() > 1) return usageError(io, "history: one folder only: '" + operands[1] + "'");

    Season season;
    if (!readSeasonFolder(io, operands.empty() ? "." : operands[0], season, SeasonSheets::skip))
        return EXIT_FILE_FAILURE;
    showLongText(io, historyText(season, io.utf8));
    return 0;
}

}  // namespace tenpin
