// SPDX-License-Identifier: MIT
#include "commands/export_command.hpp"

#include <cctype>
#include <optional>

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "output/averages_list.hpp"
#include "output/csv_tables.hpp"
#include "commands/league_conversion.hpp"
#include "commands/season_json.hpp"
#include "commands/season_reading.hpp"
#include "platform/cp437.hpp"
#include "platform/output_folder.hpp"
#include "rules/average_rules.hpp"

namespace tenpin {

namespace {

// Writes a league or a whole season in a form for other programs. parse turns the words into an
// ExportLine and refuses combinations that do not fit; exportCommand relies on that and tests only
// which form was chosen. A season is read from a folder and handled first. Otherwise one league is
// read, and its stored values go to JSON before the averages are worked out for the averages list
// and the CSV tables.
struct ExportLine {
    std::string file;
    std::optional<std::string> csvDir;
    bool json = false;
    bool averages = false;
    bool season = false;  // the operand is a folder, read as a season
    std::optional<std::string> out;
    bool help = false;
};

// Returns the usage error, or none when `line` is filled. After success without help, either
// `season` and `json` are set, or exactly one of `json`, `csvDir` and `averages` is, with `out`
// present only beside `averages`.
std::optional<std::string> parse(const std::vector<std::string>& args, ExportLine& line) {
    CommandWords words;
    if (std::optional<std::string> wrong = splitCommandWords(
            "export",
            {{"csv", 0, true}, {"json", 0, false}, {"averages", 0, false}, {"output", 'o', true}, {"season", 0, false}},
            args, words))
        return wrong;
    line.help = words.help;
    if (line.help) return std::nullopt;
    // Repeated options overwrite, so the last value counts. The final branch takes whatever is
    // left, which is --csv: another option added to the list above needs its own branch before it.
    for (const auto& [name, value] : words.options) {
        if (name == "json") line.json = true;
        else if (name == "averages") line.averages = true;
        else if (name == "output") line.out = value;
        else if (name == "season") line.season = true;
        else line.csvDir = value;
    }
    const std::vector<std::string>& operands = words.operands;
    if (line.season) {
        if (!line.json || line.csvDir || line.averages || line.out)
            return "export: --season goes with --json only (export --season [DIR] --json)";
        if (operands.size() > 1) return "export: one folder only: '" + operands[1] + "'";
        line.file = operands.empty() ? "." : operands[0];
        return std::nullopt;
    }
    if (operands.empty())
        return "export: which league file? (export FILE.LGD --csv DIR | --json | --averages)";
    if (operands.size() > 1) return "export: one league file only: '" + operands[1] + "'";
    // Counts the chosen forms: none gives 0, --json with --averages gives 2, and both are refused.
    if (int(line.json) + int(line.csvDir.has_value()) + int(line.averages) != 1)
        return "export: give either --csv DIR or --json (or --averages)";
    if (line.out && !line.averages) return "export: -o is for --averages";
    if (line.out && line.out->empty()) return "export: an empty output file name";
    if (line.csvDir && line.csvDir->empty()) return "export: --csv needs a folder";
    line.file = operands[0];
    return std::nullopt;
}

}  // namespace

int exportCommand(const std::vector<std::string>& args, CommandIo& io) {
    ExportLine line;
    if (std::optional<std::string> wrong = parse(args, line)) return usageError(io, *wrong);
    if (line.help)
        return SHOW_HELP;

    if (line.season) {
        Season season;
        if (!readSeasonFolder(io, line.file, season)) return EXIT_FILE_FAILURE;
        io.out << seasonJson(season, line.file);
        return finishCommand(io, 0);
    }

    League league;
    std::string bytes;
    if (!readLeagueForCommand(io, line.file, league, &bytes)) return EXIT_FILE_FAILURE;
    // The JSON holds the stored values, and what opening works out beside them.
    if (line.json) {
        io.out << leagueFileJson(league, utf8ToCp437(baseName(line.file)), bytes);
        return finishCommand(io, 0);
    }
    workOutAllAverages(league);

    if (line.averages) {
        bool csv = line.out && hasExtension(*line.out, ".csv");
        std::string text = csv ? averagesCsv(league) : averagesText(league);
        // "-" stands for standard output, as a missing -o does; it has no .csv ending, so the text
        // form goes there.
        if (!line.out || *line.out == "-") {
            io.out << text;
            return finishCommand(io, 0);
        }
        return writeOutputFile(io, *line.out, text) ? 0 : EXIT_FILE_FAILURE;
    }
    const std::string& dir = *line.csvDir;
    if (int e = makeFolder(dir)) {
        io.err << "tenpin: " << dir << ": " << describeError(e) << "\n";
        return EXIT_FILE_FAILURE;
    }
    // back() needs a folder name that is not empty, which parse has made sure of. "out" and "out/"
    // both give the prefix "out/".
    const std::string prefix = dir.back() == '/' ? dir : dir + "/";
    // The four tables go in together: a full disk leaves the old ones, all four.
    std::vector<std::pair<std::string, std::string>> files;
    // The loop variable is not const, so the bytes are moved out of the table, not copied.
    for (CsvFile& table : leagueCsvTables(league))
        files.emplace_back(prefix + table.name, std::move(table.bytes));
    return writeOutputFiles(io, files) ? 0 : EXIT_FILE_FAILURE;
}

}  // namespace tenpin
