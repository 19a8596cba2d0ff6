// SPDX-License-Identifier: MIT
#include "rules/lane_sheet.hpp"

#include <gtest/gtest.h>

#include "rules/rules_fixtures.hpp"

namespace tenpin {
namespace {

using test::smallLeague;

// Posts typed score sheets to small leagues and checks both what comes back and what the league
// holds afterwards. The main test walks a table of sheets: postTypedSheet returns the rows and
// team totals, and writes the season figures into the same league, so bowlers and subs are read
// only after the call. Typed rows count from 0 while bowlers and subs count from 1, hence the
// shifted indexes. The smaller tests take one rule each: blind scores, totals too large for 16
// bits, and entering a new sub.
struct RowAfter {
    float totalPins, gamesBowled, average, handicapCopy;
};

// One typed sheet and its expected results. A negative game is a blind score and a 0 is a game not
// bowled. The braces that open a typed row hold its optional handicap: {5} overrides row 3's own
// 0, so that sheet gets 20 + 10 + 5 + 15 = 50 handicap pins a game.
struct SheetCase {
    const char* what;
    bool scratch;
    std::vector<int> subs;
    std::vector<TypedRow> rows;
    std::array<int16_t, 3> scratchGames;
    std::array<float, 3> handicapPins;
    // All 0 in a scratch league, although handicapPins is still added up there and still reaches
    // grandTotal: 580 + 70 = 650.
    std::array<int16_t, 3> withHandicap;
    float seriesScratch, seriesHandicap, grandTotal;
    std::vector<RowAfter> after;  // every row's season figures once posted
    std::vector<std::array<bool, 3>> blinds;
};

// Bowlers B1-1..B1-3 carry handicaps 20, 10 and 0; sub 2 "SUBBY" 15.
const SheetCase kSheets[] = {
    {"regulars, one of them blind",
     false,
     {},
     {{{}, {150, 160, 170}}, {{}, {-140, -140, -140}}, {{}, {200, 0, 180}}},
     {490, 300, 490},
     {30, 30, 30},
     {520, 330, 520},
     1280,
     1370,
     1370,
     {{480, 3, 160, 36}, {0, 0, 0, 0}, {380, 2, 190, 9}},
     {{false, false, false}, {true, true, true}, {false, false, false}}},
    {"a sub from the list in row 4, a handicap typed for row 3",
     false,
     {2},
     {{{}, {150, 160, 170}}, {{}, {100, 100, 100}}, {{5}, {120, 120, 120}}, {{}, {165, 175, 185}}},
     {535, 555, 575},
     {50, 50, 50},
     {585, 605, 625},
     1665,
     1815,
     1815,
     {{480, 3, 160, 36}, {300, 3, 100, 90}, {360, 3, 120, 72}, {525, 3, 175, 22}},
     {{false, false, false}, {false, false, false}, {false, false, false}, {false, false, false}}},
    {"a scratch league has no handicap line",
     true,
     {},
     {{{}, {150, 160, 170}}, {{}, {100, 0, 0}}, {{}, {0, 0, 0}}},
     {250, 160, 170},
     {30, 20, 20},
     {0, 0, 0},
     580,
     0,
     650,
     {{480, 3, 160, 36}, {100, 1, 100, 90}, {0, 0, 0, 0}},
     {{false, false, false}, {false, false, false}, {false, false, false}}},
};

TEST(LaneSheet, ASheetPostedFromTypedGamesGivesTheTeamsAndBowlersValues) {
    for (const SheetCase& c : kSheets) {
        SCOPED_TRACE(c.what);
        League league = smallLeague(2, 3, c.scratch);
        const float handicaps[] = {20, 10, 0};
        for (int b = 1; b <= 3; ++b) league.teams[0].bowlers[b].handicap = handicaps[b - 1];
        league.subCount = 2;
        league.subs[2].name = "SUBBY";
        league.subs[2].handicap = 15;
        // With no pins behind it, this 170 gives way to the sheet's own games: 525 pins in 3 games
        // make 175.
        league.subs[2].average = 170;

        PostedSheet posted = postTypedSheet(league, {0, c.subs, c.rows});
        const Team& team = league.teams[0];
        EXPECT_EQ(posted.teamName, "TEAM 1");
        EXPECT_EQ(posted.totals.scratch, c.scratchGames);
        EXPECT_EQ(posted.totals.handicapPins, c.handicapPins);
        EXPECT_EQ(posted.totals.withHandicap, c.withHandicap);
        EXPECT_EQ(posted.totals.seriesScratch, c.seriesScratch);
        EXPECT_EQ(posted.totals.seriesHandicap, c.seriesHandicap);
        EXPECT_EQ(team.game1, c.scratchGames[0]);
        EXPECT_EQ(team.grandTotal, c.grandTotal);
        // Must stop the test on a mismatch, because the loop below indexes posted.rows by the
        // expected row count.
        ASSERT_EQ(posted.rows.size(), c.after.size());
        for (std::size_t r = 0; r < c.after.size(); ++r) {
            SCOPED_TRACE("row " + std::to_string(r + 1));
            const PostedRow& row = posted.rows[r];
            EXPECT_EQ(row.blind, c.blinds[r]);
            // The league has three regulars a team, so the fourth row is the first that a sub from
            // the list fills.
            EXPECT_EQ(row.sub, r >= 3);
            const RowAfter& want = c.after[r];
            if (row.sub) {
                const Sub& sub = league.subs[row.subEntry];
                EXPECT_EQ(row.name, "SUBBY");
                EXPECT_EQ(row.subEntry, 2);
                EXPECT_EQ(sub.totalPins, want.totalPins);
                EXPECT_EQ(sub.gamesBowled, want.gamesBowled);
                EXPECT_EQ(sub.average, want.average);
                EXPECT_EQ(sub.handicapCopy, want.handicapCopy);
                EXPECT_EQ(sub.game1, c.rows[r].games[0]);
            } else {
                const Bowler& bowler = team.bowlers[r + 1];
                EXPECT_EQ(row.name, bowler.name);
                EXPECT_EQ(bowler.totalPins, want.totalPins);
                EXPECT_EQ(bowler.gamesBowled, want.gamesBowled);
                EXPECT_EQ(bowler.average, want.average);
                EXPECT_EQ(bowler.handicapCopy, want.handicapCopy);
            }
        }
    }
}

// A blind score counts for the team in full, and for the bowler not at all.
TEST(LaneSheet, ABlindScoreIsMarkedAndLeftOutOfTheBowlersRecord) {
    League league = smallLeague(2, 1);
    league.teams[0].bowlers[1].totalPins = 900;
    league.teams[0].bowlers[1].gamesBowled = 6;
    // The minus sign only marks the score: the team gets 160 + 170 + 150 = 480, while the bowler
    // gains just the 170, so 900 becomes 1070 and 6 games become 7.
    PostedSheet posted = postTypedSheet(league, {0, {}, {{{}, {-160, 170, -150}}}});
    const Bowler& bowler = league.teams[0].bowlers[1];
    EXPECT_EQ(posted.rows[0].games, (std::array<float, 3>{160, 170, 150}));
    EXPECT_EQ(posted.rows[0].blind, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(posted.rows[0].series, 480);
    EXPECT_EQ(posted.totals.seriesScratch, 480);
    EXPECT_EQ(bowler.totalPins, 1070);
    EXPECT_EQ(bowler.gamesBowled, 7);
    EXPECT_EQ(bowler.game1, 0);
    EXPECT_EQ(bowler.game2, 170);
}

// A total that does not fit a 16-bit integer is reported and stored as 0.
TEST(LaneSheet, ATotalBeyondASixteenBitIntegerIsReported) {
    League league = smallLeague(2, 1);
    // 100 + 40000 is past 32767 in games 1 and 2, which makes two reports. Game 3 was not bowled
    // and brings no handicap, so its 0 is a true total and is not reported.
    league.teams[0].bowlers[1].handicap = 40000;
    int overflows = 0;
    PostedSheet posted =
        postTypedSheet(league, {0, {}, {{{}, {100, 100, 0}}}}, [&] { ++overflows; });
    EXPECT_EQ(overflows, 2);
    EXPECT_EQ(posted.totals.withHandicap, (std::array<int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(posted.totals.scratch, (std::array<int16_t, 3>{100, 100, 0}));
}

// A new sub made on the sheet: a kept average's handicap before any pass.
TEST(LaneSheet, ANewSubTakesItsKeptAverage) {
    League league = smallLeague(2, 3);
    league.subs[4].name = "DROPPED";
    // Leftovers of an earlier sub in this entry, which must not carry over to the new name.
    league.subs[4].totalPins = 999;
    enterNewSub(league, 4, "NEW SUB", AverageChoice{2, 150});
    EXPECT_EQ(league.subs[4].name, "NEW SUB");
    EXPECT_EQ(league.subs[4].totalPins, 0);
    EXPECT_EQ(league.subs[4].averageMode, 2);
    EXPECT_EQ(league.subs[4].average, 150);
    // (200 - 150) x 90 % = 45, worked out on entry without an averages pass.
    EXPECT_EQ(league.subs[4].handicap, 45);
    // Without a choice the sub stays undecided: mode 0 and no handicap.
    enterNewSub(league, 5, "ASKED NOTHING", std::nullopt);
    EXPECT_EQ(league.subs[5].averageMode, 0);
    EXPECT_EQ(league.subs[5].handicap, 0);
}

}  // namespace
}  // namespace tenpin
