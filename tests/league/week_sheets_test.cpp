// SPDX-License-Identifier: MIT
// The week's sheets kept beside the league file: written with every save of
// a bowled week (Save Data, the rescue file), left alone by a save of none,
// read back as they were written.
#include <gtest/gtest.h>

#include "core/week_sheets_file.hpp"
#include "league/league_file.hpp"
#include "league/league_fixtures.hpp"
#include "league/rescue.hpp"
#include "league/save_quit.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// A week of the handicap league: team 1 beat team 2 in two games, tied one.
WeekSheets aWeek(bool ended) {
    WeekSheets week;
    week.dateBowled = "JAN 12 1988";
    week.lanes = {1, 0};
    PostedSheet sheet;
    sheet.team = 1;
    sheet.teamName = "Strikers";
    PostedRow regular{"JOHN SMITH", false, 0, 12, {180, 0, 201}, {false, false, false}, 381};
    PostedRow sub{"MARY JONES", true, 2, 30, {150, 140, 130}, {false, true, false}, 420};
    sheet.rows = {regular, sub};
    sheet.totals.scratch = {330, 140, 331};
    sheet.totals.handicapPins = {42, 42, 42};
    sheet.totals.withHandicap = {372, 182, 373};
    sheet.totals.seriesScratch = 801;
    sheet.totals.handicapPinsSeries = 126;
    sheet.totals.seriesHandicap = 927;
    week.sheets = {sheet};
    if (ended) {
        week.pairs = {{1, 0, {GameWinner::firstTeam, GameWinner::tie, GameWinner::firstTeam}}};
        week.ended = true;
    }
    return week;
}

TEST(WeekSheetsFile, ReadsBackAsItWasWritten) {
    for (bool ended : {false, true}) {
        SCOPED_TRACE(ended);
        const WeekSheets week = aWeek(ended);
        std::string json = weekSheetsJson(week, handicapLeague(), "JAN12.LGD");
        std::string why;
        std::optional<WeekSheets> back = weekSheetsFromJson(json, why);
        ASSERT_TRUE(back) << why;
        EXPECT_EQ(back->dateBowled, week.dateBowled);
        EXPECT_EQ(back->lanes, week.lanes);
        EXPECT_EQ(back->ended, ended);
        ASSERT_EQ(back->sheets.size(), 1u);
        const PostedSheet& s = back->sheets[0];
        EXPECT_EQ(s.team, 1);
        EXPECT_EQ(s.rows[1].name, "MARY JONES");
        EXPECT_TRUE(s.rows[1].sub);
        EXPECT_EQ(s.rows[1].subEntry, 2);
        EXPECT_EQ(s.rows[1].blind, (std::array<bool, 3>{false, true, false}));
        EXPECT_EQ(s.rows[0].games, (std::array<float, 3>{180, 0, 201}));
        EXPECT_EQ(s.totals.withHandicap, week.sheets[0].totals.withHandicap);
        EXPECT_EQ(s.totals.seriesHandicap, 927);
        ASSERT_EQ(back->pairs.size(), ended ? 1u : 0u);
        if (ended) {
            EXPECT_EQ(back->pairs[0].games, week.pairs[0].games);
        }
        // The team on lane 1 won 1 + 0.5 + 1; a week not ended has no games won yet.
        EXPECT_NE(json.find(ended ? "\"won\": 2.5" : "\"gamesWon\": null"), std::string::npos) << json;
    }
    std::string why;
    EXPECT_FALSE(weekSheetsFromJson("{\"format\": \"tenpin-league\"}", why));
    EXPECT_EQ(why, "not a sheets file");
    EXPECT_FALSE(weekSheetsFromJson("[1,", why));
    EXPECT_EQ(why, "not JSON");
}

TEST(WeekSheetsFile, TheNameStandsBesideTheLeagueFile) {
    EXPECT_EQ(sheetsFileName("JAN19.LGD"), "JAN19.sheets.json");
    EXPECT_EQ(sheetsFileName("week/jan19.lgd"), "week/jan19.sheets.json");
    EXPECT_EQ(sheetsFileName("RESCUE2.LGD"), "RESCUE2.sheets.json");
}

class KeptSheets : public ::testing::Test {
   protected:
    KeptSheets() {
        p.league = handicapLeague();
        p.saveState = SaveState::changed;
    }
    Place saveAs(const std::string& month, const std::string& day) {
        t.terminal.line(month);
        t.terminal.line(day);
        return saveWeek(p);
    }
    TestProgram t;
    Program& p = t.p;
};

TEST_F(KeptSheets, SaveDataOfABowledWeekWritesTheSheetsBesideIt) {
    p.weekSheets = aWeek(true);
    t.files.put("JAN12.sheets.json", "an older week's");
    EXPECT_EQ(saveAs("JAN", "12"), Place::mainMenu);
    EXPECT_EQ(t.files.get("JAN12.LGD"), goldenFile("handicap_league.LGD"));
    EXPECT_EQ(t.files.get("JAN12.sheets.json"), weekSheetsJson(aWeek(true), p.league, "JAN12.LGD"));
}

TEST_F(KeptSheets, ASaveOfNoBowledWeekLeavesTheSheetsAlone) {
    // A correction of an older week opened from its file: no sheets are held.
    t.files.put("JAN05.LGD", goldenFile("handicap_league.LGD"));
    t.files.put("JAN05.sheets.json", "the week as bowled");
    p.weekSheets = aWeek(true);
    ASSERT_TRUE(readLeagueFile(p, "JAN05.LGD"));
    EXPECT_FALSE(p.weekSheets.held());
    p.saveState = SaveState::changed;
    EXPECT_EQ(saveAs("JAN", "5"), Place::mainMenu);
    EXPECT_EQ(t.files.get("JAN05.sheets.json"), "the week as bowled");
    EXPECT_FALSE(t.files.has("START.sheets.json"));
}

TEST_F(KeptSheets, TheRescueFileKeepsTheSheetsPostedSoFar) {
    p.weekSheets = aWeek(false);
    std::string where = writeRescueFile(p);
    ASSERT_FALSE(where.empty());
    ASSERT_TRUE(t.files.has("RESCUE.sheets.json"));
    EXPECT_EQ(t.files.get("RESCUE.sheets.json"), weekSheetsJson(aWeek(false), p.league, "RESCUE.LGD"));
    EXPECT_NE(t.files.get("RESCUE.sheets.json").find("\"ended\": false"), std::string::npos);

    // Without a week held, a rescue file has no sheets beside it.
    TestProgram other;
    other.p.league = handicapLeague();
    other.p.saveState = SaveState::changed;
    ASSERT_FALSE(writeRescueFile(other.p).empty());
    EXPECT_FALSE(other.files.has("RESCUE.sheets.json"));
}

}  // namespace
}  // namespace tenpin::test
