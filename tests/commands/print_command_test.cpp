// SPDX-License-Identifier: MIT
#include "commands/print_command.hpp"

#include <gtest/gtest.h>

#include "commands/command_table.hpp"
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands/command_fixture.hpp"
#include "league/league_file.hpp"
#include "platform/cp437.hpp"
#include "reports/handicap_sheet.hpp"
#include "reports/report_fixtures.hpp"
#include "reports/standing_sheet.hpp"
#include "scoring/averages.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

namespace fs = std::filesystem;

std::string sourcePath(const std::string& name) {
    return std::string(TENPIN_SOURCE_DIR) + "/" + name;
}

// Binary mode keeps CR LF and form feeds as stored, which the byte comparisons rest on. A file
// that cannot be opened gives an empty string, not an error.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Rows count from 1. The text has to stand whole within one row; a prompt broken over two rows is
// not found.
bool screenShows(const Program& p, const std::string& text) {
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        if (screenRow(p, row).find(text) != std::string::npos) return true;
    return false;
}

// What the full-screen program sends the printer for the file: opened (sex
// questions answered M, calculate-or-keep left with Escape), then the report
// from the main menu.
std::string printedByTheProgram(const std::string& file, bool standing) {
    TestProgram t;
    // Answers each question as the program reads for it. Keys still pending mean an answer is
    // already on its way, so nothing more is queued; otherwise leftover keys would run into the
    // next question.
    t.terminal.onRead = [&] {
        if (!t.terminal.pending.empty()) return;
        if (screenShows(t.p, "Male or Female"))
            t.terminal.keys({"M", "\r"});
        else if (screenShows(t.p, "Calculate/Keep"))
            t.terminal.keys({key::ESCAPE});
        else if (screenShows(t.p, "any other key to continue"))
            t.terminal.keys({"\r"});
    };
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and this
    // function returns a string.
    EXPECT_EQ(parseLeagueFile(readFile(file), t.p.league), 0) << file;
    // Has to run before printing: the averages and handicaps in t.p.league are worked out here,
    // and the callback above answers what is asked on the way.
    refreshAveragesAndHandicaps(t.p);
    if (standing)
        printStandingSheet(t.p);
    else
        printHandicapSheet(t.p);
    EXPECT_EQ(t.printer.jobs.size(), 1u);
    // The failed expectation above does not stop the function, and back() on an empty list is
    // undefined, so no job gives an empty text. The job's code page 437 bytes become UTF-8 to
    // compare with the command's output.
    return t.printer.jobs.empty() ? "" : cp437ToUtf8(t.printer.jobs.back());
}

// Gives each test its own copy of the golden league file, so a test may overwrite it without
// touching the source tree.
class PrintCommandTest : public CommandTest {
   protected:
    void SetUp() override {
        CommandTest::SetUp();
        league = (dir / "JAN05.LGD").string();
        fs::copy_file(goldenPath("standing_sheet_league.LGD"), league);
    }
    // Returns the command's exit status. Both streams are emptied first, so out and err hold the
    // last run only and several runs can follow each other in one test.
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return runCommand(*commandNamed("print"), args, io);
    }
    std::string league;
};

TEST_F(PrintCommandTest, TheTextIsThePrintersGolden) {
    EXPECT_EQ(run({"standing", league}), 0);
    EXPECT_EQ(out.str(), cp437ToUtf8(readGolden("standing_sheet_handicap.txt")));
    EXPECT_EQ(err.str(), "");

    // The note goes to the error stream and the status stays 0, so standard output is the sheet
    // alone and can be piped on.
    EXPECT_EQ(run({"handicap", league}), 0);
    EXPECT_EQ(out.str(), cp437ToUtf8(readGolden("handicap_sheet_opened.txt")));
    EXPECT_EQ(err.str(), "tenpin: " + league +
                             ": a league file holds no games of the week; as on paper right "
                             "after opening it, the sheet shows the handicaps only\n");
}

