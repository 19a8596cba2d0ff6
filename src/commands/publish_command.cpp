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
#include "output/league_facts.hpp"
#include "output/leagues_index.hpp"
#include "output/schedule.hpp"
#include "rules/standings.hpp"
#include "platform/paper.hpp"
#include "platform/output_folder.hpp"

namespace tenpin {

namespace {

// Builds a web site from one or more folders of league files, wholly in memory, and then puts it
// in place in a single step. parse() fills a PublishLine, and publishCommand calls leagueFiles for
// each folder, which appends pairs of name and bytes to one shared list. A league that fails ends
// the command before replaceFolderWhole is reached, so SITE is not touched by a half-made set of
// pages. One league has its pages at the top of the site; several have a folder each, with an
// index above them.
struct PublishLine {
    std::vector<std::string> dirs;  // the folders of league files, one a league
    std::string site;
    // The season's schedule, for schedule.html and next week's pairings.
    int weeks = 0;  // 0: no schedule
    std::vector<int> positionWeeks;
    std::optional<long> start;
    int every = 7;
    bool help = false;
};

// A whole number from 1 to `most`, all of the text.
std::optional<int> wholeNumber(const std::string& text, int most) {
    // Six digits at most keep the sum below within an int (999999 at the highest), so it cannot
    // overflow before the range is tested. Zeros in front count too: "0000012" is refused for its
    // length, while "012" gives 12.
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > most) return std::nullopt;
    return value;
}

std::optional<std::string> parse(const std::vector<std::string>& args, PublishLine& line) {
    CommandWords words;
    if (std::optional<std::string> wrong =
            splitCommandWords("publish",
                              {{"output", 'o', true},
                               {"weeks", 0, true},
                               {"position", 0, true},
                               {"start", 0, true},
                               {"every", 0, true}},
                              args, words))
        return wrong;
    line.help = words.help;
    if (line.help) return std::nullopt;
    std::optional<std::string> site;
    std::string positions;
    // PublishLine::every starts at 7, so its value cannot tell whether --every was written; this
    // flag can.
    bool everyGiven = false;
    for (const auto& [name, value] : words.options) {
        if (name == "output") {
            site = value;
        } else if (name == "weeks") {
            std::optional<int> weeks = wholeNumber(value, 520);
            if (!weeks) return "publish: --weeks needs a number of weeks from 1 to 520, not '" + value + "'";
            line.weeks = *weeks;
        } else if (name == "position") {
            // Repeated options add up instead of replacing each other: "--position 5 --position
            // 10,15" becomes "5,10,15". The list is split only after the loop, because its range
            // depends on --weeks, which may come later on the line.
            positions += (positions.empty() ? "" : ",") + value;
        } else if (name == "start") {
            line.start = parseDate(value);
            if (!line.start) return "publish: --start needs a date as YYYY-MM-DD, not '" + value + "'";
        } else {
            std::optional<int> days = wholeNumber(value, 366);
            if (!days) return "publish: --every needs a number of days from 1 to 366, not '" + value + "'";
            line.every = *days;
            everyGiven = true;
        }
    }
    // A week count of 0 can only mean that --weeks was not given, since wholeNumber refuses 0.
    if ((!positions.empty() || line.start || everyGiven) && line.weeks == 0)
        return "publish: --position, --start and --every are for the schedule: give --weeks N";
    if (everyGiven && !line.start) return "publish: --every needs --start";
    // Takes the list apart at its commas. For "5,10" the first turn finds the comma at 1, takes
    // "5" and goes on from 2; the second finds none, takes the rest, "10", and leaves by the
    // break. The loop's condition only keeps an empty list out. An empty part, as in "5,,10", is
    // refused by wholeNumber.
    for (size_t from = 0; !positions.empty();) {
        size_t comma = positions.find(',', from);
        std::string part = positions.substr(from, comma == std::string::npos ? comma : comma - from);
        std::optional<int> week = wholeNumber(part, line.weeks);
        if (!week)
            return "publish: --position needs weeks from 1 to " + std::to_string(line.weeks) + ", not '" +
                   part + "'";
        line.positionWeeks.push_back(*week);
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    const std::vector<std::string>& operands = words.operands;
    if (!site) return "publish: where to? (publish [DIR] -o SITE)";
    if (site->empty()) return "publish: -o needs a folder";
    line.dirs = operands.empty() ? std::vector<std::string>{"."} : operands;
    // The week count and the position rounds describe a single league's season, so they are not
    // spread over several folders.
    if (line.weeks > 0 && line.dirs.size() > 1) return "publish: --weeks is for the site of one league";
    line.site = *site;
    return std::nullopt;
}

// The pages of one league's folder, their names after `prefix`; false, with
// one line said, when the folder cannot be read or the sheet not made.
bool leagueFiles(CommandIo& io, const PublishLine& line, const std::string& dir, const std::string& prefix,
                 std::vector<std::pair<std::string, std::string>>& files, LeagueEntry* entry) {
    const std::string& site = line.site;
    Season season;
    // The front page shows the week's games and the awards page the season's: the sheets are read.
    if (!readSeasonFolder(io, dir, season)) return false;
    // back() needs at least one week, so this relies on a season read with success not being
    // empty, with its newest week last. `newest` refers into `season` and is used to the end of
    // the function.
    const League& newest = season.weeks.back().league;
    // The printable page, the newest week's league sheet, is drawn while the pages are made.
    PdfApart sheetPdf = startLeagueSheetPdf(newest, std::nullopt);
    std::string nextWeek;
    if (line.weeks > 0) {
        // Next week's position round, if it is one, pairs the newest standings.
        int bowled = weeksBowled(newest);
        ScheduleSheet schedule{&newest,
                               makeSchedule({teamCount(newest), line.weeks, line.positionWeeks,
                                             standingsOrder(newest), bowled}),
                               {}};
        // Gives each week one entry, empty when there is no start date, so that dates and weeks
        // keep the same index. With a start date and --every 7, the third week (w = 2) falls 14
        // days after the first.
        for (int w = 0; w < line.weeks; ++w)
            schedule.dates.push_back(line.start ? dateText(*line.start + long(w) * line.every) : "");
        // The section is for the week after those bowled: with 12 weeks bowled it shows week 13.
        // It has to be made before sitePages, which takes it as an argument.
        nextWeek = nextWeekSection(newest, schedule, bowled + 1);
        SitePage page = schedulePage(newest, schedule);
        files.emplace_back(prefix + page.name, std::move(page.bytes));
    }
    for (SitePage& page : sitePages(season, nextWeek)) files.emplace_back(prefix + page.name, std::move(page.bytes));
    SitePage awards = awardsPage(season, AwardThresholds{});
    files.emplace_back(prefix + awards.name, std::move(awards.bytes));
    std::string sheet, why;
    // Collects the PDF that was begun before the pages. If it failed, the whole site is given up,
    // though the pages are already in `files`: the caller returns without replacing anything.
    if (!finishApart(sheetPdf, sheet, why)) {
        io.err << "tenpin: " << site << ": the league sheet cannot be made: " << why << "\n";
        return false;
    }
    files.emplace_back(prefix + "league.pdf", std::move(sheet));
    // The single-league site passes null here, as it has no index page to feed.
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
        if (!leagueFiles(io, line, line.dirs[0], "", files, nullptr)) return EXIT_FILE_FAILURE;
    } else {
        // Several leagues: each one's pages in a folder of its own, an index of them above.
        std::vector<LeagueEntry> leagues;
        // The set is handed on from one folder to the next, so that a site folder's name can be
        // chosen with the earlier ones in view.
        std::set<std::string> taken;
        for (const std::string& dir : line.dirs) {
            std::string folder = siteFolderName(dir, taken);
            LeagueEntry entry;
            if (!leagueFiles(io, line, dir, folder + "/", files, &entry)) return EXIT_FILE_FAILURE;
            // Set only after leagueFiles, which assigns the whole entry and would wipe out a
            // folder name stored earlier.
            entry.folder = folder;
            leagues.push_back(entry);
        }
        files.emplace_back("index.html", leaguesIndex(leagues));
    }

    int e = replaceFolderWhole(line.site, files);
    // This result and NOT_A_FOLDER are tested ahead of the general case because each needs its own
    // message; any other value that is not 0 is worded by describeError.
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
