// SPDX-License-Identifier: MIT
// tenpin schedule as the command line runs it: text, CSV and PDF of the
// season's pairings, and its answers to bad input.
#include "commands/schedule_command.hpp"

#include <gtest/gtest.h>

#include "commands/command_table.hpp"
#include <functional>
#include <map>
#include <set>

#include "commands/command_fixture.hpp"
#include "commands/command_support.hpp"
#include "league/league_file.hpp"
#include "output/schedule.hpp"
#include "rules/lane_sheet.hpp"
#include "rules/rules_fixtures.hpp"
#include "rules/week_end.hpp"

namespace tenpin::test {
namespace {

const std::string DEMO = std::string(TENPIN_SOURCE_DIR) + "/examples/demo/";

// Read in binary mode so that the line ends are kept as they are. A file that cannot be opened
// gives an empty string, not a failure at this point.
std::string demoFile(const std::string& week) {
    std::ifstream in(DEMO + week + ".LGD", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Splits CSV text into rows of fields. A quote switches quoting on or off and is dropped, and a
// comma inside quotes is kept, so 1,"A, B",x gives the three fields 1, A, B as one, and x.
std::vector<std::vector<std::string>> csvRows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline takes off the line feed only. The carriage return would otherwise stick to the
        // last field, and "round" would not compare equal.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::string field;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted) fields.push_back(field), field.clear();
            else field += c;
        }
        // No comma follows the last field, so it is added here; this also keeps a last field that
        // is empty.
        fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

class ScheduleCommand : public CommandTest {
   protected:
    // Goes through the command table by the command's name, and empties both streams first so that
    // they hold one run's text.
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return runCommand(*commandNamed("schedule"), args, io);
    }
    // The demo league with only its first `teams` teams.
    std::string leagueOf(int teams) {
        // lastTeam is the index of the last team, counted from 0, so a league of 7 sets it to 6.
        // Lowering it is enough to shorten the league; the number must not exceed the demo's 8
        // teams.
        League league;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string.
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
    // Thirteen weeks after 2027-01-05 is 91 days, which is 2027-04-06. Eight teams make four
    // matches, so the last pair of lanes is 7-8.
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
    // The ending in capitals must select CSV just as .csv does.
    ASSERT_EQ(run({file, "--weeks", "12", "--start", "2027-09-07", "--every", "14", "-o",
                   (dir / "season.CSV").string()}),
              0)
        << err.str();
    std::vector<std::vector<std::string>> rows = csvRows(get("season.CSV"));
    // One heading and twelve weeks of four rows: seven teams make three matches and one bye, so 49
    // rows.
    ASSERT_EQ(rows.size(), 1u + 12 * 4);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"week", "date", "lanes", "team", "opponent", "round"}));
    // Three matches and a bye name seven teams a week. The set drops repeats, so a size of seven
    // proves that each team comes exactly once; a team booked twice would leave six or fewer.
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
    // --position may be given more than once, as here, or once with a list, as in the second run
    // below.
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
    // Eight teams, so week 4 has all four of its matches, in the order of the lanes.
    ASSERT_EQ(fourth.size(), 4u);
    for (const auto& row : fourth) EXPECT_EQ(row[5], "position");
    EXPECT_EQ(fourth[0][2], "1-2");
    // Week 10 waits for the standings after week 9. It keeps a single row with no date, lanes or
    // teams, so that the week is not missing from the file.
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

// The message may stand anywhere on standard error, so a case need only quote the part that tells
// its fault from the others.
struct WrongCase {
    std::vector<std::string> args;
    int status;
    const char* message;
};

TEST_F(ScheduleCommand, BadInputIsRefusedAndWritesNothing) {
    std::string file = put("JAN19.LGD", demoFile("JAN19"));
    // A league that reads well but has no one to pair, so it is refused with status 1, as a matter
    // of the file and not of the words.
    std::string one = leagueOf(1);
    std::string outFile = (dir / "out.txt").string();
    // The cases sit at the edges: 0 and 521 weeks lie just outside 1 to 520, position week 11 just
    // past a season of 10, and 3,,4 holds an empty item that is refused, not skipped.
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
    // Taken after the input files are put, so the comparison at the end shows any file a refused
    // run has left.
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

// A season bowled by the schedule, its weeks' sheets kept; `lanesOf` says
// who bowled on which lane each week.
class ScheduleCheck : public ScheduleCommand {
   protected:
    // One league is carried through all the weeks. Each week lanesOf is asked first, with the
    // league as the week before left it; then the sheets are posted, the week is ended, and the
    // league file and its sheets are written. The standings are noted last, so a later week's
    // lanesOf can use them.
    void bowl(int weeks, const std::function<std::vector<int>(int week, const League&)>& lanesOf) {
        // Six teams, which must agree with the 6 that scheduled() gives makeSchedule, or the lanes
        // would not fit the league.
        League league = smallLeague(6, 2);
        put("START.LGD", formatLeagueFile(league));
        for (int w = 1; w <= weeks; ++w) {
            std::vector<int> lanes = lanesOf(w, league);
            WeekSheets sheets;
            sheets.lanes = lanes;
            for (int t : lanes) {
                TypedSheet typed;
                typed.team = t;
                // Higher teams bowl better, so that the standings are known.
                float game = float(120 + 10 * t + w);
                // Team 3 in week 2 bowls 120 + 30 + 2 = 152 in all three games of both rows. The
                // week adds the same to every team, so the gap of 10 between neighbours never
                // changes.
                typed.rows = {{{}, {game, game, game}}, {{}, {game, game, game}}};
                sheets.sheets.push_back(postTypedSheet(league, typed));
            }
            // endWeek gets the lanes in the order the sheets were posted, and its pairs go into
            // the kept sheets. It must run before the league is written, as the file stands for
            // the week after it has ended.
            sheets.pairs = endWeek(league, lanes, league.subCount).pairs;
            sheets.ended = true;
            std::string name = "W" + std::to_string(w) + ".LGD";
            std::string path = put(name, formatLeagueFile(league));
            // The sheets are named after the league file, W1.sheets.json beside W1.LGD; the tests
            // below remove or rename them by that name.
            ASSERT_TRUE(writeWeekSheetsBeside(io, path, sheets, league)) << err.str();
            standingsAfter[w] = standingsOrder(league);
        }
    }
    // Gives a week's teams in lane order, each match as two neighbours, so entries 0 and 1 meet,
    // then 2 and 3. Weeks count from 1 and the vector from 0, hence week - 1. Byes are left out,
    // as no one bowls against them.
    static std::vector<int> scheduled(int week, int weeks, std::vector<int> positions = {}) {
        std::vector<int> lanes;
        std::vector<ScheduledWeek> schedule = makeSchedule({6, weeks, positions, {}, -1});
        for (const ScheduledMatch& m : schedule[size_t(week - 1)].matches)
            if (m.kind != RoundKind::bye) lanes.insert(lanes.end(), {m.team, m.opponent});
        return lanes;
    }
    std::map<int, std::vector<int>> standingsAfter;
};

TEST_F(ScheduleCheck, WeeksBowledAsScheduledPassAndOthersAreListed) {
    // With lanes a, b, c, d the swap in week 3 gives a against d and c against b. Two matches are
    // wrong, yet it counts as one week; the weeks that agree are not listed.
    bowl(4, [](int w, const League&) {
        std::vector<int> lanes = scheduled(w, 10);
        if (w == 3) std::swap(lanes[1], lanes[3]);  // two teams swap opponents
        return lanes;
    });
    ASSERT_EQ(run({"--check", dir.string()}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    std::string text = out.str();
    EXPECT_EQ(text.find("Week 3 (W3.LGD):\n  bowled "), 0u) << text;
    EXPECT_EQ(text.find("Week 1"), std::string::npos);
    EXPECT_EQ(text.find("Week 4"), std::string::npos);
    EXPECT_NE(text.find("1 of 4 weeks checked differ"), std::string::npos) << text;
}

TEST_F(ScheduleCheck, APositionRoundIsCheckedByTheStandingsOfTheWeekBefore) {
    bowl(3, [this](int w, const League&) {
        // Week 3 takes its lanes straight from the standings after week 2, which bowl() has noted
        // by the time it asks for week 3.
        if (w < 3) return scheduled(w, 3, {3});
        return standingsAfter[2];  // 1 v 2, 3 v 4, 5 v 6
    });
    ASSERT_EQ(run({"--check", dir.string(), "--position", "3"}), 0) << err.str();
    EXPECT_EQ(out.str(), "The 3 weeks checked follow the schedule.\n");
    // Without the position round the third week is no regular round.
    ASSERT_EQ(run({"--check", dir.string()}), 0);
    // The same files checked as a plain season: week 3 is now measured against the regular round
    // and does not match it, so it is listed.
    EXPECT_NE(out.str().find("Week 3 (W3.LGD):\n"), std::string::npos) << out.str();
}

// A week's file is named by the bytes the system has for it, on standard
// error and in the list alike.
TEST_F(ScheduleCheck, AWeeksFileIsNamedByItsOwnBytes) {
    bowl(3, [](int w, const League&) {
        std::vector<int> lanes = scheduled(w, 10);
        if (w == 3) std::swap(lanes[1], lanes[3]);
        return lanes;
    });
    // W2 loses its sheets, so its name comes up on standard error; W3 keeps its swapped sheets, so
    // its name comes up in the list. Both ways of printing a name are thus tried.
    std::filesystem::remove(dir / "W2.sheets.json");
    // The literal is split because a hex escape takes in every hex digit after it: written as one,
    // the 2 would become part of the escape. The single byte E9 before a plain digit is not valid
    // UTF-8.
    std::filesystem::rename(dir / "W2.LGD", dir / "W\xe9" "2.LGD");
    std::filesystem::rename(dir / "W3.LGD", dir / "W\xe9" "3.LGD");
    // The sheets are found by the league file's name, so they must be renamed with it or week 3
    // could not be checked.
    std::filesystem::rename(dir / "W3.sheets.json", dir / "W\xe9" "3.sheets.json");
    ASSERT_EQ(run({"--check", dir.string()}), 0) << err.str();
    EXPECT_EQ(err.str(), "tenpin: W\xe9" "2.LGD: no kept sheets of the week; its pairings cannot be checked\n");
    EXPECT_EQ(out.str().find("Week 3 (W\xe9" "3.LGD):\n"), 0u) << out.str();
}

TEST_F(ScheduleCheck, AWeekWithoutKeptSheetsIsSaidAndLeftOut) {
    bowl(2, [](int w, const League&) { return scheduled(w, 10); });
    std::filesystem::remove(dir / "W2.sheets.json");
    ASSERT_EQ(run({"--check", dir.string()}), 0);
    // Two weeks were bowled, but only the one with sheets counts as checked, and the sentence
    // turns to the singular for it.
    EXPECT_EQ(out.str(), "The week checked follows the schedule.\n");
    EXPECT_NE(err.str().find("W2.LGD: no kept sheets of the week; its pairings cannot be checked"),
              std::string::npos)
        << err.str();
    // --check takes a folder and neither a league file nor an output file, and its folder may not
    // be empty text. Those are wrong words, status 2; a folder that does not exist is status 1.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"--check", dir.string(), "L.LGD"},
          std::vector<std::string>{"--check", dir.string(), "-o", "x.txt"},
          std::vector<std::string>{"--check", ""}}) {
        EXPECT_EQ(run(wrong), 2);
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(run({"--check", (dir / "nowhere").string()}), 1);
}

}  // namespace
}  // namespace tenpin::test
