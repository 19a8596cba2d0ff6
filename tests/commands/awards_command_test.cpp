// SPDX-License-Identifier: MIT
// tenpin awards over a folder's season.
#include "commands/awards_command.hpp"

#include <gtest/gtest.h>

#include "commands/command_fixture.hpp"

namespace tenpin::test {
namespace {

class AwardsCommand : public CommandTest {
   protected:
    // The demo's weeks, with their kept sheets or without.
    void demoWeeks(bool sheets = false) { copyDemoWeeks(dir, sheets); }
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        return awardsCommand(args, io);
    }
};

// The demo's three weeks: series from the league files' totals (no single
// games), judged by the thresholds, each week said on standard error.
TEST_F(AwardsCommand, TheDemoSeasonsSeriesCountersAndMostImproved) {
    demoWeeks();
    ASSERT_EQ(run({dir.string()}), 0) << err.str();
    std::string text = out.str();
    EXPECT_EQ(text.find("THURSDAY NIGHT MIXED: awards\n"), 0u);
    EXPECT_NE(text.find("  MAX WEBER (STRIKERS): 2 x 550 series, 1 x 600 series\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  ART NASH (LUCKY STRIKES): 3 x 550 series\n"), std::string::npos);
    EXPECT_NE(text.find("Most improved average\n  RAY LUND (SPARE PARTS): 157 to 175 (+18)\n"),
              std::string::npos);
    EXPECT_NE(text.find("(no single games kept for any week)"), std::string::npos);
    for (const char* week : {"JAN05", "JAN12", "JAN19"})
        EXPECT_NE(err.str().find(std::string("tenpin: ") + week +
                                 ".LGD: no kept sheets of the week; its series come from the league "
                                 "file's totals, without single games\n"),
                  std::string::npos)
            << week;

    // Lower thresholds by option; the text into a file.
    ASSERT_EQ(run({dir.string(), "--honour-series", "640", "--series-counts", "640", "-o",
                   (dir / "awards.txt").string()}),
              0);
    EXPECT_EQ(out.str(), "");
    std::string file = get("awards.txt");
    EXPECT_NE(file.find("Honour scores (300 game, 640 series)\n"
                        "  KEN WOLFE (TEN PIN TOADS): 640 series in week 1 (JAN05), no average before it\n"
                        "  JIM PAGE (GUTTER GANG): 641 series in week 2 (JAN12), average 182 before it\n\n"),
              std::string::npos)
        << file;
}

// With the weeks' kept sheets: single games, judged by the average the
// bowler had before the night, and nothing said on standard error.
TEST_F(AwardsCommand, KeptSheetsGiveTheSingleGames) {
    demoWeeks(true);
    ASSERT_EQ(run({dir.string()}), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    std::string text = out.str();
    EXPECT_NE(text.find("Achievement awards (one a category a season)\n"
                        "  LIZ CRANE (PIN PALS): 152 in game 1 of week 3 (JAN19), average 104 before it: "
                        "150-174 game, average 110 or below\n\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("  MAX WEBER (STRIKERS): 3 x 200 game, 1 x 225 game, 2 x 550 series, 1 x 600 series\n"),
              std::string::npos);
    // Categories of the league's own: LIZ CRANE's 152 on an average of 104
    // wins 150-174 up to 104, not up to 103.
    ASSERT_EQ(run({dir.string(), "--achievements", "300-300,150-174:104"}), 0) << err.str();
    EXPECT_NE(out.str().find("  LIZ CRANE (PIN PALS): 152 in game 1 of week 3 (JAN19), average 104 before it: "
                             "150-174 game, average 104 or below\n"),
              std::string::npos)
        << out.str();
    ASSERT_EQ(run({dir.string(), "--achievements", "150-174:103"}), 0) << err.str();
    EXPECT_EQ(out.str().find("LIZ CRANE (PIN PALS): 152"), std::string::npos) << out.str();
    // A lower game counter counts more games.
    ASSERT_EQ(run({dir.string(), "--game-counts", "150"}), 0);
    EXPECT_NE(out.str().find("(games of 150 or more)"), std::string::npos);
}

// A week's file is named on standard error by the bytes the system has for
// it, whether they read as UTF-8 or not.
TEST_F(AwardsCommand, AWeekWithoutSheetsIsNamedByItsOwnBytes) {
    demoWeeks(true);
    const std::string names[] = {"J\xe9N12.LGD", "J\xc3\xa9N12.LGD"};
    std::string from = "JAN12.LGD";
    std::filesystem::remove(dir / "JAN12.sheets.json");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::filesystem::rename(dir / from, dir / name);
        from = name;
        ASSERT_EQ(run({dir.string()}), 0) << err.str();
        EXPECT_EQ(err.str(), "tenpin: " + name +
                                 ": no kept sheets of the week; its series come from the league file's totals, "
                                 "without single games\n");
    }
}

TEST_F(AwardsCommand, BadInputIsRefused) {
    demoWeeks();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{dir.string(), "x"}, 2, "awards: one folder only"},
        {{"--honour-game", "0"}, 2, "awards: --honour-game needs a score from 1 to 900, not '0'"},
        {{"--honour-series", "abc"}, 2, "--honour-series needs a score"},
        {{"--game-counts", "200,,250"}, 2, "--game-counts needs scores from 1 to 900"},
        {{"--series-counts", "901"}, 2, "--series-counts needs scores"},
        {{"-o", ""}, 2, "awards: an empty output file name"},
        {{"--achievements", "300-200"}, 2, "awards: --achievements needs games LOW-HIGH"},
        {{"--achievements", "275-299:"}, 2, "--achievements needs games"},
        {{"--achievements", "275-299:200,"}, 2, "--achievements needs games"},
        {{"--achievements", "250-350"}, 2, "--achievements needs games"},
        {{"--achievements", "250:180"}, 2, "--achievements needs games"},
        {{"--bogus"}, 2, "unknown option"},
        {{(dir / "nowhere").string()}, 1, "nowhere"},
        {{dir.string(), "-o", (dir / "JAN19.LGD").string()}, 1, "JAN19.LGD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(run(c.args), c.status);
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
    EXPECT_EQ(names(), (std::vector<std::string>{"JAN05.LGD", "JAN12.LGD", "JAN19.LGD", "START.LGD"}));
}

}  // namespace
}  // namespace tenpin::test
