// SPDX-License-Identifier: MIT
// tenpin schedule as the command line runs it: text, CSV and PDF of the
// season's pairings, and its answers to bad input.
#include "commands/schedule_command.hpp"

#include <gtest/gtest.h>

#include "commands/command_table.hpp"
#include <set>

#include "commands/command_fixture.hpp"
#include "league/league_file.hpp"

namespace tenpin::test {
namespace {

const std::string DEMO = std::string(TENPIN_SOURCE_DIR) + "/examples/demo/";

std::string demoFile(const std::string& week) {
    std::ifstream in(DEMO + week + ".LGD", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::string field;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted) fields.push_back(field), field.clear();
            else field += c;
        }
        fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

class ScheduleCommand : public CommandTest {
   protected:
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return runCommand(*commandNamed("schedule"), args, io);
    }
    // The demo league with only its first `teams` teams.
    std::string leagueOf(int teams) {
        League league;
        EXPECT_EQ(parseLeagueFile(demoFile("START"), league), 0);
        league.lastTeam = int16_t(teams - 1);
        return put("L" + std::to_string(teams) + ".LGD", formatLeagueFile(league));
    }
};

TEST_F(ScheduleCommand, TextNamesEveryWeekAndTeam) {
    std::string file = put("JAN19.LGD", demoFile("JAN19"));
    ASSERT_EQ(run({file, "--weeks", "14", "--start", "2027-01-05"}), 0) << err.str();
    std::string text = out.str();
    EXPECT_EQ(text.find("THURSDAY NIGHT MIXED: schedule of 8 teams over 14 weeks\n"), 0u) << text;
    EXPECT_NE(text.find("Week 14  2027-04-06\n"), std::string::npos);
    EXPECT_NE(text.find("  Lanes 7-8    "), std::string::npos);
    for (const char* team : {"PIN PALS", "GUTTER GANG", "SPLIT HAPPENS", "STRIKERS"})
        EXPECT_NE(text.find(team), std::string::npos) << team;
    EXPECT_EQ(err.str(), "");
}

// One row a match: week, date, lanes "1-2", team, opponent, round; a bye's
// opponent is BYE with no lanes. Every team once a week.
TEST_F(ScheduleCommand, CsvHasOneRowAMatchAndTheByes) {
    std::string file = leagueOf(7);
    ASSERT_EQ(run({file, "--weeks", "12", "--start", "2027-09-07", "--every", "14", "-o",
                   (dir / "season.CSV").string()}),
              0)
        << err.str();
    std::vector<std::vector<std::string>> rows = csvRows(get("season.CSV"));
    ASSERT_EQ(rows.size(), 1u + 12 * 4);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"week", "date", "lanes", "team", "opponent", "round"}));
    std::map<std::string, std::set<std::string>> teamsOfWeek;
    int byes = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        const std::vector<std::string>& row = rows[i];
        ASSERT_EQ(row.size(), 6u);
        teamsOfWeek[row[0]].insert(row[3]);
        if (row[5] == "bye") {
            ++byes;
            EXPECT_EQ(row[4], "BYE");
            EXPECT_EQ(row[2], "");
        } else {
            EXPECT_EQ(row[5], "regular");
            EXPECT_TRUE(row[2] == "1-2" || row[2] == "3-4" || row[2] == "5-6") << row[2];
            teamsOfWeek[row[0]].insert(row[4]);
        }
    }
    EXPECT_EQ(byes, 12);
    for (const auto& [week, teams] : teamsOfWeek) EXPECT_EQ(teams.size(), 7u) << "week " << week;
    EXPECT_EQ(rows[1][1], "2027-09-07");
    EXPECT_EQ(rows.back()[1], "2028-02-08");  // 11 x 14 days on
    EXPECT_EQ(out.str(), "");
}

