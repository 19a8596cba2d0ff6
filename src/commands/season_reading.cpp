// SPDX-License-Identifier: MIT
#include "commands/season_reading.hpp"

#include <map>

#include "commands/command_support.hpp"
#include "core/week_sheets_file.hpp"
#include "league/files_menu.hpp"
#include "platform/cp437.hpp"
#include "platform/posix_file_system.hpp"
#include "rules/average_rules.hpp"

namespace tenpin {

namespace {

// The week's kept sheets beside the league file `name` (the system's bytes),
// when the folder has them and they are that week's.
std::optional<WeekSheets> readSheetsBeside(CommandIo& io, const std::string& prefix, const std::string& name,
                                           const std::map<std::string, int64_t>& listed, const League& league) {
    const std::string sheets = sheetsFileName(name);
    if (!listed.contains(sheets)) return std::nullopt;
    const std::string path = prefix + sheets;
    std::string bytes, why;
    PosixFileSystem files;
    if (int e = files.readPath(path, bytes)) {
        why = describeError(e);
    } else if (std::optional<WeekSheets> week = weekSheetsFromJson(bytes, why)) {
        if (week->dateBowled == league.dateBowled) return week;
        why = "the sheets of " + cp437ToUtf8(week->dateBowled) + ", not of the week the league file holds";
    }
    io.err << "tenpin: " << path << ": " << why << "; the week is read without it\n";
    return std::nullopt;
}

}  // namespace

bool readSeasonFolder(CommandIo& io, const std::string& dir, Season& season, SeasonSheets sheets) {
    PosixFileSystem files;
    std::vector<DirEntry> entries;
    if (int e = files.listDirectoryAt(dir.empty() ? "." : dir, entries)) {
        io.err << "tenpin: " << dir << ": " << describeError(e) << "\n";
        return false;
    }
    // The current folder's files go by their own names, as the files menu shows them.
    const std::string prefix = dir.empty() || dir == "." ? "" : dir.back() == '/' ? dir : dir + "/";
    std::map<std::string, int64_t> times;
    for (const DirEntry& entry : entries) times[entry.name] = entry.modifiedNanos;
    std::vector<SeasonWeek> weeks;
    weeks.reserve(entries.size());  // a week is large: moved once, not at every growth
    // Each week's file as the system names it, by the name the pages show
    // (code page 437).
    std::map<std::string, std::string> paths;
    for (const std::string& name : leagueFilesInMenuOrder(std::move(entries))) {
        // Made here and moved in: a week made in the vector would be zeroed whole first.
        SeasonWeek week;
        week.fileName = utf8ToCp437(name);
        week.systemName = name;
        week.modifiedNanos = times[name];
        if (!readNewLeagueForCommand(io, prefix + name, week.league)) continue;
        workOutAllAverages(week.league);
        if (sheets == SeasonSheets::read) week.sheets = readSheetsBeside(io, prefix, name, times, week.league);
        paths[week.fileName] = prefix + name;
        weeks.push_back(std::move(week));
    }
    if (weeks.empty()) {
        io.err << "tenpin: " << dir << ": no league file that can be read\n";
        return false;
    }
    SeasonOrder order = orderSeason(std::move(weeks), [&](const std::string& name) {
        auto path = paths.find(name);
        return path != paths.end() ? path->second : prefix + cp437ToUtf8(name);
    });
    for (const std::string& note : order.notes) io.err << "tenpin: " << note << "\n";
    season = buildSeason(std::move(order.weeks));
    season.notes = std::move(order.notes);
    return true;
}

}  // namespace tenpin
