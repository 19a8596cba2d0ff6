// SPDX-License-Identifier: MIT
// The next season's start made by tenpin rollover, opened in the program as
// a season's start and its first week typed through the keys: every sheet
// carries the handicap of last season's final average.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "commands/command_fixture.hpp"
#include "commands/rollover_command.hpp"
#include "league/league_file.hpp"
#include "platform/posix_file_system.hpp"
#include "rules/average_rules.hpp"
#include "support/journey.hpp"

namespace tenpin::test {
namespace {

class RolloverJourney : public CommandTest {
   protected:
    void SetUp() override {
        CommandTest::SetUp();
        home = std::filesystem::current_path();
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        std::filesystem::current_path(home);
        CommandTest::TearDown();
    }
    std::filesystem::path home;
};

TEST_F(RolloverJourney, TheFirstWeekIsBowledOnLastSeasonsHandicaps) {
    const std::string last = std::string(TENPIN_SOURCE_DIR) + "/examples/demo/JAN19.LGD";
    ASSERT_EQ(rolloverCommand({last, "-o", (dir / "START.LGD").string()}, io), 0) << err.str();

    League finals;
    {
        std::ifstream in(last, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        ASSERT_EQ(parseLeagueFile(bytes.str(), finals), 0);
        workOutAllAverages(finals);
    }

    // Every bowler bowls 150, 160 and 170; lanes in team order.
    WeekAnswers week;
    week.date = "SEP 7 2027";
    week.month = "SEP";
    week.day = "07";
    for (int t = 1; t <= finals.lastTeam + 1; ++t) week.lanes.push_back(t);
    for (int t = 0; t <= finals.lastTeam; ++t) {
        Sheet sheet;
        for (int b = 1; b <= finals.bowlersPerTeam; ++b) sheet.rows.push_back({{150, 160, 170}, false});
        week.sheets.push_back(sheet);
    }
    PosixFileSystem files;
    RunResult result = runScript(files, [&](Driver& d) { typeWeek(d, week); });
    ASSERT_EQ(result.problem, "");
    ASSERT_TRUE(std::filesystem::exists(dir / "SEP07.LGD"));

    // Each team's handicap pins of the week: its bowlers' handicaps of last
    // season's averages, game by game.
    for (int t = 0; t <= finals.lastTeam; ++t) {
        float handicaps = 0;
        for (int b = 1; b <= finals.bowlersPerTeam; ++b)
            handicaps += std::max(0.0f, handicapOf(finals, finals.teams[t].bowlers[b].average));
        const Team& team = result.league.teams[t];
        SCOPED_TRACE(team.name);
        EXPECT_EQ(team.handicapPins1, handicaps);
        EXPECT_EQ(team.handicapPins3, handicaps);
        EXPECT_EQ(team.gamesBowled, 3);
        for (int b = 1; b <= finals.bowlersPerTeam; ++b) {
            EXPECT_EQ(team.bowlers[b].gamesBowled, 3);
            EXPECT_EQ(team.bowlers[b].totalPins, 480);
        }
    }
}

}  // namespace
}  // namespace tenpin::test
