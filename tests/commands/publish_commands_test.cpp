// SPDX-License-Identifier: MIT
// explain, history, export and publish as the command line runs them: their
// output, their files and their answers to bad input.
#include <gtest/gtest.h>

#include "commands/command_table.hpp"
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands/explain_command.hpp"
#include "commands/export_command.hpp"
#include "commands/history_command.hpp"
#include "commands/publish_command.hpp"
#include "output/output_fixtures.hpp"

namespace tenpin {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;

// Each test gets a folder of its own under the system's temporary directory, so no test sees
// another's files: the weeks lie in leagues, and what a command writes goes beside it. run()
// leaves a command's text in out and err, where it stays until the next run() clears both.
class PublishCommands : public ::testing::Test {
   protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, so they must stand last and the string must be
        // writable. The folder's real name is in pattern only after the call.
        std::string pattern = (fs::temp_directory_path() / "tenpin-publish-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        leagues = dir / "leagues";
        fs::create_directory(leagues);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The demo weeks, dated in the order they were bowled (not their names' order).
    void demoWeeks() {
        const char* weeks[] = {"START", "JAN05", "JAN12", "JAN19"};
        // The first file is dated 30 days back and each later one a week nearer: 30, 23, 16 and 9
        // days. All lie in the past and no two are equal, so the order by date is certain; by name
        // START would come last.
        auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * 30);
        for (const char* week : weeks) {
            fs::path to = leagues / (std::string(week) + ".LGD");
            fs::copy_file(std::string(TENPIN_SOURCE_DIR) + "/examples/demo/" + week + ".LGD", to);
            // The time is set by hand because files copied one after another would otherwise get
            // almost the same one.
            fs::last_write_time(to, when);
            when += std::chrono::hours(24 * 7);
        }
    }

    // Finds the table entry by its function, so a test names a command by its symbol and still
    // goes through runCommand. Both streams are emptied first, so the checks after a call see that
    // call's text alone. The result is the command's status, or -1 with a recorded failure if no
    // entry holds the function.
    int run(int (*command)(const std::vector<std::string>&, CommandIo&), std::vector<std::string> args) {
        out.str("");
        err.str("");
        // Through the command table, as the command line runs it.
        for (const CommandEntry& entry : commandTable())
            if (entry.run == command) return runCommand(entry, args, io);
        ADD_FAILURE() << "a command not in the table";
        return -1;
    }

    fs::path dir, leagues;
    std::ostringstream out, err;
    // io refers to the two streams, and members are initialised in the order they are declared, so
    // out and err must stay above it.
    CommandIo io{out, err, false, true};
};

TEST_F(PublishCommands, HistoryReadsTheWeeksInTheFilesMenusOrder) {
    demoWeeks();
    ASSERT_EQ(run(historyCommand, {leagues.string()}), 0) << err.str();
    std::string text = out.str();
    EXPECT_EQ(err.str(), "");
    EXPECT_NE(text.find("                         START JAN05 JAN12 JAN19\n"), std::string::npos) << text;
    // PIN PALS: 3 games won after the first week, 6 after the third.
    EXPECT_NE(text.find("PIN PALS                     0     3     3     6\n"), std::string::npos) << text;
    // Running totals, not each week's pins: 1954, then 2318 more makes 4272, then 2829 more makes
    // 7101.
    EXPECT_NE(text.find("PIN PALS                     0  1954  4272  7101\n"), std::string::npos) << text;
    // Two figures for four weeks: 104 and 120 stand under JAN12 and JAN19, and the columns before
    // them stay blank rather than showing 0.
    EXPECT_NE(text.find("  LIZ CRANE                            104   120\n"), std::string::npos) << text;
    // The change is the last average less the first, 175 - 157 = +18. The three escapes are block
    // characters one, seven and eight eighths high, one for each week bowled.
    EXPECT_NE(text.find("RAY LUND               157    175    +18   \u2581\u2587\u2588\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("MOST IMPROVED\n  RAY LUND (SPARE PARTS): 157 to 175, +18\n"), std::string::npos);
    // Without a UTF-8 locale the trend is told in digits.
    io.utf8 = false;
    ASSERT_EQ(run(historyCommand, {leagues.string()}), 0);
    // The closing 178 is no average but three digits, one a week: 1, 7 and 8 stand for the heights
    // of the three blocks in the UTF-8 form.
    EXPECT_NE(out.str().find("RAY LUND               157    175    +18   178\n"), std::string::npos) << out.str();
}

// A file that is left out costs a line on standard error but not the command: the status stays 0
// and the readable weeks are still told.
TEST_F(PublishCommands, HistoryLeavesOutWhatTheReaderRefuses) {
    demoWeeks();
    std::ofstream(leagues / "FEB02.LGD") << "not a league\r\n";
    std::ofstream(leagues / "notes.txt") << "ignored";
    // Another league's file, older than the season's.
    fs::copy_file(std::string(TENPIN_SOURCE_DIR) + "/tests/golden/scratch_league.LGD", leagues / "OTHER.LGD");
    // Sixty days back is older than START's thirty, so the stranger is the first file by date. A
    // history that took its league from the oldest file would throw out the demo weeks instead.
    fs::last_write_time(leagues / "OTHER.LGD", fs::file_time_type::clock::now() - std::chrono::hours(24 * 60));
    ASSERT_EQ(run(historyCommand, {leagues.string()}), 0);
    // Standard error is compared whole, so the order of the two lines is fixed and notes.txt has
    // to be passed over without a word.
    EXPECT_EQ(err.str(), "tenpin: " + (leagues / "FEB02.LGD").string() +
                             ": line 1: not what a league file holds on this line\n"
                             "tenpin: " + (leagues / "OTHER.LGD").string() +
                             ": another league (Friday Scratch), left out\n");
    EXPECT_EQ(out.str().find("FEB02"), std::string::npos);
    EXPECT_EQ(out.str().find("OTHER"), std::string::npos);
}

// --help anywhere among the words answers alone: the usage on standard
// output, status 0, no file read or written.
TEST_F(PublishCommands, HelpIsTheUsageAndNothingElse) {
    struct Case {
        int (*command)(const std::vector<std::string>&, CommandIo&);
        std::vector<std::string> args;
        std::string usage;
    };
    // Named as the target in the export and publish cases and never made here, so its absence at
    // the end shows that neither command wrote anything.
    const std::string site = (dir / "site").string();
    // Some cases put a file or folder the test does not make before or after the help word. A
    // command that opened its input first would answer with an error instead of the usage.
    const Case cases[] = {
        {explainCommand, {"--help"}, "Usage: tenpin explain FILE.LGD [NAME]\n"},
        {explainCommand, {"NONE.LGD", "-h"}, "Usage: tenpin explain FILE.LGD [NAME]\n"},
        {historyCommand, {"--help", "nowhere"}, "Usage: tenpin history [DIR]\n"},
        {exportCommand, {"--help"}, "Usage: tenpin export FILE.LGD --csv DIR\n"},
        {exportCommand, {"NONE.LGD", "--csv", site, "--help"}, "Usage: tenpin export FILE.LGD --csv DIR\n"},
        {publishCommand, {"-o", site, "-h"}, "Usage: tenpin publish [DIR] -o SITE\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.usage);
        EXPECT_EQ(run(c.command, c.args), 0);
        // rfind with position 0 can match only at the very start, so this asks whether the text
        // begins with the usage; more help may follow it.
        EXPECT_EQ(out.str().rfind(c.usage, 0), 0u) << out.str();
        EXPECT_EQ(err.str(), "");
    }
    EXPECT_FALSE(fs::exists(site));
}

// Status 2 means the words of the command line are wrong, status 1 that they are right but the
// files or names they give do not serve. So an export of a good file without a format is 2, and a
// name that matches nobody in a good file is 1.
TEST_F(PublishCommands, BadInputIsOneLineAndAStatus) {
    demoWeeks();
    const std::string missing = (dir / "NONE.LGD").string();
    struct Case {
        int (*command)(const std::vector<std::string>&, CommandIo&);
        std::vector<std::string> args;
        int status;
        std::string err;  // the start of standard error
    };
    const std::string empty = (dir / "empty").string();
    fs::create_directory(empty);
    // An expected text that ends in a line break fixes the whole first line; the shorter ones
    // leave the rest of the message free.
    const Case cases[] = {
        {explainCommand, {}, 2, "tenpin: explain: which league file?"},
        {explainCommand, {"-x", "A.LGD"}, 2, "tenpin: explain: unknown option '-x'"},
        {explainCommand, {missing}, 1, "tenpin: " + missing + ": no such file\n"},
        {explainCommand, {(leagues / "JAN19.LGD").string(), "nobody"}, 1,
         "tenpin: " + (leagues / "JAN19.LGD").string() + ": no bowler or substitute whose name holds 'nobody'\n"},
        {historyCommand, {"a", "b"}, 2, "tenpin: history: one folder only"},
        {historyCommand, {(dir / "nowhere").string()}, 1, "tenpin: " + (dir / "nowhere").string() + ": no such folder\n"},
        {historyCommand, {empty}, 1, "tenpin: " + empty + ": no league file that can be read\n"},
        {exportCommand, {(leagues / "JAN19.LGD").string()}, 2, "tenpin: export: give either --csv DIR or --json"},
        {exportCommand, {(leagues / "JAN19.LGD").string(), "--json", "--csv", "x"}, 2, "tenpin: export: give either"},
        {exportCommand, {(leagues / "JAN19.LGD").string(), "--csv"}, 2, "tenpin: export: option '--csv' needs a value"},
        {exportCommand, {missing, "--json"}, 1, "tenpin: " + missing + ": no such file\n"},
        {publishCommand, {leagues.string()}, 2, "tenpin: publish: where to?"},
        {publishCommand, {leagues.string(), "-o"}, 2, "tenpin: publish: option '-o' needs a value"},
        {publishCommand, {empty, "-o", (dir / "site").string()}, 1, "tenpin: " + empty + ": no league file"},
    };
    for (const Case& c : cases) {
        // The words of the case are joined for the trace, since many cases share a command and a
        // status and a failure would not say which one it was.
        std::string line;
        for (const std::string& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        EXPECT_EQ(run(c.command, c.args), c.status);
        EXPECT_EQ(err.str().rfind(c.err, 0), 0u) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    // Only the last case names this folder. Publishing from a folder without league files must
    // fail before the target is made.
    EXPECT_FALSE(fs::exists(dir / "site"));
}

TEST_F(PublishCommands, ExportWritesTheFourTablesIntoAFolderItMakes) {
    demoWeeks();
    // The folders on the way are made too.
    fs::path csv = dir / "exports" / "2027" / "csv";
    ASSERT_EQ(run(exportCommand, {(leagues / "JAN19.LGD").string(), "--csv", csv.string()}), 0) << err.str();
    for (const char* name : {"standings.csv", "bowlers.csv", "subs.csv", "high-games.csv"})
        EXPECT_TRUE(fs::is_regular_file(csv / name)) << name;
    // The figures check one another: 6 won and 3 lost are 9 games, and 7101 pins over 9 games are
    // 789. Text is quoted, numbers are bare and lines end in CR LF.
    EXPECT_EQ(fileBytes(csv / "standings.csv").rfind("\"place\",\"team\",\"won\",\"lost\",\"pins\",\"games_bowled\",\"average\"\r\n"
                                                    "1,\"PIN PALS\",6,3,7101,9,789\r\n",
                                                    0),
              0u);
    // The option comes before the file here, so the order of the words is free. JSON goes to
    // standard output, not to a folder.
    ASSERT_EQ(run(exportCommand, {"--json", (leagues / "JAN19.LGD").string()}), 0);
    EXPECT_NE(out.str().find("\"leagueName\": \"THURSDAY NIGHT MIXED\""), std::string::npos);
}

// Publishing over an earlier site replaces the folder as a whole. Any other target must be empty
// or not there yet, in a folder that exists; otherwise the status is 1 and what was there keeps
// its bytes.
TEST_F(PublishCommands, PublishReplacesItsOwnSiteWholeAndNothingElse) {
    demoWeeks();
    fs::path site = dir / "site";
    ASSERT_EQ(run(publishCommand, {leagues.string(), "-o", site.string()}), 0) << err.str();
    EXPECT_TRUE(fs::is_regular_file(site / "index.html"));
    EXPECT_TRUE(fs::is_regular_file(site / "history.html"));
    // A file left in the old site goes with it; no temporary folder stays.
    std::ofstream(site / "stale.html") << "old";
    // The long form of the option, joined by an equals sign and placed before the source folder,
    // must do the same as -o.
    ASSERT_EQ(run(publishCommand, {"--output=" + site.string(), leagues.string()}), 0) << err.str();
    EXPECT_FALSE(fs::exists(site / "stale.html"));
    EXPECT_TRUE(fs::is_regular_file(site / "index.html"));
    std::vector<std::string> names;
    // Lists the folder that holds the site, where a working folder left behind would show up. The
    // names are sorted because a directory iterator gives them in no set order.
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"leagues", "site"}));

    // A folder it did not make, or a file, is never replaced.
    fs::path mine = dir / "mine";
    fs::create_directory(mine);
    std::ofstream(mine / "letter.txt") << "keep";
    EXPECT_EQ(run(publishCommand, {leagues.string(), "-o", mine.string()}), 1);
    EXPECT_NE(err.str().find("not replaced"), std::string::npos);
    EXPECT_EQ(fileBytes(mine / "letter.txt"), "keep");
    // The target is now a plain file, which is refused like the folder around it.
    EXPECT_EQ(run(publishCommand, {leagues.string(), "-o", (mine / "letter.txt").string()}), 1);
    EXPECT_EQ(fileBytes(mine / "letter.txt"), "keep");
    // Unlike export, publish does not make the folders on the way: with "no" missing, the site
    // inside it is refused.
    EXPECT_EQ(run(publishCommand, {leagues.string(), "-o", (dir / "no" / "site").string()}), 1);
    EXPECT_EQ(err.str(), "tenpin: " + (dir / "no" / "site").string() + ": no such folder\n");
    // An empty folder is taken.
    fs::create_directory(dir / "fresh");
    EXPECT_EQ(run(publishCommand, {leagues.string(), "-o", (dir / "fresh").string()}), 0);
    EXPECT_TRUE(fs::is_regular_file(dir / "fresh" / "index.html"));
}

}  // namespace
}  // namespace tenpin
