// SPDX-License-Identifier: MIT
#include "commands/command_support.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands/command_fixture.hpp"
#include "league/league_file.hpp"
#include "platform/pager.hpp"
#include "support/scoped_env.hpp"

namespace tenpin {
namespace {

namespace fs = std::filesystem;

using CommandSupportTest = test::CommandTest;

// A small league file: 2 teams of 1 bowler, no substitutes.
std::string smallLeague() {
    League league;
    league.leagueName = "TUESDAY";
    // The index of the last team, counted from 0: 1 means the two teams named below.
    league.lastTeam = 1;
    league.bowlersPerTeam = 1;
    league.teams[0].name = "ONE";
    league.teams[1].name = "TWO";
    return formatLeagueFile(league);
}

// The league file with line `number` (from 1) replaced, or cut after it.
std::string withLine(const std::string& file, int number, const std::string& line) {
    std::istringstream in(file);
    std::string out, each;
    // getline drops the line feed but leaves the carriage return on lines it copies, so a
    // replacement line needs its own to end like the others.
    for (int n = 1; std::getline(in, each); ++n) out += (n == number ? line + "\r" : each) + "\n";
    return out;
}
std::string cutAfter(const std::string& file, int lines) {
    size_t at = 0;
    // Moves to just after the next line feed, so after n rounds `at` is the length of the first n
    // lines. The file must have that many: a failed find gives npos, and npos + 1 wraps round to
    // 0.
    for (int n = 0; n < lines; ++n) at = file.find('\n', at) + 1;
    return file.substr(0, at);
}

TEST_F(CommandSupportTest, ReadsALeagueFileWithTheProgramsReader) {
    std::string path = put("JAN05.LGD", smallLeague());
    League league;
    ASSERT_TRUE(readLeagueForCommand(io, path, league));
    EXPECT_EQ(league.leagueName, "TUESDAY");
    EXPECT_EQ(league.teams[1].name, "TWO");
    EXPECT_EQ(err.str(), "");
}

TEST_F(CommandSupportTest, EachRefusedFileIsOneLineNamingTheFileAndTheFault) {
    const std::string file = smallLeague();
    struct Case {
        std::string name, bytes, message;
    };
    const Case cases[] = {
        {"EMPTY.LGD", "", "the file is empty"},
        {"SHORT.LGD", cutAfter(file, 40),
         "the file ends after line 40, before all of the league's items"},
        {"HEADING.LGD", withLine(file, 1, "Y,ONLY,THREE"),
         "line 1: not what a league file holds on this line"},
        {"TEAMS.LGD", withLine(file, 2, "1 200 40 1 0 15 1 1 1 0 1"),
         "line 2: more teams, bowlers or substitutes than a league can hold"},
        {"SCORE.LGD", withLine(file, 4, "TWO HUNDRED"),
         "line 4: not what a league file holds on this line"},
        {"BIG.LGD", withLine(file, 4, "99999"), "line 4: a number too large for its place"},
        {"HUGE.LGD", file + std::string(2 << 20, 'x'), "far larger than a league file can be"},
    };
    for (const Case& c : cases) {
        std::string path = put(c.name, c.bytes);
        League league;
        // A mark to show that a refused file leaves the caller's league untouched, even when the
        // fault comes after lines that read well, as in SHORT.LGD.
        league.leagueName = "AS IT WAS";
        err.str("");
        EXPECT_FALSE(readLeagueForCommand(io, path, league)) << c.name;
        EXPECT_EQ(err.str(), "tenpin: " + path + ": " + c.message + "\n") << c.name;
        EXPECT_EQ(league.leagueName, "AS IT WAS") << c.name;
    }
}

TEST_F(CommandSupportTest, AFileThatCannotBeReadIsOneLine) {
    fs::create_directory(dir / "FOLDER.LGD");
    struct Case {
        std::string path, message;
    };
    // A missing folder on the way to an input is reported as a missing file; for an output, the
    // test further down expects "no such folder".
    const Case cases[] = {
        {(dir / "MISSING.LGD").string(), "no such file"},
        {(dir / "FOLDER.LGD").string(), "not a file that can be read or written"},
        {(dir / "NOWHERE" / "JAN05.LGD").string(), "no such file"},
        // The system's own bytes: a name code page 437 lacks is only missing.
        {(dir / "\xe2\x82\xac.LGD").string(), "no such file"},
    };
    for (const Case& c : cases) {
        League league;
        err.str("");
        EXPECT_FALSE(readLeagueForCommand(io, c.path, league)) << c.path;
        EXPECT_EQ(err.str(), "tenpin: " + c.path + ": " + c.message + "\n");
    }
}

TEST_F(CommandSupportTest, AnOutputFileIsReplacedWhole) {
    std::string path = put("week.txt", "old text");
    EXPECT_TRUE(writeOutputFile(io, path, "new text\r\n"));
    EXPECT_EQ(get("week.txt"), "new text\r\n");
    EXPECT_EQ(names(), std::vector<std::string>{"week.txt"}) << "no temporary file is left";
    EXPECT_EQ(err.str(), "");
}

TEST_F(CommandSupportTest, AnOutputFileThatCannotBeWrittenLeavesNothing) {
    fs::create_directory(dir / "folder.pdf");
    struct Case {
        std::string path, message;
    };
    const Case cases[] = {
        {(dir / "missing" / "week.pdf").string(), "no such folder"},
        {(dir / "folder.pdf").string(), "not a file that can be read or written"},
        {"", "a name the program cannot use"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_FALSE(writeOutputFile(io, c.path, "text")) << c.path;
        EXPECT_EQ(err.str(), "tenpin: " + c.path + ": " + c.message + "\n");
    }
    // The failed writes made neither the missing folder nor a temporary file; only the folder set
    // up above remains.
    EXPECT_EQ(names(), std::vector<std::string>{"folder.pdf"});
}

// The pager's words come from PAGER without a shell: no word of it is run.
TEST(Pager, PagerIsSplitAtBlanksAndLessWhenUnset) {
    struct Case {
        const char* pager;  // nullptr: unset
        std::vector<std::string> command;
    };
    // Unset and empty differ: unset falls back to less, while empty gives no words, which
    // showThroughPager answers with false. Two blanks in a row make no empty word between them.
    // The semicolon stays part of the word "cat;", as no shell reads it.
    const Case cases[] = {
        {nullptr, {"less"}},
        {"", {}},
        {"more", {"more"}},
        {"less -S  -x4", {"less", "-S", "-x4"}},
        {"cat; rm -rf /", {"cat;", "rm", "-rf", "/"}},
    };
    test::ScopedEnv pager("PAGER", nullptr);
    for (const Case& c : cases) {
        pager.set(c.pager);
        EXPECT_EQ(pagerCommand(), c.command) << (c.pager ? c.pager : "(unset)");
    }
}

TEST_F(CommandSupportTest, ThePagerGetsTheWholeTextOnItsInput) {
    std::string script =
        put("pager", "#!/bin/sh\necho \"$1 $LESS\" > \"$0.args\"\ncat > \"$0.in\"\n");
    // The script is started as a program, so it needs the execute permission that a newly written
    // file lacks.
    fs::permissions(script, fs::perms::owner_all);
    EXPECT_TRUE(showThroughPager("a sheet\r\n\f", {script, "--first"}));
    EXPECT_EQ(get("pager.in"), "a sheet\r\n\f");
    EXPECT_EQ(get("pager.args"), "--first FRX\n");
}

TEST_F(CommandSupportTest, APagerThatQuitsEarlyIsNoFailure) {
    std::string script = put("pager", "#!/bin/sh\nexit 0\n");
    fs::permissions(script, fs::perms::owner_all);
    // 1 MiB is more than a pipe normally holds, so the writer is still sending when the script has
    // gone and must cope with the broken pipe. That counts as shown, as when a reader quits after
    // the first page.
    EXPECT_TRUE(showThroughPager(std::string(1 << 20, 'x'), {script}));
}

TEST_F(CommandSupportTest, WithoutAPagerTheTextIsWrittenOut) {
    // False means that nothing was shown and the caller still has the text to write; showLongText
    // relies on this below.
    EXPECT_FALSE(showThroughPager("text", {(dir / "no-such-pager").string()}));
    EXPECT_FALSE(showThroughPager("text", {}));

    // Not a terminal: no pager is started at all.
    test::ScopedEnv pager("PAGER", (dir / "no-such-pager").c_str());
    showLongText(io, "SHEET\r\n");
    EXPECT_EQ(out.str(), "SHEET\r\n");
    // Differs from the fixture's io only in its third value, which makes showLongText treat the
    // output as a terminal and try the pager.
    CommandIo terminal{out, err, true, true};
    showLongText(terminal, "AGAIN\r\n");
    // out is not cleared between the two calls, so the second text follows the first.
    EXPECT_EQ(out.str(), "SHEET\r\nAGAIN\r\n") << "a pager that cannot start: written out";
}

// A minimal system has no less: `more` shows the text, and with neither the
// text is written out, never lost.
TEST_F(CommandSupportTest, WithoutLessMoreShowsTheTextThenNothingDoes) {
    fs::create_directory(dir / "bin");
    // PATH leads only to an empty folder, which hides the system's own less and more. The scripts
    // below therefore call cat by its full path.
    test::ScopedEnv path("PATH", (dir / "bin").c_str());
    test::ScopedEnv pager("PAGER", nullptr);
    CommandIo terminal{out, err, true, true};
    showLongText(terminal, "NO PAGER\r\n");
    EXPECT_EQ(out.str(), "NO PAGER\r\n") << "neither less nor more: written out";

    std::string more = put("bin/more", "#!/bin/sh\nexec /bin/cat > \"$0.in\"\n");
    fs::permissions(more, fs::perms::owner_all);
    out.str("");
    showLongText(terminal, "A SHEET\r\n\f");
    EXPECT_EQ(get("bin/more.in"), "A SHEET\r\n\f");
    // An empty output shows that the text went to more alone and was not written out a second
    // time.
    EXPECT_EQ(out.str(), "");

    std::string less = put("bin/less", "#!/bin/sh\nexec /bin/cat > \"$0.in\"\n");
    fs::permissions(less, fs::perms::owner_all);
    showLongText(terminal, "LESS FIRST\n");
    EXPECT_EQ(get("bin/less.in"), "LESS FIRST\n");
    // more still holds the earlier sheet: once less can be found, more is not started.
    EXPECT_EQ(get("bin/more.in"), "A SHEET\r\n\f");
}

}  // namespace
}  // namespace tenpin
