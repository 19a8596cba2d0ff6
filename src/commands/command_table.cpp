// SPDX-License-Identifier: MIT
#include "commands/command_table.hpp"

#include <sstream>

#include "commands/explain_command.hpp"
#include "commands/export_command.hpp"
#include "commands/history_command.hpp"
#include "commands/print_command.hpp"
#include "commands/publish_command.hpp"
#include "commands/schedule_command.hpp"

namespace tenpin {

namespace {

// Adding a command is one entry here.
const std::vector<CommandEntry> COMMANDS = {
    {"print", "a printed report of a league file, as text or PDF",
     "tenpin print standing|handicap FILE.LGD [-o OUT] [--paper SIZE]\n",
     "Prints the standing sheet or the games-with-handicap sheet of a league file\n"
     "as the printer would get it: to OUT (a PDF when its name ends in .pdf,\n"
     "else text), or to standard output.\n",
     printCommand},
    {"explain", "how each average and handicap is worked out", "tenpin explain FILE.LGD [NAME]\n",
     "Shows how the average and the handicap of every bowler and substitute of\n"
     "the league file were worked out, or of those whose name holds NAME (in any\n"
     "case).\n",
     explainCommand},
    {"history", "the season week by week, from DIR's league files", "tenpin history [DIR]\n",
     "Reads every league file of DIR (the current folder by default) in the files\n"
     "menu's order: each team's games won and pins and each bowler's average, week\n"
     "by week, with the trend of each average and who improved most.\n",
     historyCommand},
    {"publish", "a web site of the newest week and the season", "tenpin publish [DIR] -o SITE\n",
     "Makes a web site of the league in the folder SITE from the league files of\n"
     "DIR (the current folder by default): index.html for the newest week and\n"
     "history.html for the season. SITE is replaced whole.\n",
     publishCommand},
    {"export", "the league file as CSV files in DIR, or as JSON",
     "tenpin export FILE.LGD --csv DIR\n       tenpin export FILE.LGD --json\n",
     "Writes the league file's standings, bowlers, substitutes and high games as\n"
     "CSV files into DIR (standings.csv, bowlers.csv, subs.csv, high-games.csv), or\n"
     "the whole league record as JSON to standard output.\n",
     exportCommand},
    {"schedule", "the season's schedule of the league's teams",
     "tenpin schedule FILE.LGD --weeks N [--start YYYY-MM-DD [--every DAYS]]\n"
     "                [--position WEEK,...] [-o OUT] [--paper SIZE]\n",
     "The season's schedule of the league file's teams: every team meets every\n"
     "other as evenly as the weeks allow, on each pair of lanes as evenly as it\n"
     "can, an odd number of teams with a BYE each week. A position round (at the\n"
     "weeks given) pairs the teams by the standings of the week before, 1 v 2,\n"
     "3 v 4 ...; it is paired once the league file is the week before it. With\n"
     "--start each week is dated, --every days (7) apart. To OUT as text, CSV\n"
     "(.csv) or PDF (.pdf), or to standard output.\n",
     scheduleCommand},
};

// The column where a summary starts beside its usage line.
constexpr std::size_t SUMMARY_COLUMN = 28;
const std::string PROGRAM = "tenpin ";

}  // namespace

const std::vector<CommandEntry>& commandTable() {
    return COMMANDS;
}

const CommandEntry* commandNamed(const std::string& name) {
    for (const CommandEntry& command : COMMANDS)
        if (name == command.name) return &command;
    return nullptr;
}

int runCommand(const CommandEntry& command, const std::vector<std::string>& args, CommandIo& io) {
    int status = command.run(args, io);
    if (status != SHOW_HELP) return status;
    io.out << commandHelp(command);
    return 0;
}

std::string commandHelp(const CommandEntry& command) {
    return std::string("Usage: ") + command.usage + command.description;
}

std::string commandsOverview() {
    std::string overview;
    for (const CommandEntry& command : COMMANDS) {
        std::istringstream lines(command.usage);
        std::string line, shown;
        while (std::getline(lines, line)) {
            std::size_t start = line.find_first_not_of(' ');
            // A usage line loses "tenpin "; its continuation the same width.
            if (line.compare(start, PROGRAM.size(), PROGRAM) == 0)
                line = line.substr(start + PROGRAM.size());
            else
                line = line.substr(std::min(line.size(), PROGRAM.size()));
            if (!shown.empty()) overview += "  " + shown + "\n";
            shown = line;
        }
        if (shown.size() + 2 < SUMMARY_COLUMN)
            overview += "  " + shown + std::string(SUMMARY_COLUMN - 2 - shown.size(), ' ');
        else
            overview += "  " + shown + "\n" + std::string(SUMMARY_COLUMN, ' ');
        overview += std::string(command.summary) + "\n";
    }
    return overview;
}

}  // namespace tenpin
