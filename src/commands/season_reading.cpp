// SPDX-License-Identifier: MIT
#include "commands/season_reading.hpp"

#include "commands/command_support.hpp"
#include "league/files_menu.hpp"
#include "platform/cp437.hpp"
#include "platform/posix_file_system.hpp"
#include "scoring/average_rules.hpp"

namespace tenpin {

bool readSeasonFolder(CommandIo& io, const std::string& dir, Season& season) {
    PosixFileSystem files;
    std::vector<DirEntry> entries;
    if (int e = files.listDirectoryAt(dir.empty() ? "." : dir, entries)) {
        io.err << "tenpin: " << dir << ": " << describeError(e) << "\n";
        return false;
    }
    const std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    std::vector<SeasonWeek> weeks;
    std::vector<std::string> paths;  // each week's file as the system names it
    for (const std::string& name : leagueFilesInMenuOrder(std::move(entries))) {
        SeasonWeek week;
        // The file's own name is read; the pages show it in code page 437.
        week.fileName = utf8ToCp437(name);
        if (!readLeagueForCommand(io, prefix + name, week.league)) continue;
        workOutAllAverages(week.league);
        weeks.push_back(std::move(week));
        paths.push_back(prefix + name);
    }
    if (weeks.empty()) {
        io.err << "tenpin: " << dir << ": no league file that can be read\n";
        return false;
    }
    // One league a season: the newest file says which.
    const std::string league = weeks.back().league.leagueName;
    std::vector<SeasonWeek> sameLeague;
    for (size_t i = 0; i < weeks.size(); ++i) {
        if (weeks[i].league.leagueName == league) {
            sameLeague.push_back(std::move(weeks[i]));
            continue;
        }
        io.err << "tenpin: " << paths[i] << ": another league ("
               << cp437ToUtf8(weeks[i].league.leagueName) << "), left out\n";
    }
    weeks = std::move(sameLeague);
    season = buildSeason(std::move(weeks));
    return true;
}

}  // namespace tenpin
