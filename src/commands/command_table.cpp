// SPDX-License-Identifier: MIT
#include "commands/command_table.hpp"

#include <sstream>

#include "commands/backup_commands.hpp"
#include "commands/convert_command.hpp"
#include "commands/awards_command.hpp"
#include "commands/explain_command.hpp"
#include "commands/export_command.hpp"
#include "commands/history_command.hpp"
#include "commands/import_command.hpp"
#include "commands/print_command.hpp"
#include "commands/publish_command.hpp"
#include "commands/rollover_command.hpp"
#include "commands/schedule_command.hpp"

namespace tenpin {

namespace {

// Adding a command is one entry here.
const std::vector<CommandEntry> COMMANDS = {
    {"print", "a printed report of a league file, as text or PDF",
     "tenpin print standing|handicap FILE.LGD [-o OUT] [--paper SIZE]\n"
     "       tenpin print league FILE.LGD -o OUT.pdf [--paper SIZE]\n",
     "Prints the standing sheet or the games-with-handicap sheet of a league file\n"
     "as the printer would get it: to OUT (a PDF when its name ends in .pdf,\n"
     "else text), or to standard output. The league sheet is the PDF a league\n"
     "hands out: standings, high games, rosters and substitutes under headings.\n",
     printCommand},
    {"explain", "how each average and handicap is worked out", "tenpin explain FILE.LGD [NAME]\n",
     "Shows how the average and the handicap of every bowler and substitute of\n"
     "the league file were worked out, or of those whose name holds NAME (in any\n"
     "case).\n",
     explainCommand},
    {"history", "the season week by week, from DIR's league files", "tenpin history [DIR]\n",
     "Reads every league file of DIR (the current folder by default) as one season,\n"
     "in the order the weeks were bowled: each team's games won and pins and each\n"
     "bowler's average, week by week, with the trend of each average and who\n"
     "improved most. What it leaves out it says on standard error.\n",
     historyCommand},
    {"publish", "a web site of the newest week and the season", "tenpin publish [DIR] -o SITE\n"
     "       tenpin publish [DIR] -o SITE --weeks N [--start DATE [--every DAYS]]\n"
     "                      [--position WEEK,...]\n"
     "       tenpin publish DIR DIR... -o SITE\n",
     "Makes a web site of the league in the folder SITE from the league files of\n"
     "DIR (the current folder by default): index.html for the newest week (its\n"
     "matches from the kept sheets), history.html for the season, awards.html and\n"
     "league.pdf, the printable league sheet. With several folders, one league\n"
     "each, SITE gets an index of the leagues and each league's pages in a folder\n"
     "named after its own. With --weeks, the season's schedule (as tenpin\n"
     "schedule makes it) is schedule.html and next week's pairings are on the\n"
     "front page. SITE is replaced whole.\n",
     publishCommand},
    {"export", "the league as CSV or JSON, or its final averages",
     "tenpin export FILE.LGD --csv DIR\n       tenpin export FILE.LGD --json\n"
     "       tenpin export FILE.LGD --averages [-o OUT]\n"
     "       tenpin export --season [DIR] --json\n",
     "Writes the league file's standings, bowlers, substitutes and high games as\n"
     "CSV files into DIR (standings.csv, bowlers.csv, subs.csv, high-games.csv), or\n"
     "the whole league record as JSON to standard output, or the association's\n"
     "final averages (name, team, sex, games, pins, average of every bowler and\n"
     "substitute) in fixed columns, or as CSV when OUT ends in .csv. With --season,\n"
     "the season of the folder DIR (the current folder by default) as JSON: its\n"
     "weeks in the order bowled, each week's values and sheets, the teams and the\n"
     "people across the weeks.\n",
     exportCommand},
    {"convert", "a league file to its JSON, or a JSON back",
     "tenpin convert IN -o OUT\n",
     "Converts a league file (.LGD) into its JSON (.json), or a JSON back into the\n"
     "league file, as the names' extensions say. A league file converted to JSON\n"
     "and back is the same file, byte for byte. A JSON that does not fit the format\n"
     "or the league's limits is refused with the field's path and why, and nothing\n"
     "is written.\n",
     convertCommand},
    {"schedule", "the season's schedule of the league's teams",
     "tenpin schedule FILE.LGD --weeks N [--start YYYY-MM-DD [--every DAYS]]\n"
     "                [--position WEEK,...] [-o OUT] [--paper SIZE]\n"
     "       tenpin schedule --check DIR [--weeks N] [--position WEEK,...]\n",
     "The season's schedule of the league file's teams: every team meets every\n"
     "other as evenly as the weeks allow, on each pair of lanes as evenly as it\n"
     "can, an odd number of teams with a BYE each week. A position round (at the\n"
     "weeks given) pairs the teams by the standings of the week before, 1 v 2,\n"
     "3 v 4 ...; it is paired once the league file is the week before it. With\n"
     "--start each week is dated, --every days (7) apart. To OUT as text, CSV\n"
     "(.csv) or PDF (.pdf), or to standard output. With --check, lists the weeks\n"
     "bowled in DIR whose pairings, read from their kept sheets, differ from the\n"
     "schedule (the same --position weeks).\n",
     scheduleCommand},
    {"rollover", "the next season's start, on this season's averages",
     "tenpin rollover LAST.LGD -o START.LGD\n",
     "Makes the next season's start file from the last week of a season: the\n"
     "same league settings, teams, bowlers and substitutes, every season total,\n"
     "games won and the high-game table cleared, and each bowler's final average\n"
     "kept as the entering average, so that the first week's handicaps come from\n"
     "last season's averages. START.LGD must not exist yet; it is written in full\n"
     "or not at all.\n",
     rolloverCommand},
    {"awards", "the season's honour scores, awards and counters",
     "tenpin awards [DIR] [-o OUT] [--honour-game N] [--honour-series N]\n"
     "              [--game-counts N,...] [--series-counts N,...]\n"
     "              [--achievements LOW-HIGH[:AVERAGE],...]\n",
     "The season's awards from the league files of DIR (the current folder by\n"
     "default): honour scores (a 300 game, an 800 series), the achievement awards\n"
     "of single games by the average before the night (one a category a season),\n"
     "the game counters (200, 225, 250) and series counters (550, 600, 700), and\n"
     "the most improved average; each line says the week, the game and the\n"
     "average it was judged by. A week without its kept sheets gives its series\n"
     "from the league file's totals and no single games. To OUT, or to standard\n"
     "output. The options change the thresholds: --achievements gives the\n"
     "categories, each the games from LOW to HIGH by a bowler of AVERAGE or\n"
     "below (any average without it), as 300-300,275-299:200,250-274:180.\n",
     awardsCommand},
    {"import", "a week posted from the bowling centre's score file",
     "tenpin import LAST.LGD SCORES.csv... -o NEW.LGD --date TEXT\n"
     "                     [--absent RULE] [--vacancy N]\n"
     "       tenpin import LAST.LGD SCORES.csv... --check [--absent RULE]\n"
     "                     [--vacancy N]\n",
     "Posts a week from the bowling centre's score file (CSV, one row per bowler\n"
     "per game: lane, team, bowler, game and score columns) onto LAST.LGD, as\n"
     "typing it into Input Scores would, and saves it as NEW.LGD. Several score\n"
     "files are one week: a later one fills in the games an earlier one lacks.\n"
     "  -o, --output NEW.LGD   the new week's league file\n"
     "      --date TEXT        the Date Bowled of the sheets (up to 15 characters)\n"
     "      --absent RULE      what an absent bowler with no substitute in the\n"
     "                         place bowls, as blind scores: average, average-N or\n"
     "                         N (without it, an absent bowler is a fault)\n"
     "      --vacancy N        blind score of each game of an empty row (120)\n"
     "      --check            print each lane's sheet as it would be posted and\n"
     "                         write nothing\n",
     importCommand},
    {"backups", "the backups of DIR's league files, newest first", "tenpin backups [DIR]\n",
     "Lists the backups that saving keeps of the league files of DIR (the current\n"
     "folder by default), in its hidden folder .tenpin-backup, newest first: the\n"
     "league file, when it was replaced, the week it holds and its size in bytes.\n",
     backupsCommand},
    {"restore", "puts a backup of a league file back", "tenpin restore NAME [--at TIME]\n",
     "Puts the newest backup of the league file NAME back, or the one made at TIME\n"
     "(as tenpin backups shows it, or its start: 2027-01-26 picks the newest of\n"
     "that day). The file it replaces is itself kept as a backup first.\n",
     restoreCommand},
};

// The column where a summary starts beside its usage line.
constexpr std::size_t SUMMARY_COLUMN = 28;
// The trailing space is part of the match, so only the whole word "tenpin" followed by a blank
// counts. Its 7 characters serve twice in commandsOverview: as the text looked for and as the
// width cut from a line.
const std::string PROGRAM = "tenpin ";

}  // namespace

// Hands out the file's own table by reference, not a copy. It is const and lives as long as the
// program, so references and pointers to its entries stay valid. The vector is filled during
// static initialization: an initializer in another source file must not call this, since the table
// may not be built yet.
const std::vector<CommandEntry>& commandTable() {
    return COMMANDS;
}

// Looks through the table from the top and returns the address of the entry itself, which the
// caller must not delete. The name must match whole and in the same case: "export" is found,
// "Export" and "exp" are not.
const CommandEntry* commandNamed(const std::string& name) {
    for (const CommandEntry& command : COMMANDS)
        if (name == command.name) return &command;
    // An unknown name is no error here; the caller has to test for null before it hands the entry
    // to runCommand, which takes a reference.
    return nullptr;
}

// Calls the entry's function and translates its result. A command that wants its help shown prints
// nothing itself: it returns SHOW_HELP, and the text is made here from the same entry.
int runCommand(const CommandEntry& command, const std::vector<std::string>& args, CommandIo& io) {
    int status = command.run(args, io);
    // Any other status is the command's exit status and passes through unchanged, such as
    // EXIT_FILE_FAILURE (1) after a file that could not be read.
    if (status != SHOW_HELP) return status;
    io.out << commandHelp(command);
    // SHOW_HELP is a marker between a command and this function, not an exit status, so it is
    // replaced by 0: asking for help succeeds.
    return 0;
}

// Joins the texts with nothing between them, so each usage in the table has to end in a newline,
// or the description would run on in the same line. "Usage: " is 7 characters wide, the same as
// the 7 blanks before a further "tenpin" line in the table, which puts the usage lines under each
// other.
std::string commandHelp(const CommandEntry& command) {
    // The first operand must be a std::string: two plain C strings cannot be added.
    return std::string("Usage: ") + command.usage + command.description;
}

// Builds the list in table order, one command at a time. Each usage line is held back in `shown`
// until the next one is read, because only the last may share its line with the summary. For
// print, the "print standing|handicap" line is written by itself and the "print league" line is
// the one left after the loop.
std::string commandsOverview() {
    std::string overview;
    for (const CommandEntry& command : COMMANDS) {
        // A new stream and an empty `shown` for each command: nothing of the one before, such as
        // its end-of-input state, carries over.
        std::istringstream lines(command.usage);
        std::string line, shown;
        // The newline that ends a usage gives no extra empty line, since getline then finds no
        // more characters.
        while (std::getline(lines, line)) {
            // 0 for the first usage line, 7 for a further "tenpin" line, more for a continuation.
            // A usage must hold no blank line: `start` would be npos and the compare below would
            // throw std::out_of_range.
            std::size_t start = line.find_first_not_of(' ');
            // A usage line loses "tenpin "; its continuation the same width.
            if (line.compare(start, PROGRAM.size(), PROGRAM) == 0)
                line = line.substr(start + PROGRAM.size());
            else
                line = line.substr(std::min(line.size(), PROGRAM.size()));
            // Writes the line before the current one. `shown` is empty in the first round, when
            // there is none yet.
            if (!shown.empty()) overview += "  " + shown + "\n";
            shown = line;
        }
        // The 2 is the indent. The test is strict so that at least one blank parts usage and
        // summary, and so that the unsigned subtraction below cannot wrap. "history [DIR]" has 13
        // characters: 15 < 28, and 13 blanks bring the summary to column 28. "rollover LAST.LGD -o
        // START.LGD" has 30, so its summary goes below, behind 28 blanks.
        if (shown.size() + 2 < SUMMARY_COLUMN)
            overview += "  " + shown + std::string(SUMMARY_COLUMN - 2 - shown.size(), ' ');
        else
            overview += "  " + shown + "\n" + std::string(SUMMARY_COLUMN, ' ');
        overview += std::string(command.summary) + "\n";
    }
    return overview;
}

}  // namespace tenpin
