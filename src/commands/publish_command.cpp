// SPDX-License-Identifier: MIT
#include "commands/publish_command.hpp"

#include <optional>
#include <set>

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "commands/season_reading.hpp"
#include "output/html_pages.hpp"
#include "output/league_sheet.hpp"
#include "output/site_extras.hpp"
#include "output/leagues_index.hpp"
#include "platform/paper.hpp"
#include "platform/output_folder.hpp"

namespace tenpin {

namespace {

struct PublishLine {
    std::vector<std::string> dirs;  // the folders of league files, one a league
    std::string site;
    bool help = false;
};

std::optional<std::string> parse(const std::vector<std::string>& args, PublishLine& line) {
    CommandWords words;
    if (std::optional<std::string> wrong =
            splitCommandWords("publish", {{"output", 'o', true}}, args, words))
        return wrong;
    line.help = words.help;
    if (line.help) return std::nullopt;
    std::optional<std::string> site;
    for (const auto& option : words.options) site = option.second;
    const std::vector<std::string>& operands = words.operands;
    if (!site) return "publish: where to? (publish [DIR] -o SITE)";
    if (site->empty()) return "publish: -o needs a folder";
    line.dirs = operands.empty() ? std::vector<std::string>{"."} : operands;
    line.site = *site;
    return std::nullopt;
}

// The pages of one league's folder, their names after `prefix`; false, with
// one line said, when the folder cannot be read or the sheet not made.
bool leagueFiles(CommandIo& io, const std::string& dir, const std::string& site, const std::string& prefix,
                 std::vector<std::pair<std::string, std::string>>& files, LeagueEntry* entry) {
    Season season;
    // The front page shows the week's games and the awards page the season's: the sheets are read.
    if (!readSeasonFolder(io, dir, season)) return false;
    for (SitePage& page : sitePages(season)) files.emplace_back(prefix + page.name, std::move(page.bytes));
    SitePage awards = awardsPage(season, AwardThresholds{});
    files.emplace_back(prefix + awards.name, std::move(awards.bytes));
    // The printable page: the newest week's league sheet.
    std::string sheet, why;
    if (!leagueSheetPdf(season.weeks.back().league, systemPaper(), sheet, why)) {
        io.err << "tenpin: " << site << ": the league sheet cannot be made: " << why << "\n";
        return false;
    }
    files.emplace_back(prefix + "league.pdf", std::move(sheet));
    if (entry) *entry = leagueEntry(season);
    return true;
}

}  // namespace

int publishCommand(const std::vector<std::string>& args, CommandIo& io) {
    PublishLine line;
    if (std::optional<std::string> wrong = parse(args, line)) return usageError(io, *wrong);
    if (line.help)
        return SHOW_HELP;

    std::vector<std::pair<std::string, std::string>> files;
    if (line.dirs.size() == 1) {
        if (!leagueFiles(io, line.dirs[0], line.site, "", files, nullptr)) return EXIT_FILE_FAILURE;
    } else {
        // Several leagues: each one's pages in a folder of its own, an index of them above.
        std::vector<LeagueEntry> leagues;
        std::set<std::string> taken;
        for (const std::string& dir : line.dirs) {
            std::string folder = siteFolderName(dir, taken);
            LeagueEntry entry;
            if (!leagueFiles(io, dir, line.site, folder + "/", files, &entry)) return EXIT_FILE_FAILURE;
            entry.folder = folder;
            leagues.push_back(entry);
        }
        files.emplace_back("index.html", leaguesIndex(leagues));
    }

    int e = replaceFolderWhole(line.site, files);
    if (e == NOT_OUR_FOLDER) {
        io.err << "tenpin: " << line.site << ": a folder that tenpin publish did not make (no "
               << FOLDER_MARK << " in it); not replaced\n";
        return EXIT_FILE_FAILURE;
    }
    if (e == NOT_A_FOLDER) {
        io.err << "tenpin: " << line.site << ": not a folder (a file or a link); not replaced\n";
        return EXIT_FILE_FAILURE;
    }
    if (e) {
        io.err << "tenpin: " << line.site << ": " << describeError(e) << "\n";
        return EXIT_FILE_FAILURE;
    }
    return 0;
}

}  // namespace tenpin
