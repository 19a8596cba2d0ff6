#include "commands/history_command.hpp"

#include "commands/command_support.hpp"
#include "commands/season_reading.hpp"
#include "output/history_text.hpp"

namespace tenpin {

int historyCommand(const std::vector<std::string>& args, CommandIo& io) {
    std::vector<std::string> operands;
    bool optionsEnd = false;
    for (const std::string& arg : args) {
        if (!optionsEnd && arg == "--")
            optionsEnd = true;
        else if (!optionsEnd && arg.size() > 1 && arg[0] == '-')
            return usageError(io, "history: unknown option '" + arg + "'");
        else
            operands.push_back(arg);
    }
    if (operands.size() > 1) return usageError(io, "history: one folder only: '" + operands[1] + "'");

    Season season;
    if (!readSeasonFolder(io, operands.empty() ? "." : operands[0], season)) return EXIT_FILE_FAILURE;
    showLongText(io, historyText(season, io.utf8));
    return 0;
}

}  // namespace tenpin