// Every league file of the tests and the demo, both reports: the command's
// text is what the program itself sends the printer after opening the file.
TEST_F(PrintCommandTest, EveryLeagueFilePrintsWhatTheProgramPrints) {
    // Listed by hand, unlike a folder scan: a new league file is compared only once it is added
    // here.
    const char* files[] = {
        "tests/golden/handicap_league.LGD",  "tests/golden/scratch_league.LGD",
        "tests/golden/setup_four_teams.LGD", "tests/golden/standing_sheet_league.LGD",
        "examples/demo/START.LGD",           "examples/demo/JAN05.LGD",
        "examples/demo/JAN12.LGD",           "examples/demo/JAN19.LGD",
    };
    for (const char* file : files)
        for (bool standing : {true, false}) {
            EXPECT_EQ(run({standing ? "standing" : "handicap", sourcePath(file)}), 0) << file;
            EXPECT_EQ(out.str(), printedByTheProgram(sourcePath(file), standing))
                << file << (standing ? " standing" : " handicap");
        }
}

TEST_F(PrintCommandTest, UnansweredAveragesAreCalculatedAndSaidSo) {
    // In the keep period with no choice made: the program would ask each one.
    League undecided;
    ASSERT_EQ(parseLeagueFile(readFile(league), undecided), 0);
    // 2 here with a game limit of 30 puts the league in its keep period, where a stored mode of 0
    // counts as undecided; outside it the same 0 would simply mean calculated.
    undecided.keepAverageOn = 2;
    undecided.keepAverageGames = 30;
    for (int t = 0; t <= undecided.lastTeam; ++t)
        for (int b = 1; b <= undecided.bowlersPerTeam; ++b)
            undecided.teams[t].bowlers[b].averageMode = 0;
    // Mode 1 is a choice already made (calculate), so these five substitutes stay out of the 12 in
    // the message.
    for (int s = 1; s <= 5; ++s) undecided.subs[s].averageMode = 1;
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the command reads it.
    std::ofstream(league, std::ios::binary) << formatLeagueFile(undecided);
    EXPECT_EQ(run({"standing", league}), 0);
    EXPECT_EQ(err.str(), "tenpin: " + league +
                             ": 12 bowlers or substitutes have no calculate-or-keep choice "
                             "yet; the sheet shows calculated averages\n");
    // The full-screen side leaves each calculate-or-keep question with Escape, so equal texts show
    // that leaving the choice open prints calculated averages there too.
    EXPECT_EQ(out.str(), printedByTheProgram(league, true));
}

TEST_F(PrintCommandTest, OutIsTextOrPdfByItsName) {
    EXPECT_EQ(run({"standing", league, "-o", (dir / "week.txt").string()}), 0);
    EXPECT_EQ(out.str(), "");
    // A text file ends its lines with LF; the form feed stays.
    std::string lfText = cp437ToUtf8(readGolden("standing_sheet_handicap.txt"));
    // Drops just the CR of each pair: "A\r\nB" is found at 1 and becomes "A\nB". Each pass removes
    // one pair, so the loop ends.
    for (size_t at; (at = lfText.find("\r\n")) != std::string::npos;) lfText.erase(at, 1);
    EXPECT_EQ(readFile(dir / "week.txt"), lfText);
    // Makes sure the golden holds a form feed at all; without one the comparison above would say
    // nothing about keeping it.
    EXPECT_NE(lfText.find("\f\n"), std::string::npos);

    // Also covers the long option with "=", an option ahead of the report's name, and an extension
    // in capitals.
    EXPECT_EQ(run({"--output=" + (dir / "Week.PDF").string(), "handicap", league}), 0);
    EXPECT_EQ(readFile(dir / "Week.PDF").substr(0, 5), "%PDF-");

    // "-" stands for standard output, where the text keeps its CR LF; the folder listing below
    // shows no file called "-" was made.
    EXPECT_EQ(run({"standing", "-o", "-", league}), 0);
    EXPECT_EQ(out.str(), cp437ToUtf8(readGolden("standing_sheet_handicap.txt")));
    EXPECT_EQ(names(), (std::vector<std::string>{"JAN05.LGD", "Week.PDF", "week.txt"}));
}