// The league file is the week before the position round: its standings
// pair it, leader and second on lanes 1-2. A later one is not due yet.
TEST_F(ScheduleCommand, APositionRoundDueIsPairedByTheFilesStandings) {
    std::string file = put("JAN19.LGD", demoFile("JAN19"));
    ASSERT_EQ(run({file, "--weeks", "10", "--position", "4", "--position", "10", "-o",
                   (dir / "s.csv").string()}),
              0)
        << err.str();
    std::vector<std::vector<std::string>> rows = csvRows(get("s.csv"));
    std::vector<std::vector<std::string>> fourth, tenth;
    for (const auto& row : rows) {
        if (row[0] == "4") fourth.push_back(row);
        if (row[0] == "10") tenth.push_back(row);
    }
    ASSERT_EQ(fourth.size(), 4u);
    for (const auto& row : fourth) EXPECT_EQ(row[5], "position");
    EXPECT_EQ(fourth[0][2], "1-2");
    ASSERT_EQ(tenth.size(), 1u);
    EXPECT_EQ(tenth[0], (std::vector<std::string>{"10", "", "", "", "", "position"}));

    ASSERT_EQ(run({file, "--weeks", "10", "--position", "4,10"}), 0);
    EXPECT_NE(out.str().find("Week 10  position round\n  pairs 1 v 2, 3 v 4 ... by the standings after week 9\n"),
              std::string::npos)
        << out.str();
}

TEST_F(ScheduleCommand, PdfIsWritten) {
    std::string file = put("JAN19.LGD", demoFile("JAN19"));
    ASSERT_EQ(run({file, "--weeks", "30", "-o", (dir / "s.pdf").string(), "--paper", "letter"}), 0)
        << err.str();
    EXPECT_EQ(get("s.pdf").substr(0, 5), "%PDF-");
}

struct WrongCase {
    std::vector<std::string> args;
    int status;
    const char* message;
};

TEST_F(ScheduleCommand, BadInputIsRefusedAndWritesNothing) {
    std::string file = put("JAN19.LGD", demoFile("JAN19"));
    std::string one = leagueOf(1);
    std::string outFile = (dir / "out.txt").string();
    const WrongCase cases[] = {
        {{}, 2, "schedule: which league file?"},
        {{file}, 2, "schedule: how many weeks? (--weeks N)"},
        {{file, "--weeks", "0"}, 2, "schedule: --weeks needs a number of weeks from 1 to 520, not '0'"},
        {{file, "--weeks", "x"}, 2, "--weeks needs a number"},
        {{file, "--weeks", "521"}, 2, "--weeks needs a number"},
        {{file, "--weeks", "10", "--start", "2027-02-30"}, 2, "--start needs a date as YYYY-MM-DD"},
        {{file, "--weeks", "10", "--every", "7"}, 2, "schedule: --every needs --start"},
        {{file, "--weeks", "10", "--start", "2027-01-01", "--every", "0"}, 2, "--every needs a number of days"},
        {{file, "--weeks", "10", "--position", "11"}, 2, "--position needs weeks from 1 to 10, not '11'"},
        {{file, "--weeks", "10", "--position", "3,,4"}, 2, "--position needs weeks from 1 to 10, not ''"},
        {{file, "--weeks", "10", "-o", (dir / "X.lgd").string()}, 2, "is a league file's name"},
        {{file, file, "--weeks", "10"}, 2, "one league file only"},
        {{file, "--weeks", "10", "--paper", "napkin"}, 2, "unknown paper 'napkin'"},
        {{file, "--weeks", "10", "--frobnicate"}, 2, "unknown option"},
        {{(dir / "NONE.LGD").string(), "--weeks", "10", "-o", outFile}, 1, "NONE.LGD"},
        {{one, "--weeks", "10", "-o", outFile}, 1, "the league has 1 team; a schedule needs two or more"},
    };
    std::vector<std::string> before = names();
    for (const WrongCase& c : cases) {
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        EXPECT_EQ(run(c.args), c.status);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(err.str().find("tenpin: "), 0u);
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(names(), before);
}

}  // namespace
}  // namespace tenpin::test
