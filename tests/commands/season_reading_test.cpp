// SPDX-License-Identifier: MIT
// A folder read as a season: weeks in the order they were bowled whatever
// the files' times, one file a week, the season's own league, the people who
// stay themselves, and what was left out said on standard error.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "commands/command_fixture.hpp"
#include "commands/export_command.hpp"
#include "commands/history_command.hpp"
#include "commands/publish_command.hpp"
#include "commands/season_reading.hpp"
#include "league/league_file.hpp"
#include "output/output_fixtures.hpp"

namespace tenpin {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;

// The demo weeks in the order they were bowled, which is not the order of their names: sorted by
// name, START would come last. Tables of four times, such as hoursAgo below, follow this order by
// index.
const char* const DEMO[] = {"START", "JAN05", "JAN12", "JAN19"};

// Builds a season folder in the test's own directory and reads it back. week() and demo() write
// the files with chosen times, and read() gives the season while leaving its notes in err for the
// test to compare.
class SeasonReading : public test::CommandTest {
   protected:
    // Writes the demo week `week` as `name`, changed by `edit`, with the time `hoursAgo`.
    void week(const std::string& week, const std::string& name, int hoursAgo,
              const std::function<void(League&)>& edit = nullptr) {
        // Without an edit the demo file's bytes go out untouched; only an edited week passes
        // through parseLeagueFile and formatLeagueFile.
        std::string bytes = fileBytes(std::string(TENPIN_SOURCE_DIR) + "/examples/demo/" + week + ".LGD");
        if (edit) {
            League league;
            // A fatal assertion in a helper returns from the helper only. After a parse failure
            // nothing is written under this name, and the calling test still runs on, already
            // marked as failed.
            ASSERT_EQ(parseLeagueFile(bytes, league), 0);
            edit(league);
            bytes = formatLeagueFile(league);
        }
        put(name, bytes);
        // Set after put(), because writing the file stamps it with the present time. A larger
        // hoursAgo means an older file.
        fs::last_write_time(dir / name, fs::file_time_type::clock::now() - std::chrono::hours(hoursAgo));
    }
    void demo() {
        // The step comes off before each use, so START is 376 hours old, then 352, 328 and 304 for
        // JAN19. A file a test adds with hoursAgo 1 is therefore later than all four.
        int hours = 400;
        for (const char* w : DEMO) week(w, std::string(w) + ".LGD", hours -= 24);
    }
    Season read() {
        Season season;
        // Both streams are emptied first, so what a test finds in err afterwards comes from this
        // reading alone.
        out.str("");
        err.str("");
        EXPECT_TRUE(readSeasonFolder(io, dir.string(), season)) << err.str();
        return season;
    }
    std::vector<std::string> files(const Season& season) {
        std::vector<std::string> names;
        for (const SeasonWeek& w : season.weeks) names.push_back(w.fileName);
        return names;
    }
    // The file as the notes spell it when the folder is given by its full path.
    std::string path(const std::string& name) { return (dir / name).string(); }
};

using Names = std::vector<std::string>;

TEST_F(SeasonReading, WeeksComeInTheOrderBowledWhateverTheFilesTimes) {
    struct Case {
        const char* what;
        std::vector<int> hoursAgo;  // START, JAN05, JAN12, JAN19
    };
    // Sorting by name fails on all three cases, and sorting by time fails on at least the last
    // two: in the second START is the newest file, in the third JAN05 is.
    const Case cases[] = {
        {"made by cp: one time for all, START last by name", {5, 5, 5, 5}},
        {"times the other way round", {1, 2, 3, 4}},
        {"an older week saved again after a correction", {40, 1, 20, 10}},
    };
    for (const Case& c : cases) {
        // Each case writes over the same four files, so no file of an earlier case is left to
        // disturb the next.
        for (int i = 0; i < 4; ++i) week(DEMO[i], std::string(DEMO[i]) + ".LGD", c.hoursAgo[size_t(i)]);
        // week() asks the clock anew for each file, so equal hours still give slightly different
        // times. Only the first case has equal leading entries, and there START's time is copied
        // to every file to make them truly the same.
        if (c.hoursAgo[0] == c.hoursAgo[1])
            for (const char* w : DEMO) fs::last_write_time(dir / (std::string(w) + ".LGD"), fs::last_write_time(dir / "START.LGD"));
        Season season = read();
        EXPECT_EQ(files(season), (Names{"START.LGD", "JAN05.LGD", "JAN12.LGD", "JAN19.LGD"})) << c.what;
        // Odd file times alone are nothing to report: a note appears only when something is left
        // out or missing.
        EXPECT_EQ(err.str(), "") << c.what;
    }
}

TEST_F(SeasonReading, TwoFilesOfOneWeekAreOneWeekTheLaterCounting) {
    demo();
    // One hour old against JAN19.LGD's 304, so this copy counts. It takes JAN19's place in the
    // order, although its name says nothing of the week.
    week("JAN19", "RESCUE.LGD", 1);
    Season season = read();
    EXPECT_EQ(files(season), (Names{"START.LGD", "JAN05.LGD", "JAN12.LGD", "RESCUE.LGD"}));
    EXPECT_EQ(err.str(), "tenpin: " + path("JAN19.LGD") + " and " + path("RESCUE.LGD") +
                             " hold the same week; using " + path("RESCUE.LGD") + ", saved later\n");

    // The week's sheets, beside the file left out, go with the week.
    put("JAN19.sheets.json", fileBytes(std::string(TENPIN_SOURCE_DIR) + "/examples/demo/JAN19.sheets.json"));
    season = read();
    // The week now comes from RESCUE.LGD while its sheets are named after JAN19, so looking only
    // beside the file that counts would miss them. The assertion must come before the next line,
    // which dereferences the sheets.
    ASSERT_TRUE(season.weeks.back().sheets);
    EXPECT_EQ(season.weeks.back().sheets->dateBowled, "JAN 19 2027");

    // The week saved again after the rescue file: the week's own file counts.
    week("JAN19", "JAN19.LGD", 0);
    season = read();
    EXPECT_EQ(files(season).back(), "JAN19.LGD");
    EXPECT_EQ(err.str(), "tenpin: " + path("RESCUE.LGD") + " and " + path("JAN19.LGD") +
                             " hold the same week; using " + path("JAN19.LGD") + ", saved later\n");
}

TEST_F(SeasonReading, ARescueFileTakenMidWeekIsNoWeek) {
    demo();
    // JAN19's sheets posted for two bowlers, the week not ended: the teams'
    // games are still JAN12's.
    week("JAN12", "RESCUE.LGD", 1, [](League& l) {
        // The date alone would make this look like JAN19's week. Two bowlers gain three games and
        // 480 pins each, 160 a game, while no team's figures change, and that disagreement marks
        // the file as taken mid-week.
        l.dateBowled = "JAN 19 2027";
        // Bowler rows count from 1, teams from 0: this is the first two rows of the first team.
        for (int p = 1; p <= 2; ++p) {
            l.teams[0].bowlers[p].gamesBowled += 3;
            l.teams[0].bowlers[p].totalPins += 480;
        }
    });
    Season season = read();
    // The rescue file is the newest in the folder and carries JAN19's date, yet it must not
    // displace JAN19.LGD as a later copy of the same week would.
    EXPECT_EQ(files(season), (Names{"START.LGD", "JAN05.LGD", "JAN12.LGD", "JAN19.LGD"}));
    EXPECT_EQ(err.str(), "tenpin: " + path("RESCUE.LGD") +
                             ": holds sheets posted before the week of JAN 19 2027 was ended, not a week; "
                             "left out\n");
}

TEST_F(SeasonReading, AMissingWeekIsSaidAndShownOnTheHistoryPage) {
    demo();
    fs::remove(dir / "JAN12.LGD");
    Season season = read();
    EXPECT_EQ(files(season), (Names{"START.LGD", "JAN05.LGD", "JAN19.LGD"}));
    // The gap is kept on the week that follows it, here JAN19 at index 2. Six games at three a
    // week are two weeks' bowling, and JAN19 accounts for one of them, so one is missing.
    EXPECT_EQ(season.weeks[2].weeksMissingBefore, 1);
    const std::string note = "tenpin: a week is missing between " + path("JAN05.LGD") + " and " +
                             path("JAN19.LGD") + ": the teams bowled 6 games between them\n";
    EXPECT_EQ(err.str(), note);

    ASSERT_EQ(historyCommand({dir.string()}, io), 0);
    EXPECT_NE(out.str().find("JAN05    JAN05.LGD     JAN 5 2027\n(a week missing here: no file holds it)\n"
                             "JAN19    JAN19.LGD"),
              std::string::npos)
        << out.str();
    // err was not emptied after read(), and the command reads the folder again, so the same note
    // stands there twice. Below, err is emptied before publishing and the note is expected once.
    EXPECT_EQ(err.str(), note + note);

    fs::path site = dir / "site";
    err.str("");
    ASSERT_EQ(publishCommand({dir.string(), "-o", site.string()}, io), 0) << err.str();
    EXPECT_NE(fileBytes((site / "history.html").string()).find("A week missing here: no file holds it"),
              std::string::npos);
    EXPECT_EQ(err.str(), note);
}

TEST_F(SeasonReading, TheCurrentFoldersFilesAreNamedAsTheyAre) {
    // A command given no folder reads the current one: its notes name the
    // files as the secretary knows them, without a "./" before each.
    demo();
    week("JAN19", "RESCUE.LGD", 1);
    fs::remove(dir / "JAN05.LGD");
    // The current directory belongs to the whole process. It is put back before any assertion can
    // leave the test, or later tests would run from this folder.
    const fs::path was = fs::current_path();
    fs::current_path(dir);
    Season season;
    // Called directly because read() passes the full path of the folder, which would put that path
    // before each name.
    const bool read = readSeasonFolder(io, ".", season);
    fs::current_path(was);
    ASSERT_TRUE(read) << err.str();
    EXPECT_EQ(files(season), (Names{"START.LGD", "JAN12.LGD", "RESCUE.LGD"}));
    EXPECT_EQ(err.str(),
              "tenpin: JAN19.LGD and RESCUE.LGD hold the same week; using RESCUE.LGD, saved later\n"
              "tenpin: a week is missing between START.LGD and JAN12.LGD: the teams bowled 6 games between them\n");
}

TEST_F(SeasonReading, AnotherLeaguesFileNeverTakesTheSeasonsPlace) {
    demo();
    // Newest by time and furthest on by games, but of another league.
    put("FEB02.LGD", fileBytes(test::goldenPath("standing_sheet_league.LGD")));
    Season season = read();
    EXPECT_EQ(files(season), (Names{"START.LGD", "JAN05.LGD", "JAN12.LGD", "JAN19.LGD"}));
    EXPECT_EQ(season.weeks.back().league.leagueName, "THURSDAY NIGHT MIXED");
    // Checked in two pieces, around the other league's name, so the test does not depend on what
    // that league is called.
    EXPECT_NE(err.str().find("tenpin: " + path("FEB02.LGD") + ": another league ("), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("), left out\n"), std::string::npos) << err.str();
}

// The averages of the people of one row, week by week, in history's table.
std::string averagesOf(const Season& season, const std::string& name) {
    // Each person of that name gives one bracket with an entry per week: the average cut to a
    // whole number, or "-" where there is none. Two people give two brackets, and a name nobody
    // bears gives an empty string.
    std::string out;
    for (const BowlerSeason& b : season.bowlers)
        if (b.name == name) {
            out += "[";
            for (const auto& a : b.average) out += a ? std::to_string(int(*a)) + " " : "- ";
            out += "]";
        }
    return out;
}

TEST_F(SeasonReading, TwoBowlersOfOneNameAreTwoPeople) {
    // STRIKERS' MAX WEBER renamed ROSA DIAZ in every week: two ROSA DIAZes.
    int hours = 400;
    for (const char* w : DEMO)
        week(w, std::string(w) + ".LGD", hours -= 24, [](League& l) { l.teams[1].bowlers[1].name = "ROSA DIAZ"; });
    Season season = read();
    // Two brackets show that a shared name did not join them: the first is the ALLEYCATS bowler,
    // the second the STRIKERS one. Matching people by name alone would mix the figures of both.
    EXPECT_EQ(averagesOf(season, "ROSA DIAZ"), "[- 170 156 167 ][- 204 192 194 ]");
    // Team 1, row 1 is the renamed STRIKERS bowler; the latest average is the one of JAN19, 194.
    EXPECT_EQ(personAt(season, 1, 1)->team, 1);
    EXPECT_EQ(*personAt(season, 1, 1)->latest(), 194);

    ASSERT_EQ(historyCommand({dir.string()}, io), 0);
    EXPECT_NE(out.str().find("ALLEYCATS\n  ROSA DIAZ                      170   156   167\n"), std::string::npos);
    EXPECT_NE(out.str().find("STRIKERS\n  ROSA DIAZ                      204   192   194\n"), std::string::npos)
        << out.str();

    // The site's rosters: each its own trend.
    fs::path site = dir / "site";
    ASSERT_EQ(publishCommand({dir.string(), "-o", site.string()}, io), 0) << err.str();
    std::string index = fileBytes((site / "index.html").string());
    // The trend runs from the first average there is, JAN05's, to the last; START has none and is
    // passed over.
    EXPECT_NE(index.find("Average over the season: 170 to 167"), std::string::npos);
    EXPECT_NE(index.find("Average over the season: 204 to 194"), std::string::npos);
}

TEST_F(SeasonReading, ARenameWhoseFiguresGoOnIsTheSamePerson) {
    struct Case {
        const char* what;
        std::function<void(League&)> jan19;
        std::string expected;  // the averages of MAX WEBER's row under the names shown
    };
    // Both edits put a new name in the same row, and the figures decide. With games and pins
    // carried on it is one person, the whole season standing under the newest name. With 3 games
    // and 450 pins from nothing it is someone new, averaging 150, and the old row ends after
    // JAN12.
    const Case cases[] = {
        {"renamed in Edit Scores", [](League& l) { l.teams[1].bowlers[1].name = "MAX WEBER JR"; },
         "MAX WEBER: MAX WEBER JR: [- 204 192 194 ] NEW FACE: "},
        {"a new bowler in the row, figures from nothing",
         [](League& l) {
             Bowler& b = l.teams[1].bowlers[1];
             b.name = "NEW FACE";
             b.gamesBowled = 3;
             b.totalPins = 450;
         },
         "MAX WEBER: [- 204 192 - ] MAX WEBER JR: NEW FACE: [- - - 150 ] "},
    };
    for (const Case& c : cases) {
        int hours = 400;
        for (const char* w : DEMO)
            week(w, std::string(w) + ".LGD", hours -= 24, std::string(w) == "JAN19" ? c.jan19 : nullptr);
        Season season = read();
        std::string shown;
        // The space is added only after a bracket, so a name without a row leaves just its label,
        // as in "MAX WEBER JR: NEW FACE: ".
        for (const char* name : {"MAX WEBER", "MAX WEBER JR", "NEW FACE"})
            shown += name + std::string(": ") + averagesOf(season, name) + (averagesOf(season, name).empty() ? "" : " ");
        EXPECT_EQ(shown,
                  c.expected)
            << c.what;
    }
}

TEST_F(SeasonReading, ASwapBetweenTheListAndATeamFollowsThePeople) {
    // In JAN19 the sub DANA REYES (entry 1) and ROSA DIAZ (ALLEYCATS' first row) change places.
    int hours = 400;
    for (const char* w : DEMO)
        week(w, std::string(w) + ".LGD", hours -= 24, [&](League& l) {
            // The other weeks pass through unchanged, so the swap happens between JAN12 and JAN19.
            if (std::string(w) != "JAN19") return;
            Bowler& regular = l.teams[0].bowlers[1];
            Sub& sub = l.subs[1];
            // Name, games, pins and average move together, as they belong to the person; whatever
            // else the two entries hold stays with the place.
            std::swap(regular.name, sub.name);
            std::swap(regular.gamesBowled, sub.gamesBowled);
            std::swap(regular.totalPins, sub.totalPins);
            std::swap(regular.average, sub.average);
        });
    Season season = read();
    EXPECT_EQ(averagesOf(season, "ROSA DIAZ"), "[- 170 156 167 ]");
    EXPECT_EQ(averagesOf(season, "DANA REYES"), "[- 165 165 156 ]");
    // Team -1 stands for the list of subs, so each is found in the other's old place, while the
    // averages above run on without a break.
    EXPECT_EQ(personAt(season, -1, 1)->name, "ROSA DIAZ");
    EXPECT_EQ(personAt(season, 0, 1)->name, "DANA REYES");
}

// The season's JSON: what the reader sees, the weeks in bowled order, the
// people apart though they share a name, and what was left out.
TEST_F(SeasonReading, TheSeasonsJsonIsTheSeasonAsRead) {
    for (const char* w : DEMO)
        week(w, std::string(w) + ".LGD", 5, [](League& l) { l.teams[1].bowlers[1].name = "ROSA DIAZ"; });
    week("JAN19", "RESCUE.LGD", 5, [](League& l) { l.teams[1].bowlers[1].name = "ROSA DIAZ"; });
    const auto copied = fs::last_write_time(dir / "START.LGD");  // as cp leaves them: one time
    // RESCUE.LGD and JAN19.LGD then hold the same week at the same time, so the time cannot choose
    // between them. RESCUE.LGD is kept, and the note must say "saved at the same time" instead of
    // "saved later".
    for (const auto& entry : fs::directory_iterator(dir)) fs::last_write_time(entry.path(), copied);
    out.str("");
    err.str("");
    ASSERT_EQ(exportCommand({"--season", dir.string(), "--json"}, io), 0) << err.str();
    nlohmann::json doc = nlohmann::json::parse(out.str());
    EXPECT_EQ(doc["format"], "tenpin-season");
    std::vector<std::string> labels;
    for (const auto& w : doc["weeks"]) labels.push_back(w["label"]);
    EXPECT_EQ(labels, (Names{"START", "JAN05", "JAN12", "RESCUE"}));
    const std::string note = path("JAN19.LGD") + " and " + path("RESCUE.LGD") +
                             " hold the same week; using " + path("RESCUE.LGD") + ", saved at the same time";
    // The notes in the JSON are the bare text; the "tenpin: " before it and the line end belong to
    // standard error.
    EXPECT_EQ(doc["notes"], nlohmann::json::array({note}));
    EXPECT_EQ(err.str(), "tenpin: " + note + "\n");
    std::vector<std::string> rosas;
    for (const auto& person : doc["people"])
        if (person["name"] == "ROSA DIAZ") rosas.push_back(person["average"].dump() + " team " + person["team"].dump());
    // Teams are numbered from 1 here, while personAt() counts them from 0, and a week without an
    // average is null.
    EXPECT_EQ(rosas, (Names{"[null,170,156,167] team 1", "[null,204,192,194] team 2"}));
}

TEST_F(SeasonReading, TheWeeksKeptSheetsComeWithTheirWeeks) {
    demo();
    for (const char* w : {"JAN05", "JAN12"}) {
        std::string name = std::string(w) + ".sheets.json";
        put(name, fileBytes(std::string(TENPIN_SOURCE_DIR) + "/examples/demo/" + name));
    }
    // Another week's sheets under JAN19's name: named, and JAN19 read without them.
    put("JAN19.sheets.json", fileBytes(std::string(TENPIN_SOURCE_DIR) + "/examples/demo/JAN12.sheets.json"));
    Season season = read();
    EXPECT_EQ(err.str(), "tenpin: " + path("JAN19.sheets.json") +
                             ": the sheets of JAN 12 2027, not of the week the league file holds; the week is "
                             "read without it\n");
    // Checked as fatal, since the lines below index the weeks up to 3.
    ASSERT_EQ(season.weeks.size(), 4u);
    EXPECT_FALSE(season.weeks[0].sheets);
    EXPECT_FALSE(season.weeks[3].sheets);
    // Each team's games won that week, as its sheet says, is what its season total grew by.
    for (size_t w : {1u, 2u}) {
        ASSERT_TRUE(season.weeks[w].sheets);
        const WeekSheets& sheets = *season.weeks[w].sheets;
        EXPECT_TRUE(sheets.ended);
        ASSERT_EQ(sheets.sheets.size(), 8u);
        for (const PairResult& pair : sheets.pairs) {
            float first = 0, second = 0;
            // A win counts 1 and a tie half for each side, so a pair that wins one game each and
            // ties one comes to 1.5 apiece. Halves are exact in a float, which lets the sums be
            // compared with EXPECT_EQ.
            for (GameWinner g : pair.games) {
                first += g == GameWinner::firstTeam ? 1 : g == GameWinner::tie ? 0.5f : 0;
                second += g == GameWinner::secondTeam ? 1 : g == GameWinner::tie ? 0.5f : 0;
            }
            const League& now = season.weeks[w].league;
            const League& before = season.weeks[w - 1].league;
            // gamesWon runs over the whole season, so only the difference between two weeks can
            // match one week's sheet.
            EXPECT_EQ(now.teams[pair.firstTeam].gamesWon - before.teams[pair.firstTeam].gamesWon, first);
            EXPECT_EQ(now.teams[pair.secondTeam].gamesWon - before.teams[pair.secondTeam].gamesWon, second);
        }
    }
}

}  // namespace
}  // namespace tenpin
