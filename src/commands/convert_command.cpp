// SPDX-License-Identifier: MIT
#include "commands/convert_command.hpp"

#include <fstream>
#include <sstream>

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "commands/league_conversion.hpp"
#include "platform/cp437.hpp"
#include "platform/posix_file_system.hpp"

namespace tenpin {

namespace {

// Converts one file in the direction told by the two names' extensions. convertCommand first
// checks the command line, before a file is touched, and classes both paths with kindOf. A league
// file is then read into a League together with its raw bytes, and both go into the JSON; a JSON
// is turned into the league file's bytes in memory, which are written only when that worked.
enum class Kind { league, json, other };

// Looks only at the part after the last slash, so a dot in a folder's name does not count; without
// a slash, rfind gives npos and npos + 1 is 0, the whole path. "old.d/week.LGD" is a league,
// "old.d/week" is other.
Kind kindOf(const std::string& path) {
    std::string tail = path.substr(path.rfind('/') + 1);
    size_t dot = tail.rfind('.');
    if (dot == std::string::npos) return Kind::other;
    std::string extension = tail.substr(dot + 1);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (extension == "lgd") return Kind::league;
    if (extension == "json") return Kind::json;
    return Kind::other;
}

}  // namespace

int convertCommand(const std::vector<std::string>& args, CommandIo& io) {
    CommandWords words;
    if (std::optional<std::string> wrong = splitCommandWords("convert", {{"output", 'o', true}}, args, words))
        return usageError(io, *wrong);
    if (words.help) return SHOW_HELP;
    std::optional<std::string> out;
    // Output is the one known option, so its name needs no test; given twice, the last wins.
    for (const auto& [name, value] : words.options) out = value;
    if (words.operands.empty()) return usageError(io, "convert: which file? (convert IN -o OUT)");
    if (words.operands.size() > 1) return usageError(io, "convert: one file only: '" + words.operands[1] + "'");
    if (!out || out->empty()) return usageError(io, "convert: where to? (-o OUT)");
    const std::string& in = words.operands[0];
    const Kind from = kindOf(in), to = kindOf(*out);
    if (from == Kind::other || to == Kind::other || from == to)
        return usageError(io, "convert: from a .LGD to a .json or from a .json to a .LGD");

    std::string bytes;
    if (from == Kind::league) {
        League league;
        if (!readLeagueForCommand(io, in, league, &bytes)) return EXIT_FILE_FAILURE;
        return writeOutputFile(io, *out, leagueFileJson(league, utf8ToCp437(baseName(in)), bytes)) ? 0
                                                                                               : EXIT_FILE_FAILURE;
    }
    if (!readTextForCommand(io, in, bytes)) return EXIT_FILE_FAILURE;
    LeagueFileFromJson made = leagueFileFromJson(bytes);
    if (!made.fileBytes) {
        io.err << "tenpin: " << in << ": " << made.path << ": " << made.reason << "\n";
        return EXIT_FILE_FAILURE;
    }
    return writeLeagueFileForCommand(io, *out, *made.fileBytes) ? 0 : EXIT_FILE_FAILURE;
}

}  // namespace tenpin
