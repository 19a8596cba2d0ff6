// SPDX-License-Identifier: MIT
#include "commands/publish_command.hpp"

#include <optional>

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "commands/season_reading.hpp"
#include "output/html_pages.hpp"
#include "output/league_sheet.hpp"
#include "output/site_extras.hpp"
#include "platform/paper.hpp"
#include "platform/output_folder.hpp"

namespace tenpin {

namespace {

struct PublishLine {
    std::string dir = ".";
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
    if (operands.size() > 1) return "publish: one folder of league files only: '" + operands[1] + "'";
    if (!operands.empty()) line.dir = operands[0];
    line.site = *site;
    return std::nullopt;
}

}  // namespace

int publishCommand(const std::vector<std::string>& args, CommandIo& io) {
    PublishLine line;
    if (std::optional<std::string> wrong = parse(args, line)) return usageError(io, *wrong);
    if (line.help)
        return SHOW_HELP;

    Season season;
    // The front page shows the week's games and the awards page the season's: the sheets are read.
    if (!readSeasonFolder(io, line.dir, season)) return EXIT_FILE_FAILURE;
    std::vector<std::pair<std::string, std::string>> files;
    for (SitePage& page : sitePages(season)) files.emplace_back(page.name, std::move(page.bytes));
    SitePage awards = awardsPage(season, AwardThresholds{});
    files.emplace_back(awards.name, std::move(awards.bytes));
    // The printable page: the newest week's league sheet.
    std::string sheet, why;
    if (!leagueSheetPdf(season.weeks.back().league, systemPaper(), sheet, why)) {
        io.err << "tenpin: " << line.site << ": the league sheet cannot be made: " << why << "\n";
        return EXIT_FILE_FAILURE;
    }
    files.emplace_back("league.pdf", std::move(sheet));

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
