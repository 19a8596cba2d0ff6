// SPDX-License-Identifier: MIT
// tenpin export --averages: the association's final averages.
#include <gtest/gtest.h>

#include "commands/command_fixture.hpp"
#include "commands/export_command.hpp"
#include "league/league_file.hpp"
#include "rules/rules_fixtures.hpp"

namespace tenpin::test {
namespace {

// Exports the averages of one small league and checks them as fixed columns, as CSV and in the
// refusals. league builds the League in memory, writes it as WEEK.LGD through formatLeagueFile and
// returns the path, which the tests hand to run as the first argument.
class ExportAverages : public CommandTest {
   protected:
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return exportCommand(args, io);
    }
    // Two teams of two, a sub with games and one without a name.
    std::string league() {
        // Teams count from 0 but bowlers and subs from 1, so teams[0].bowlers[1] is B1-1.
        League l = smallLeague(2, 2);
        l.mixed = 2;
        l.teams[0].name = "PIN, PALS";
        Bowler& a = l.teams[0].bowlers[1];
        a.totalPins = 1520, a.gamesBowled = 9, a.averageMode = 1, a.sex = 2;  // 168.9: 168
        Bowler& b = l.teams[0].bowlers[2];
        // With averageMode 2 the stored 150 is exported although no game was bowled. Sex 1 comes
        // out as M and 2 as F.
        b.totalPins = 0, b.gamesBowled = 0, b.average = 150, b.averageMode = 2, b.sex = 1;
        // A row without a name is left out, so B2-2 appears in neither table.
        l.teams[1].bowlers[2].name = "";
        l.subCount = 2;
        l.subs[1].name = "=SUM(A1)";
        l.subs[1].totalPins = 540, l.subs[1].gamesBowled = 3, l.subs[1].averageMode = 1;
        return put("WEEK.LGD", formatLeagueFile(l));
    }
};

TEST_F(ExportAverages, FixedColumnsNameEveryBowlerAndSub) {
    std::string file = league();
    ASSERT_EQ(run({file, "--averages"}), 0) << err.str();
    EXPECT_EQ(out.str(),
              "Name      Team       Sex  Games     Pins  Average\n"
              "B1-1      PIN, PALS  F        9     1520      168\n"
              "B1-2      PIN, PALS  M        0        0      150\n"
              "B2-1      TEAM 2              0        0        0\n"
              "=SUM(A1)                      3      540      180\n");
    // The same in a text file.
    ASSERT_EQ(run({file, "--averages", "-o", (dir / "averages.txt").string()}), 0);
    EXPECT_EQ(out.str(), "");
    // A CSV would begin with a quote, so the four letters show that .txt gives the fixed columns.
    EXPECT_EQ(get("averages.txt").substr(0, 4), "Name");
}

TEST_F(ExportAverages, CsvByTheOutputsName) {
    std::string file = league();
    ASSERT_EQ(run({file, "--averages", "-o", (dir / "final.CSV").string()}), 0) << err.str();
    // Text is quoted and numbers are not, which keeps the comma of PIN, PALS inside its field. The
    // apostrophe before =SUM(A1) makes a spreadsheet take the name as text, not as a formula.
    EXPECT_EQ(get("final.CSV"),
              "\"name\",\"team\",\"sex\",\"games\",\"pins\",\"average\"\r\n"
              "\"B1-1\",\"PIN, PALS\",\"F\",9,1520,168\r\n"
              "\"B1-2\",\"PIN, PALS\",\"M\",0,0,150\r\n"
              "\"B2-1\",\"TEAM 2\",\"\",0,0,0\r\n"
              "\"'=SUM(A1)\",\"\",\"\",3,540,180\r\n");
}

TEST_F(ExportAverages, BadInputIsRefused) {
    std::string file = league();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Status 2 is a wrong command line; 1 is a file that cannot be read or written.
    const Case cases[] = {
        {{file, "--averages", "--json"}, 2, "give either --csv DIR or --json (or --averages)"},
        {{file, "--json", "-o", "x.json"}, 2, "-o is for --averages"},
        {{file, "--averages", "-o", ""}, 2, "an empty output file name"},
        {{(dir / "NONE.LGD").string(), "--averages"}, 1, "NONE.LGD"},
        {{file, "--averages", "-o", (dir / "X.LGD").string()}, 1, "X.LGD"},
        {{file, "--averages", "-o", (dir / "no" / "a.csv").string()}, 1, "no such folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run(c.args), c.status);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    // The refused outputs left no file behind, not even a partly written one.
    EXPECT_EQ(names(), std::vector<std::string>{"WEEK.LGD"});
}

}  // namespace
}  // namespace tenpin::test
