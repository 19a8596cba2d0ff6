// SPDX-License-Identifier: MIT
#include "commands/rollover_command.hpp"

#include <cctype>
#include <filesystem>
#include <optional>

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "league/league_file.hpp"
#include "platform/posix_file_system.hpp"
#include "rules/next_season.hpp"

namespace tenpin {

namespace {

// Turns a league file into the next season's start file under a new name. parse() insists on one
// input file and an output name ending in .LGD; rolloverCommand then reads the league, refuses a
// name already in use, changes the league in memory and writes it out. The file it was read from
// is not written to.
struct RolloverLine {
    std::string file;
    std::string out;
    bool help = false;
};

// Compares in upper case, so "start.lgd" and "START.LGD" both pass. The cast is needed because
// toupper is undefined for negative char values, which bytes above 127 can be.
bool endsInLgd(const std::string& name) {
    if (name.size() < 4) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = char(std::toupper(static_cast<unsigned char>(c)));
    return end == ".LGD";
}

std::optional<std::string> parse(const std::vector<std::string>& args, RolloverLine& line) {
    CommandWords words;
    if (std::optional<std::string> wrong =
            splitCommandWords("rollover", {{"output", 'o', true}}, args, words))
        return wrong;
    line.help = words.help;
    if (line.help) return std::nullopt;
    bool outGiven = false;
    for (const auto& option : words.options) {
        line.out = option.second;
        outGiven = true;
    }
    const std::vector<std::string>& operands = words.operands;
    if (operands.empty()) return "rollover: which league file? (rollover LAST.LGD -o START.LGD)";
    if (operands.size() > 1) return "rollover: one league file only: '" + operands[1] + "'";
    line.file = operands[0];
    if (!outGiven) return "rollover: where to? (-o START.LGD)";
    // An empty name after -o is caught here too, being shorter than the four characters of the
    // ending.
    if (!endsInLgd(line.out))
        return "rollover: '" + line.out + "' is no league file's name; give one ending in .LGD";
    return std::nullopt;
}

}  // namespace

int rolloverCommand(const std::vector<std::string>& args, CommandIo& io) {
    RolloverLine line;
    if (std::optional<std::string> wrong = parse(args, line)) return usageError(io, *wrong);
    if (line.help) return SHOW_HELP;

    League league;
    if (!readLeagueForCommand(io, line.file, league)) return EXIT_FILE_FAILURE;
    std::error_code failure;
    // symlink_status looks at a link itself, so a link that leads nowhere also counts as existing.
    // With the error code passed in, a failed lookup does not throw but counts as not there, and
    // the write below then has to report the trouble.
    if (std::filesystem::exists(std::filesystem::symlink_status(line.out, failure))) {
        // Last season's START.LGD, or any week, is never replaced.
        io.err << "tenpin: " << line.out << ": already exists; give a new name (or move it away)\n";
        return EXIT_FILE_FAILURE;
    }
    startNextSeason(league);
    // A league file is written as Save Data writes one (an output file
    // never lands on a league file).
    PosixFileSystem files;
    // "File not found" would puzzle the user about a file that is just being made, so it is told
    // as a path that was not found.
    if (int e = files.writePathAtomic(line.out, formatLeagueFile(league))) {
        io.err << "tenpin: " << line.out << ": "
               << describeError(e == err::FILE_NOT_FOUND ? err::PATH_NOT_FOUND : e) << "\n";
        return EXIT_FILE_FAILURE;
    }
    return 0;
}

}  // namespace tenpin