TEST_F(PrintCommandTest, AWrongCommandLineIsTheUsageAndStatus2) {
    const std::string hint = "Try 'tenpin --help' for more information.\n";
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    // Arguments without a dash are read in order, report first and then file. The last two cases
    // refuse an output name by its .LGD ending in either letter case, whether or not such a file
    // exists, so a swapped argument cannot overwrite a league.
    const Case cases[] = {
        {{}, "print: which report? (standing or handicap)"},
        {{"standings", league}, "print: unknown report 'standings' (standing or handicap)"},
        {{"standing"}, "print: which league file?"},
        {{"standing", league, league}, "print: one league file only ('" + league + "')"},
        {{"standing", league, "-x"}, "print: unknown option '-x'"},
        {{"standing", league, "--out", "a.txt"}, "print: unknown option '--out'"},
        {{"standing", league, "-o"}, "print: option '-o' needs a value"},
        {{"standing", league, "--output="}, "print: an empty output file name"},
        {{"standing", league, "--paper", "a5x"}, "print: unknown paper 'a5x'"},
        {{"standing", league, "-o", league},
         "print: '" + league + "' is a league file's name; write the report to .pdf or .txt"},
        {{"standing", league, "-o", "NEXT.lgd"},
         "print: 'NEXT.lgd' is a league file's name; write the report to .pdf or .txt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), 2) << c.line;
        // A wrong command line adds the hint as a second line; the failures with status 1 in the
        // next test print their one line without it.
        EXPECT_EQ(err.str(), "tenpin: " + c.line + "\n" + hint);
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(names(), std::vector<std::string>{"JAN05.LGD"});
}

TEST_F(PrintCommandTest, AFileThatCannotBeReadOrWrittenIsOneLineAndStatus1) {
    std::ofstream(dir / "BAD.LGD", std::ios::binary) << "Y,ONE,TWO\r\n";
    // An earlier report already at the output path, to show that a failed run leaves it as it was.
    std::ofstream(dir / "old.pdf", std::ios::binary) << "the old one";
    struct Case {
        std::vector<std::string> args;
        std::string line;
    };
    const std::string missing = (dir / "NONE.LGD").string();
    const std::string bad = (dir / "BAD.LGD").string();
    const std::string nowhere = (dir / "gone" / "out.pdf").string();
    // The first two cases fail while reading the league, the last two while writing: a folder that
    // does not exist, and a folder given where a file belongs.
    const Case cases[] = {
        {{"standing", missing, "-o", (dir / "old.pdf").string()}, missing + ": no such file"},
        {{"handicap", bad, "-o", (dir / "old.pdf").string()},
         bad + ": line 1: not what a league file holds on this line"},
        {{"standing", league, "-o", nowhere}, nowhere + ": no such folder"},
        {{"standing", league, "-o", dir.string()},
         dir.string() + ": not a file that can be read or written"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run(c.args), 1) << c.line;
        EXPECT_EQ(err.str(), "tenpin: " + c.line + "\n");
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(readFile(dir / "old.pdf"), "the old one");
    // The listing also shows that the missing folder "gone" was not created.
    EXPECT_EQ(names(), (std::vector<std::string>{"BAD.LGD", "JAN05.LGD", "old.pdf"}))
        << "nothing half-written is left";
}

// Help that was asked for succeeds without a report or file and goes to out, whereas usage errors
// go to err with status 2.
TEST_F(PrintCommandTest, HelpGoesToStandardOutput) {
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("tenpin print standing|handicap FILE.LGD [-o OUT]"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace tenpin::test
