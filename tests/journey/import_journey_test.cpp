// SPDX-License-Identifier: MIT
// A week typed into the program and the same week imported from a score
// file give the same league file and the same kept sheets, byte for byte:
// the absentee and vacancy rules, substitutes old and new, typed handicaps,
// and the largest league.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/largest_league.hpp"
#include "commands/import_command.hpp"
#include "league/league_file.hpp"
#include "platform/posix_file_system.hpp"
#include "support/journey.hpp"

namespace tenpin::test {
namespace {

// A row of a sheet as the secretary types it, and whether the lane system
// has it in its file (an absent bowler is not there).
struct PlanRow {
    std::string name;
    std::array<int, 3> games;
    bool inFile = true;
    bool handicapCell = false;  // the sheet offers it
    std::string handicap;       // typed there, and in the file's handicap column
    int sub = -1;               // -1 a regular; 0 a new sub; else the list's number
};

struct PlanLane {
    int team;  // from 1
    std::vector<PlanRow> rows;
};

std::filesystem::path newFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tenpin-import-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    return pattern;
}

std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The league file and the week's kept sheets saved after typing the week
// into the program over LAST.LGD.
std::string typedWeek(const League& league, const std::vector<PlanLane>& lanes,
                      std::string& problem) {
    const std::filesystem::path folder = newFolder(), home = std::filesystem::current_path();
    writeAll(folder / "LAST.LGD", formatLeagueFile(league));
    WeekAnswers week;
    week.date = "MAR 3";
    week.month = "MAR";
    week.day = "03";
    week.subListShown = subsInUse(league) > 0;
    for (const PlanLane& lane : lanes) {
        week.lanes.push_back(lane.team);
        Sheet sheet;
        for (const PlanRow& row : lane.rows)
            if (row.sub >= 0) sheet.subs.push_back({row.sub, row.sub == 0, row.name});
        for (const PlanRow& row : lane.rows) {
            SheetRow typed;
            for (int g = 0; g < 3; ++g) typed.games[g] = row.games[size_t(g)];
            typed.handicapCell = row.handicapCell;
            typed.handicap = row.handicap;
            sheet.rows.push_back(typed);
        }
        week.sheets.push_back(sheet);
    }
    std::filesystem::current_path(folder);
    PosixFileSystem files;
    problem = runScript(files, [&](Driver& d) { typeWeek(d, week); }).problem;
    std::filesystem::current_path(home);
    std::string saved = readAll(folder / "MAR03.LGD") + readAll(folder / "MAR03.sheets.json");
    std::filesystem::remove_all(folder);
    return saved;
}

// The lane system's file of the week: game by game, lane by lane.
std::string scoreFile(const League& league, const std::vector<PlanLane>& lanes) {
    std::string csv = "Lane,Team,Bowler,Game,Score,Handicap\r\n";
    for (int g = 0; g < 3; ++g)
        for (size_t l = 0; l < lanes.size(); ++l)
            for (const PlanRow& row : lanes[l].rows)
                if (row.inFile)
                    csv += std::to_string(l + 1) + ",\"" + league.teams[lanes[l].team - 1].name +
                           "\",\"" + row.name + "\"," + std::to_string(g + 1) + "," +
                           std::to_string(row.games[size_t(g)]) + "," + row.handicap + "\r\n";
    return csv;
}

// The league file and the sheets the import writes, and what it said on
// standard error.
std::string importedWeek(const League& league, const std::vector<PlanLane>& lanes,
                         const std::vector<std::string>& options, std::string& said, int& status) {
    const std::filesystem::path folder = newFolder();
    writeAll(folder / "LAST.LGD", formatLeagueFile(league));
    writeAll(folder / "scores.csv", scoreFile(league, lanes));
    std::vector<std::string> args = {(folder / "LAST.LGD").string(),
                                     (folder / "scores.csv").string(),
                                     "-o",
                                     (folder / "MAR03.LGD").string(),
                                     "--date",
                                     "MAR 3"};
    args.insert(args.end(), options.begin(), options.end());
    std::ostringstream out, err;
    CommandIo io{out, err, false, true};
    status = importCommand(args, io);
    said = err.str();
    std::string saved = readAll(folder / "MAR03.LGD") + readAll(folder / "MAR03.sheets.json");
    std::filesystem::remove_all(folder);
    return saved;
}

// Four teams of four rows; the fourth row of each is empty. ANN bowls to an
// average of 150, BEN 160, CAL has no games yet; subs SUE (140) and VIC.
League smallLeague() {
    League league;
    league.pageEject = "N";
    league.leagueName = "WEDNESDAY FOURS";
    league.dateBowled = "FEB 24";
    league.handicapFactor = 0.8;
    league.handicapBase = 200;
    league.lastTeam = 3;
    league.bowlersPerTeam = 4;
    league.keepAverageOn = 1;
    league.mixed = 1;
    league.leagueKind = 1;
    const char* names[] = {"RED PINS", "BLUE", "GREEN", "GOLD"};
    for (int t = 0; t < 4; ++t) {
        Team& team = league.teams[t];
        team.name = names[t];
        team.gamesBowled = 3;
        const std::string tag = " " + std::to_string(t + 1);
        auto bowled = [&](Bowler& b, const std::string& name, float pins) {
            b.name = name + tag;
            b.gamesBowled = 3;
            b.totalPins = pins;
            b.averageMode = 1;
        };
        bowled(team.bowlers[1], "ANN", 450);
        bowled(team.bowlers[2], "BEN", 480);
        team.bowlers[3].name = "CAL" + tag;
    }
    league.subCount = 2;
    league.subs[1].name = "SUE";
    league.subs[1].gamesBowled = 3;
    league.subs[1].totalPins = 420;
    league.subs[1].averageMode = 1;
    league.subs[2].name = "VIC";
    return league;
}

PlanRow bowls(const std::string& name, int g1, int g2, int g3, bool handicapCell = false,
              const std::string& handicap = "") {
    return {name, {g1, g2, g3}, true, handicapCell, handicap, -1};
}
PlanRow absent(const std::string& name, int each, bool handicapCell = false) {
    return {name, {each, each, each}, false, handicapCell, "", -1};
}
PlanRow sub(int number, const std::string& name, int g1, int g2, int g3, bool handicapCell = false,
            const std::string& handicap = "") {
    return {name, {g1, g2, g3}, true, handicapCell, handicap, number};
}

struct WeekCase {
    const char* what;
    std::vector<std::string> options;
    std::vector<PlanLane> lanes;
};

// BEN averages 160, ANN 150; CAL and the empty fourth rows have no average,
// so the sheet offers their handicap cells.
const WeekCase WEEKS[] = {
    {"absent bowlers by the rule, vacancies, a sub in an absent place and one in an empty row",
     {"--absent", "average-10", "--vacancy", "130"},
     {{1,
       {bowls("ANN 1", 150, 160, 170), absent("BEN 1", -150), bowls("CAL 1", 140, 130, 120, true),
        absent("", -130, true)}},
      {2,
       {absent("ANN 2", 0), bowls("BEN 2", 170, 180, 190), absent("CAL 2", -130, true),
        absent("", -130, true), sub(1, "SUE", 150, 140, 130)}},
      {3,
       {bowls("ANN 3", 155, 165, 175), bowls("BEN 3", 160, 150, 140),
        bowls("CAL 3", 100, 110, 120, true), absent("", 0, true),
        sub(0, "NEW GUY", 120, 110, 100, true)}},
      {4,
       {bowls("ANN 4", 150, 150, 150), bowls("BEN 4", 160, 160, 160),
        bowls("CAL 4", 90, 0, 95, true), absent("", -130, true)}}}},
    {"lanes in another order, a fixed blind score, typed handicaps and two new subs",
     {"--absent", "135"},
     {{4,
       {bowls("ANN 4", 150, 150, 150), absent("BEN 4", -135),
        bowls("CAL 4", 90, 100, 95, true, "40"), absent("", -120, true)}},
      {2,
       {bowls("ANN 2", 201, 0, 188), bowls("BEN 2", 170, 180, 190),
        bowls("CAL 2", 130, 120, 110, true), absent("", 0, true),
        sub(0, "ZOE", 140, 150, 160, true, "30")}},
      {1,
       {absent("ANN 1", 0), absent("BEN 1", 0), bowls("CAL 1", 140, 130, 120, true),
        absent("", -120, true), sub(2, "VIC", 110, 120, 130, true, "55"),
        sub(0, "AMOS", 99, 98, 97, true)}},
      {3,
       {bowls("ANN 3", 300, 299, 298), bowls("BEN 3", 0, 0, 0), bowls("CAL 3", 100, 110, 120, true),
        absent("", 0, true), sub(1, "SUE", 150, 150, 150)}}}},
};

TEST(ImportJourney, TypedAndImportedWeeksAreTheSameFile) {
    for (const WeekCase& c : WEEKS) {
        SCOPED_TRACE(c.what);
        const League league = smallLeague();
        std::string problem, said;
        int status = -1;
        const std::string typed = typedWeek(league, c.lanes, problem);
        ASSERT_EQ(problem, "");
        const std::string imported = importedWeek(league, c.lanes, c.options, said, status);
        ASSERT_EQ(status, 0) << said;
        ASSERT_NE(typed.find("\"tenpin-sheets\""), std::string::npos);
        EXPECT_EQ(imported, typed);
    }
}

// The largest league the program holds: 36 teams of 5 bowlers, a full sub
// list, every third team with a sub from the list in a sixth row.
TEST(ImportJourney, TheLargestLeagueIsImportedWhole) {
    const League league = bench::largestLeague();
    std::vector<PlanLane> lanes;
    uint32_t state = 2027;
    auto next = [&state](int below) {
        state = state * 1664525u + 1013904223u;
        return int((state >> 8) % uint32_t(below));
    };
    for (int l = 0; l < MAX_TEAMS; ++l) {
        // Lane pairs meet teams far apart in the list.
        const int team = (l % 2 == 0) ? l / 2 + 1 : MAX_TEAMS - l / 2;
        PlanLane lane{team, {}};
        for (int p = 1; p <= MAX_BOWLERS; ++p)
            lane.rows.push_back(bowls(league.teams[team - 1].bowlers[p].name, 100 + next(150),
                                      100 + next(150), 100 + next(201)));
        if (l % 3 == 0) {
            const int s = 1 + (l / 3) % MAX_SUBS;
            lane.rows.push_back(sub(s, league.subs[s].name, 90 + next(150), 90 + next(150), 0));
        }
        lanes.push_back(lane);
    }
    std::string problem, said;
    int status = -1;
    const std::string typed = typedWeek(league, lanes, problem);
    ASSERT_EQ(problem, "");
    const std::string imported = importedWeek(league, lanes, {}, said, status);
    ASSERT_EQ(status, 0) << said;
    EXPECT_EQ(imported, typed);
}

}  // namespace
}  // namespace tenpin::test
