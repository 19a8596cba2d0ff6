// SPDX-License-Identifier: MIT
// tenpin rollover as the command line runs it.
#include "commands/rollover_command.hpp"

#include <gtest/gtest.h>

#include "commands/command_fixture.hpp"
#include "league/league_file.hpp"
#include "output/output_fixtures.hpp"
#include "rules/next_season.hpp"

namespace tenpin::test {
namespace {

// Gives the week's file as it lies on disk, so it can be put in the test folder and compared byte
// for byte.
std::string demoBytes(const std::string& week) { return fileBytes(demoPath(week + ".LGD")); }

class RolloverCommand : public CommandTest {
   protected:
    // Calls the command's function directly, after emptying both streams so that each case is
    // judged by its own messages.
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return rolloverCommand(args, io);
    }
};

// The expected file is built by the same steps from the same bytes: parse, startNextSeason,
// format. So this test holds the command to those rules and does not check the rules themselves;
// last season's file must keep its bytes.
TEST_F(RolloverCommand, WritesTheNextSeasonsStart) {
    std::string last = put("JAN19.LGD", demoBytes("JAN19"));
    ASSERT_EQ(run({last, "-o", (dir / "START.LGD").string()}), 0) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "");
    League expected;
    ASSERT_EQ(parseLeagueFile(demoBytes("JAN19"), expected), 0);
    startNextSeason(expected);
    EXPECT_EQ(get("START.LGD"), formatLeagueFile(expected));
    EXPECT_EQ(get("JAN19.LGD"), demoBytes("JAN19"));
}

TEST_F(RolloverCommand, BadInputIsRefusedAndWritesNothing) {
    std::string last = put("JAN19.LGD", demoBytes("JAN19"));
    // Stands in the way of the new file. Its text is no league, so any overwriting shows in the
    // last check.
    put("START.LGD", "last season's start");
    put("BROKEN.LGD", "not a league\r\n");
    std::string fresh = (dir / "NEXT.LGD").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 2 is for wrong words, 1 for files. Writing the new season over the file it is made
    // from is refused by the same rule as any other existing target.
    const Case cases[] = {
        {{}, 2, "rollover: which league file?"},
        {{last}, 2, "rollover: where to? (-o START.LGD)"},
        {{last, "-o", (dir / "next.txt").string()}, 2, "is no league file's name"},
        {{last, last, "-o", fresh}, 2, "one league file only"},
        {{last, "-x", "-o", fresh}, 2, "unknown option"},
        {{last, "-o", (dir / "START.LGD").string()}, 1, "START.LGD: already exists"},
        {{last, "-o", last}, 1, "JAN19.LGD: already exists"},
        {{(dir / "NONE.LGD").string(), "-o", fresh}, 1, "NONE.LGD"},
        {{(dir / "BROKEN.LGD").string(), "-o", fresh}, 1, "BROKEN.LGD"},
        {{last, "-o", (dir / "missing" / "NEXT.LGD").string()}, 1, "no such folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run(c.args), c.status);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    // Just the three files put here may remain: no NEXT.LGD, no next.txt and nothing half written.
    EXPECT_EQ(names(), (std::vector<std::string>{"BROKEN.LGD", "JAN19.LGD", "START.LGD"}));
    EXPECT_EQ(get("START.LGD"), "last season's start");
}

}  // namespace
}  // namespace tenpin::test
