// SPDX-License-Identifier: MIT
#include "commands/season_reading.hpp"

#include "commands/command_support.hpp"
#include "league/files_menu.hpp"
#include "platform/cp437.hpp"
#include "platform/posix_file_system.hpp"
#include "rules/average_rules.hpp"

namespace tenpin {

bool readSeasonFolder(CommandIo& io, const std::string& dir, Season& season) {
    std::optional<std::string> folder = commandPathName(dir);
    PosixFileSystem files;
    std::vector<DirEntry> entries;
    int e = folder ? files.listDirectoryAt(*folder, entries) : err::BAD_FILENAME;
    if (e) {
        io.err << "tenpin: " << dir << ": " << describeError(e) << "\n";
        return false;
    }
    const std::string prefix = dir.empty() || dir.back() == '/' ? dir : dir + "/";
    std::vector<SeasonWeek> weeks;
    for (const std::string& name : leagueFilesInMenuOrder(std::move(entries))) {
        SeasonWeek week;
        week.fileName = name;
        if (!readLeagueForCommand(io, prefix + cp437ToUtf8(name), week.league)) continue;
        workOutAllAverages(week.league);
        weeks.push_back(std::move(week));
    }
    if (weeks.empty()) {
        io.err << "tenpin: " << dir << ": no league file that can be read\n";
        return false;
    }
    // One league a season: the newest file says which.
    const std::string& league = weeks.back().league.leagueName;
    std::erase_if(weeks, [&](const SeasonWeek& w) {
        if (w.league.leagueName == league) return false;
        io.err << "tenpin: " << prefix << cp437ToUtf8(w.fileName) << ": another league ("
               << cp437ToUtf8(w.league.leagueName) << "), left out\n";
        return true;
    });
    season = buildSeason(std::move(weeks));
    return true;
}

}  // namespace tenpin
