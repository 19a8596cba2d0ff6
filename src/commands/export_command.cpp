// SPDX-License-Identifier: MIT
#include "commands/export_command.hpp"

#include <optional>

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "output/csv_tables.hpp"
#include "output/json_league.hpp"
#include "platform/cp437.hpp"
#include "platform/output_folder.hpp"
#include "rules/average_rules.hpp"

namespace tenpin {

namespace {

struct ExportLine {
    std::string file;
    std::optional<std::string> csvDir;
    bool json = false;
    bool help = false;
};

std::optional<std::string> parse(const std::vector<std::string>& args, ExportLine& line) {
    CommandWords words;
    if (std::optional<std::string> wrong = splitCommandWords(
            "export", {{"csv", 0, true}, {"json", 0, false}}, args, words))
        return wrong;
    line.help = words.help;
    if (line.help) return std::nullopt;
    for (const auto& [name, value] : words.options) {
        if (name == "json") line.json = true;
        else line.csvDir = value;
    }
    const std::vector<std::string>& operands = words.operands;
    if (operands.empty()) return "export: which league file? (export FILE.LGD --csv DIR | --json)";
    if (operands.size() > 1) return "export: one league file only: '" + operands[1] + "'";
    if (line.json == line.csvDir.has_value()) return "export: give either --csv DIR or --json";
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

    League league;
    if (!readLeagueForCommand(io, line.file, league)) return EXIT_FILE_FAILURE;
    workOutAllAverages(league);

    if (line.json) {
        io.out << leagueJson(league, utf8ToCp437(baseName(line.file)));
        io.out.flush();
        return io.out ? 0 : EXIT_FILE_FAILURE;
    }
    const std::string& dir = *line.csvDir;
    if (int e = makeFolder(dir)) {
        io.err << "tenpin: " << dir << ": " << describeError(e) << "\n";
        return EXIT_FILE_FAILURE;
    }
    const std::string prefix = dir.back() == '/' ? dir : dir + "/";
    // The four tables go in together: a full disk leaves the old ones, all four.
    std::vector<std::pair<std::string, std::string>> files;
    for (CsvFile& table : leagueCsvTables(league))
        files.emplace_back(prefix + table.name, std::move(table.bytes));
    return writeOutputFiles(io, files) ? 0 : EXIT_FILE_FAILURE;
}

}  // namespace tenpin
