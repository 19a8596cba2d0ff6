// SPDX-License-Identifier: MIT
// tenpin import as a command: its command line, a file that does not fit
// (every fault told, nothing written), --check, and the file it replaces.
#include "commands/import_command.hpp"

#include <filesystem>

#include "commands/command_fixture.hpp"
#include "league/league_file.hpp"

namespace tenpin::test {
namespace {

// Runs importCommand on copies of the demo league and the example score file, and checks the
// status, the messages and the files written. SetUp copies both into the fixture's folder and
// keeps their paths in last and scores; next is the path of the new week, where nothing exists
// until a run writes it. run empties both streams, so a check sees the latest command alone. Tests
// that need other input write it with put, which returns the path to pass on.
const std::string DEMO = std::string(TENPIN_SOURCE_DIR) + "/examples/demo/JAN19.LGD";
const std::string EXAMPLE = std::string(TENPIN_SOURCE_DIR) + "/examples/lane-scores.csv";

class ImportCommand : public CommandTest {
   protected:
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return importCommand(args, io);
    }
    // copy_file fails when its target exists, so each test needs a folder without JAN19.LGD and
    // lanes.csv. The base class is set up before the copies go in.
    void SetUp() override {
        CommandTest::SetUp();
        std::filesystem::copy_file(DEMO, dir / "JAN19.LGD");
        std::filesystem::copy_file(EXAMPLE, dir / "lanes.csv");
        last = (dir / "JAN19.LGD").string();
        scores = (dir / "lanes.csv").string();
        next = (dir / "JAN26.LGD").string();
    }
    std::string last, scores, next;
};

// error is the message without the leading "tenpin: " and the closing hint, which the test adds to
// each.
struct UsageCase {
    std::vector<std::string> args;
    std::string error;
};

TEST_F(ImportCommand, AWrongCommandLineIsAUsageError) {
    const std::string date = "JAN 26 2027";
    // A line with several things wrong gets one message: the --bogus row also lacks -o and --date,
    // yet only the unknown option is told. The long date has 20 characters against the 15 allowed,
    // where JAN 26 2027 has 11. The 301 row shows that --check does not spare the other options
    // from being checked.
    const UsageCase cases[] = {
        {{}, "import: which league file? (import LAST.LGD SCORES.csv -o NEW.LGD --date TEXT)"},
        {{"A.LGD"}, "import: which score file? (import LAST.LGD SCORES.csv ...)"},
        {{"A.LGD", "s.csv", "--date", date},
         "import: where to? (-o NEW.LGD, or --check to look only)"},
        {{"A.LGD", "s.csv", "-o", "B.txt", "--date", date},
         "import: 'B.txt' is no league file's name (NAME.LGD)"},
        {{"A.LGD", "s.csv", "-o", "B.LGD"},
         "import: the date bowled? (--date TEXT, as on the sheets)"},
        {{"A.LGD", "s.csv", "-o", "B.LGD", "--date", "SATURDAY JAN 26 2027"},
         "import: --date 'SATURDAY JAN 26 2027' is longer than the 15 characters of the Date "
         "Bowled "
         "field"},
        {{"A.LGD", "s.csv", "-o", "B.LGD", "--date", date, "--absent", "avg"},
         "import: --absent 'avg' is not a rule (average, average-N or N, N from 0 to 300)"},
        {{"A.LGD", "s.csv", "-o", "B.LGD", "--date", date, "--vacancy", "average"},
         "import: --vacancy 'average' is not a score from 0 to 300"},
        {{"A.LGD", "s.csv", "--check", "--vacancy", "301"},
         "import: --vacancy '301' is not a score from 0 to 300"},
        {{"A.LGD", "s.csv", "--bogus"}, "import: unknown option '--bogus'"},
    };
    for (const UsageCase& c : cases) {
        SCOPED_TRACE(c.error);
        EXPECT_EQ(run(c.args), 2);
        EXPECT_EQ(err.str(),
                  "tenpin: " + c.error + "\nTry 'tenpin --help' for more information.\n");
    }
}

TEST_F(ImportCommand, TheExampleWeekIsPostedAndAReplacedWeekKeptInTheBackups) {
    ASSERT_EQ(run({last, scores, "-o", next, "--date", "JAN 26 2027", "--absent", "average-10"}), 0)
        << err.str();
    EXPECT_EQ(err.str(), "");
    const std::string first = get("JAN26.LGD");
    // The sheets are written beside the league file, under its name with .sheets.json in place of
    // .LGD.
    EXPECT_NE(get("JAN26.sheets.json").find("\"tenpin-sheets\""), std::string::npos);
    // The first line of a league file ends at the first CR, and its last field here is the text
    // given with --date.
    EXPECT_EQ(first.substr(0, first.find('\r')),
              ",THURSDAY NIGHT MIXED,MARGE COOPER,PHIL BRANDT,RIVER CITY USBC,JAN 26 2027");

    // The same output again, with another date and another absent rule, so that the new bytes
    // differ from the first week's and the backup can be told from the file that replaced it.
    ASSERT_EQ(run({last, scores, "-o", next, "--date", "JAN 27 2027", "--absent", "average"}), 0);
    EXPECT_NE(get("JAN26.LGD"), first);
    std::vector<std::string> backups;
    for (const auto& entry : std::filesystem::directory_iterator(dir / ".tenpin-backup"))
        backups.push_back(entry.path().filename().string());
    // One entry, and it is the league file's: JAN26.sheets.json is not kept in the backups.
    ASSERT_EQ(backups.size(), 1u);
    // The backup's name is the file's own with a dot and more after it; only that beginning is
    // checked.
    EXPECT_EQ(backups[0].rfind("JAN26.LGD.", 0), 0u);
    EXPECT_EQ(get(".tenpin-backup/" + backups[0]), first);
}

TEST_F(ImportCommand, ScoresInSeveralFilesAreOneWeek) {
    // The week imported from one file is the yardstick for the split one, so both runs must have
    // the same date and absent rule.
    ASSERT_EQ(run({last, scores, "-o", next, "--date", "JAN 26 2027", "--absent", "average-10"}),
              0);
    const std::string whole = get("JAN26.LGD");
    // The lane system's file of games 1 and 2, then one of games 2 and 3.
    std::istringstream lines(get("lanes.csv"));
    std::string line, header, early, late;
    std::getline(lines, header);
    while (std::getline(lines, line)) {
        // The second comma followed by a quote stands before the bowler, so of 1,"Alleycats","Pat
        // Green",1,301,,0,0 the part kept is "Pat Green",1,301,,0,0. The character after the next
        // quote and comma is then the game, here 1. This needs quoted teams and bowlers and a game
        // number of one digit.
        const std::string game = line.substr(line.find(",\"", line.find(",\"") + 1) + 1);
        const char g = game[game.find("\",") + 2];
        // Game 2 passes both tests and lands in both files, so the import also meets scores given
        // twice with the same value.
        if (g != '3') early += line + "\n";
        if (g != '1') late += line + "\n";
    }
    const std::string a = put("early.csv", header + "\n" + early);
    const std::string b = put("late.csv", header + "\n" + late);
    const std::string split = (dir / "SPLIT.LGD").string();
    ASSERT_EQ(run({last, a, b, "-o", split, "--date", "JAN 26 2027", "--absent", "average-10"}), 0)
        << err.str();
    // Equal bytes mean that nothing in the league file tells how many score files it came from.
    EXPECT_EQ(get("SPLIT.LGD"), whole);
}

TEST_F(ImportCommand, CheckPrintsTheSheetsAndWritesNothing) {
    const std::vector<std::string> before = names();
    // With --check neither -o nor --date is needed.
    ASSERT_EQ(run({last, scores, "--check", "--absent", "average-10"}), 0) << err.str();
    EXPECT_EQ(names(), before);
    const std::string sheets = out.str();
    EXPECT_EQ(sheets.substr(0, sheets.find('\n')),
              "Lane 1: ALLEYCATS, against GUTTER GANG on lane 2");
    // SUE BLAKE shows zeros because the sub's games count instead. FAY QUINN's average of 134 less
    // 10 gives 124 a game; the minus marks a blind score, yet the total adds it as pins, 3 times
    // 124 being 372. The team's games with handicap add up as 792 + 790 + 826 = 2408.
    for (const char* line :
         {"  SUE BLAKE                    0     0     0     0      0  absent, MIKE OLSEN in the "
          "place\n",
          "  FAY QUINN                   77  -124  -124  -124    372  absent: blind, the average "
          "less 10\n",
          "  PAT GREEN                    0   140   151   162    453  new substitute, number 3\n",
          "  With handicap                    792   790   826   2408\n  Games won: 0\n"})
        EXPECT_NE(sheets.find(line), std::string::npos) << line;
}

TEST_F(ImportCommand, AFileThatDoesNotFitIsToldWholeAndNothingIsWritten) {
    std::string csv = get("lanes.csv");
    // A team the league lacks, a score over 300, and a bowler in two teams.
    csv += "9,\"Bowl Moles\",\"Ann Other\",1,150,,0,0\r\n";
    csv += "1,\"Alleycats\",\"Pat Green\",1,301,,0,0\r\n";
    const std::string bad = put("bad.csv", csv);
    const std::vector<std::string> before = names();
    // No --absent is given, which adds the fault about FAY QUINN to those of the two rows.
    EXPECT_EQ(run({last, bad, "-o", next, "--date", "JAN 26"}), 1);
    EXPECT_EQ(names(), before);
    EXPECT_EQ(err.str(), "tenpin: " + bad +
                             ":95: lane '9' is not a lane of the league (1 to 8)\n"
                             "tenpin: " +
                             bad +
                             ":95: team 'Bowl Moles' is not in the league\n"
                             "tenpin: " +
                             bad +
                             ":96: score '301' is not a whole number from 0 to 300\n"
                             "tenpin: " +
                             bad +
                             ":96: Pat Green bowls for ALLEYCATS and, on line 13, for STRIKERS\n"
                             "tenpin: " +
                             bad +
                             ": absent with no substitute in their place: FAY QUINN (SPLIT "
                             "HAPPENS) (--absent says what they bowl)\n");
}

TEST_F(ImportCommand, QuestionsNobodyCanAnswerAreDecidedAsTheOtherCommandsDoAndSaid) {
    // A mixed league in its keep period: AL's sex and average are not known,
    // and the new sub's average would be asked too.
    League league;
    league.leagueName = "KEEPERS";
    // lastTeam is the index of the last team, so 1 means two teams.
    league.lastTeam = 1;
    league.bowlersPerTeam = 1;
    league.leagueKind = 1;
    league.handicapBase = 200;
    league.handicapFactor = 0.9;
    league.keepAverageOn = 2;
    league.keepAverageGames = 9;
    league.mixed = 2;
    league.teams[0].name = "ONE";
    league.teams[0].bowlers[1].name = "AL";
    league.teams[1].name = "TWO";
    league.teams[1].bowlers[1].name = "BO";
    league.teams[1].bowlers[1].sex = 2;
    // BO has both a sex and an averageMode while AL has neither, which is why the messages about
    // the league count 1 bowler each.
    league.teams[1].bowlers[1].averageMode = 1;
    const std::string file = put("KEEP.LGD", formatLeagueFile(league));
    const std::string csv = put("keep.csv",
                                "lane,team,bowler,game,score\n1,ONE,AL,1,150\n2,TWO,BO,1,160\n"
                                "2,TWO,CY,1,140\n");
    // The open questions and the missing games are notes, not faults: the status stays 0.
    ASSERT_EQ(run({file, csv, "-o", (dir / "NEXT.LGD").string(), "--date", "MAY 1"}), 0)
        << err.str();
    // Notes on what the league file leaves open name that file and come first; those on the new
    // sub and the missing games name the score file.
    EXPECT_EQ(err.str(), "tenpin: " + file +
                             ": 1 bowler or substitute had no calculate-or-keep choice yet; "
                             "their averages are calculated\n"
                             "tenpin: " +
                             file +
                             ": 1 bowler's sex is not known yet; the high games take them as "
                             "men's and women's, and the program asks when the file is opened\n"
                             "tenpin: " +
                             csv +
                             ": 1 new substitute has no calculate-or-keep choice; the average is "
                             "calculated from the games\n"
                             "tenpin: " +
                             csv +
                             ": AL (ONE) has no score for games 2 and 3 in the file: posted as 0, "
                             "no game\n"
                             "tenpin: " +
                             csv +
                             ": BO (TWO) has no score for games 2 and 3 in the file: posted as 0, "
                             "no game\n"
                             "tenpin: " +
                             csv +
                             ": CY (TWO) has no score for games 2 and 3 in the file: posted as 0, "
                             "no game\n");
}

TEST_F(ImportCommand, FilesThatCannotBeReadAreNamed) {
    EXPECT_EQ(run({last, (dir / "none.csv").string(), "--check"}), 1);
    EXPECT_EQ(err.str(), "tenpin: " + (dir / "none.csv").string() + ": no such file\n");
    // A folder exists but cannot be read as a score file. Only the start of the message is fixed
    // here, not the reason after it.
    EXPECT_EQ(run({last, dir.string(), "--check"}), 1);
    EXPECT_NE(err.str().find("tenpin: " + dir.string() + ": "), std::string::npos);
    // A score file in the league file's place is refused at its first line.
    EXPECT_EQ(run({scores, scores, "--check"}), 1);
    EXPECT_EQ(err.str().rfind("tenpin: " + scores + ": line 1: ", 0), 0u) << err.str();
}

}  // namespace
}  // namespace tenpin::test
