// SPDX-License-Identifier: MIT
#include "scoring/match_results.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "rules/week_end.hpp"
#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::TestProgram;

// Two teams of `bowlers` (named A1.., B1..) at 80 % of 200, no keep period.
void buildLeague(Program& p, int bowlers = 3) {
    // Team numbers start at 0, so lastTeam = 1 means two teams, while bowler rows and the
    // substitute list are filled from index 1. The handicap that follows from these settings is
    // 0.8 x (200 - average): an average of 150 gives 40, 170 gives 24. Most expected handicaps
    // below rest on those two figures, so changing base or factor here changes them too.
    League& league = p.league;
    league.lastTeam = 1;
    league.bowlersPerTeam = int16_t(bowlers);
    league.leagueKind = 1;
    league.keepAverageOn = 1;
    league.keepAverageGames = 0;
    league.mixed = 1;
    league.handicapBase = 200;
    league.handicapFactor = 0.8;
    league.teams[0].name = "ALLEYCATS";
    league.teams[1].name = "STRIKERS";
    for (int b = 1; b <= bowlers; ++b) {
        league.teams[0].bowlers[b].name = "A" + std::to_string(b);
        league.teams[1].bowlers[b].name = "B" + std::to_string(b);
    }
    // Three substitutes are on file before any test runs, which is why a newly entered one lands
    // at index 4 in the whole-week test.
    for (int s = 1; s <= 3; ++s) league.subs[s].name = "SUB" + std::to_string(s);
    league.subCount = 3;
    // Kept equal to subCount because the week's end takes subCount from this saved value. With
    // another number here, the count would change in tests that are not about it.
    p.savedSubCount = 3;
}

// Stores the raw entries. A positive value is a bowled game, 0 is no game, and a negative value is
// a blind score whose size counts for the team but not for the bowler.
void setGames(Bowler& b, float g1, float g2, float g3) {
    b.game1 = g1;
    b.game2 = g2;
    b.game3 = g3;
}

// Each test gets a fresh league, built in SetUp, and posts team 0 directly through postTeamResults
// without going through a score sheet.
class Posting : public ::testing::Test {
   protected:
    void SetUp() override { buildLeague(p); }
    Team& team() { return p.league.teams[0]; }
    // Rows 1 to bowlersPerTeam are the regular bowlers. With the default of three, row 4 is the
    // first substitute row of the week.
    Bowler& row(int r) { return team().bowlers[r]; }
    TestProgram t;
    // A reference into t, so t has to be declared before it: members are initialised in
    // declaration order.
    Program& p = t.p;
};

// One post covers three kinds of row: a missed game, a blind score and a full absence. Only games
// above 0 reach a bowler's record, whereas the team's total is taken from the sheet figures set up
// here.
TEST_F(Posting, GamesOfZeroAndBlindScoresAreNoGamesForTheBowler) {
    Bowler& a1 = row(1);
    a1.totalPins = 900;
    a1.gamesBowled = 6;
    a1.average = 150;
    a1.handicap = 40;
    a1.handicapCopy = 40;
    setGames(a1, 180, 0, 200);
    Bowler& a2 = row(2);
    a2.totalPins = 1000;
    a2.gamesBowled = 6;
    a2.average = 166;
    a2.handicap = 27;
    setGames(a2, -160, 150, 170);
    Bowler& a3 = row(3);  // a new bowler, absent
    // An arbitrary marker. It must still read 5 afterwards, which shows that posting leaves the
    // series handicap of a row without games as it was.
    a3.seriesHandicap = 5;
    team().grandTotal = 5000;
    team().seriesScratch = 1010;  // as the sheet totalled it, the blind 160 included
    team().handicapPinsSeries = 134;

    postTeamResults(p, 0, {});

    // Two of the three entries count: 6 + 2 = 8 games and 900 + 180 + 200 = 1280 pins, so the
    // average is 1280 / 8 = 160.
    EXPECT_EQ(a1.gamesBowled, 8);
    EXPECT_EQ(a1.totalPins, 1280);
    EXPECT_EQ(a1.weekSeries, 380);
    EXPECT_EQ(a1.average, 160);
    // 0.8 x (200 - 160) = 32. The new figure goes to the copy because the handicap in force is
    // still needed for this week's series and records.
    EXPECT_EQ(a1.handicapCopy, 32);  // next week's, from the new average
    EXPECT_EQ(a1.handicap, 40);      // this week's stays
    // 3 x 40: this week's handicap, not the new 32, and taken three times although one of the
    // games was 0.
    EXPECT_EQ(a1.seriesHandicap, 120);
    EXPECT_EQ(a1.averageMode, 1);

    // Posting rewrites the blind -160 to 0 in the row itself, so later steps that read the row see
    // no game there. The other two give 1000 + 320 = 1320 pins over 8 games, or 165, and a next
    // handicap of 0.8 x 35 = 28.
    EXPECT_EQ(a2.game1, 0);
    EXPECT_EQ(a2.weekSeries, 320);
    EXPECT_EQ(a2.gamesBowled, 8);
    EXPECT_EQ(a2.totalPins, 1320);
    EXPECT_EQ(a2.average, 165);
    EXPECT_EQ(a2.handicapCopy, 28);

    EXPECT_EQ(a3.gamesBowled, 0);
    EXPECT_EQ(a3.average, 0);
    EXPECT_EQ(a3.averageMode, 0);
    EXPECT_EQ(a3.seriesHandicap, 5);

    // Posting adds the sheet's scratch series and handicap pins as they stand. It does not sum the
    // rows again, which would lose the blind 160: the rows give 380 + 320 = 700, the sheet says
    // 1010.
    EXPECT_EQ(team().grandTotal, 5000 + 1010 + 134);
}

// Mode 2 marks a kept average and mode 1 a calculated one. The games compared with the keep period
// include this week's, so 6 + 3 reaches 9 and ends the period in the same post.
TEST_F(Posting, KeptAveragesLastUntilTheKeepPeriodEnds) {
    p.league.keepAverageOn = 2;
    p.league.keepAverageGames = 9;
    const struct {
        float gamesBefore, pinsBefore;
        float averageMode, average;
        float wantMode, wantAverage, wantHandicapCopy;
    } cases[] = {
        {3, 450, 2, 170, 2, 170, 24},  // 6 games: the kept 170 stands
        {6, 900, 2, 170, 1, 150, 40},  // 9 games: calculated from all 1350 pins
        {3, 630, 2, 230, 2, 230, 0},   // above the base: no negative handicap
        {0, 0, 0, 0, 0, 150, 40},      // undecided, 3 games: calculated
    };
    for (const auto& c : cases) {
        Bowler& a1 = row(1);
        // Posting adds to the totals already in the row, so the row is cleared before each case.
        // Otherwise the games and pins of the previous case would be carried along.
        a1 = Bowler{};
        a1.gamesBowled = c.gamesBefore;
        a1.totalPins = c.pinsBefore;
        a1.averageMode = c.averageMode;
        a1.average = c.average;
        // Always 450 pins in three games. In the third case a calculated average would be (630 +
        // 450) / 6 = 180, so the expected 230 proves that the kept one was used; its handicap, 0.8
        // x (200 - 230) = -24, is cut off at 0.
        setGames(a1, 140, 150, 160);
        postTeamResults(p, 0, {});
        SCOPED_TRACE(c.gamesBefore * 1000 + c.average);
        EXPECT_EQ(a1.gamesBowled, c.gamesBefore + 3);
        // The undecided case stays at mode 0 with 3 of 9 games, although its average is already
        // calculated as 450 / 3 = 150.
        EXPECT_EQ(a1.averageMode, c.wantMode);
        EXPECT_EQ(a1.average, c.wantAverage);
        EXPECT_EQ(a1.handicapCopy, c.wantHandicapCopy);
    }
}

// A substitute has two places: the row on the team's sheet for this week and a lasting record in
// the league's list. The row supplies the games, and the record receives the pins, games, average
// and next handicap.
TEST_F(Posting, ASubstitutesRecordTakesItsRowsGames) {
    team().subsThisWeek = 1;
    Sub& sub = p.league.subs[2];
    sub.totalPins = 450;
    sub.gamesBowled = 3;
    sub.average = 150;
    sub.handicap = 40;
    sub.handicapCopy = 40;
    Bowler& subRow = row(4);
    subRow.name = "SUB2";
    subRow.handicap = 40;
    subRow.average = 150;
    setGames(subRow, 170, -150, 180);

    // The list names the substitute record for each substitute row in order, so the single entry 2
    // ties row 4 to subs[2].
    postTeamResults(p, 0, {2});

    EXPECT_EQ(sub.game1, 170);
    // The blind -150 arrives as 0 and is left out of the sums: 450 + 170 + 180 = 800 pins in 3 + 2
    // = 5 games, average 160, next handicap 32.
    EXPECT_EQ(sub.game2, 0);
    EXPECT_EQ(sub.game3, 180);
    EXPECT_EQ(sub.gamesBowled, 5);
    EXPECT_EQ(sub.totalPins, 800);
    EXPECT_EQ(sub.average, 160);
    EXPECT_EQ(sub.handicapCopy, 32);
    // The week's series is not carried into the substitute's record, unlike a bowler's row, where
    // posting fills it in.
    EXPECT_EQ(sub.weekSeries, 0);
    EXPECT_EQ(sub.averageMode, 1);
    EXPECT_EQ(sub.handicap, 40);
    // The neighbouring record must stay untouched, which would catch an index that is off by one.
    EXPECT_EQ(p.league.subs[1].gamesBowled, 0);
}

// A substitute's kept average lasts while its games stay below the keep
// period; the week whose games reach it calculates the average from every pin.
TEST_F(Posting, ASubstitutesKeptAverageEndsWhenItsGamesReachTheKeepPeriod) {
    p.league.keepAverageOn = 2;
    p.league.keepAverageGames = 9;
    const struct {
        const char* what;
        float gamesBefore, pinsBefore;
        float g1, g2, g3;
        float wantGames, wantMode, wantAverage, wantHandicapCopy;
    } cases[] = {
        {"three games reach nine", 6, 900, 140, 150, 160, 9, 1, 150, 40},
        {"one game reaches nine", 8, 1200, 150, 0, 0, 9, 1, 150, 40},
        {"eight games stay kept", 5, 750, 140, 150, 160, 8, 2, 170, 24},
        {"a game of 0 does not count", 6, 900, 140, 150, 0, 8, 2, 170, 24},
        {"nor does a blind score", 6, 900, 140, -150, 160, 8, 2, 170, 24},
        {"past the period already, no games this week", 9, 1800, 0, 0, 0, 9, 1, 200, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        team().subsThisWeek = 1;
        Sub& sub = p.league.subs[2];
        // Record and row are both rebuilt for each case since posting accumulates into the record.
        // The kept 170 goes with its handicap of 24, so a change to 150 and 40 can come only from
        // a recalculation.
        sub = Sub{};
        sub.name = "SUB2";
        sub.gamesBowled = c.gamesBefore;
        sub.totalPins = c.pinsBefore;
        sub.averageMode = 2;
        sub.average = 170;
        sub.handicapCopy = 24;
        Bowler& subRow = row(4);
        subRow = Bowler{};
        subRow.name = "SUB2";
        setGames(subRow, c.g1, c.g2, c.g3);
        postTeamResults(p, 0, {2});
        // In the last case the substitute has 9 games before the week and adds none, yet the
        // average is still recalculated: 1800 / 9 = 200, which leaves a handicap of 0.
        EXPECT_EQ(sub.gamesBowled, c.wantGames);
        EXPECT_EQ(sub.averageMode, c.wantMode);
        EXPECT_EQ(sub.average, c.wantAverage);
        EXPECT_EQ(sub.handicapCopy, c.wantHandicapCopy);
    }
}

// keepAverageOn stays at 1 here, so the kept average comes from the record's own mode 2. The 2
// games posted are below the 9 of the keep period, and the mode has to stay 2.
TEST_F(Posting, ANewSubstituteWithAKeptAverageGetsItsHandicap) {
    p.league.keepAverageGames = 9;
    team().subsThisWeek = 1;
    Sub& sub = p.league.subs[3];
    sub.averageMode = 2;
    sub.average = 210;
    // This is what the formula gives for 210 without a lower limit: 0.8 x (200 - 210) = -8. The
    // copy for next week must come out as 0 instead.
    sub.handicap = -8;
    // The row gets no name in this test: the index passed to postTeamResults is enough to find the
    // record.
    setGames(row(4), 200, 220, 0);
    postTeamResults(p, 0, {3});
    EXPECT_EQ(sub.gamesBowled, 2);
    EXPECT_EQ(sub.totalPins, 420);
    EXPECT_EQ(sub.average, 210);
    EXPECT_EQ(sub.handicapCopy, 0);
    EXPECT_EQ(sub.averageMode, 2);
}

// --- the high-game table ---

struct Place3 {
    std::string name;
    int score;
};

// One offer made to the same starting record, with the three places expected after it. The rule
// number is used only to label a failure.
struct OfferCase {
    int rule;  // which of the seventeen placing rules applies
    float score;
    std::string name;
    Place3 first, second, third;  // after the offer
};

// The starting record. The scores lie 50 apart, so an offer can fall above, on or between the
// places. The names are longer than six letters, so joining them on a tie shows the cut: each side
// keeps six, as in ALLEYC+X.
const Place3 CATS{"ALLEYCATS", 600}, STRIKERS{"STRIKERS", 550}, PINS{"PINHEADS", 500};

// The outcome depends on where the score falls and on who already holds a place. A holder's better
// score replaces its own place instead of adding a second one, a tie by a newcomer joins the
// names, and a tie by the holder of that place or a higher one changes nothing. A holder of a
// lower place who ties first moves up alone: STRIKERS with 600 pushes ALLEYCATS to second.
const OfferCase OFFERS[] = {
    {1, 499, "X", CATS, STRIKERS, PINS},
    {2, 610, "ALLEYCATS", {"ALLEYCATS", 610}, STRIKERS, PINS},
    {3, 610, "STRIKERS", {"STRIKERS", 610}, CATS, PINS},
    {4, 610, "X", {"X", 610}, CATS, STRIKERS},
    {4, 610, "PINHEADS", {"PINHEADS", 610}, CATS, STRIKERS},
    {5, 600, "ALLEYCATS", CATS, STRIKERS, PINS},
    {6, 600, "STRIKERS", {"STRIKERS", 600}, CATS, PINS},
    {7, 600, "X", {"ALLEYC+X", 600}, STRIKERS, PINS},
    {8, 560, "ALLEYCATS", CATS, STRIKERS, PINS},
    {9, 560, "STRIKERS", CATS, {"STRIKERS", 560}, PINS},
    {10, 560, "X", CATS, {"X", 560}, STRIKERS},
    {10, 560, "PINHEADS", CATS, {"PINHEADS", 560}, STRIKERS},
    {11, 550, "ALLEYCATS", CATS, STRIKERS, PINS},
    {11, 550, "STRIKERS", CATS, STRIKERS, PINS},
    {12, 550, "XAVIER THE GREAT", CATS, {"STRIKE+XAVIER", 550}, PINS},
    {13, 520, "ALLEYCATS", CATS, STRIKERS, PINS},
    {13, 520, "STRIKERS", CATS, STRIKERS, PINS},
    {14, 520, "PINHEADS", CATS, STRIKERS, {"PINHEADS", 520}},
    {15, 520, "X", CATS, STRIKERS, {"X", 520}},
    {16, 500, "PINHEADS", CATS, STRIKERS, PINS},
    {16, 500, "STRIKERS", CATS, STRIKERS, PINS},
    {16, 500, "ALLEYCATS", CATS, STRIKERS, PINS},
    {17, 500, "X", CATS, STRIKERS, {"PINHEA+X", 500}},
};

// Runs the offers against the first and the last group of three in the 36-entry table, so that a
// position fixed to one group would show up.
TEST(HighGames, EveryPlacingRule) {
    for (int g : {1, 34}) {
        for (const OfferCase& c : OFFERS) {
            League league;
            HighGameTable& table = league.highGames;
            table[g] = {CATS.name, int16_t(CATS.score)};
            table[g + 1] = {STRIKERS.name, int16_t(STRIKERS.score)};
            table[g + 2] = {PINS.name, int16_t(PINS.score)};
            offerHighGame(league, g, c.score, c.name);
            SCOPED_TRACE(::testing::Message() << "case " << c.rule << " " << c.name << " g " << g);
            const Place3* want[] = {&c.first, &c.second, &c.third};
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(table[g + k].highGameName, want[k]->name) << "place " << k + 1;
                EXPECT_EQ(table[g + k].highGameScore, want[k]->score) << "place " << k + 1;
            }
            // Entry 33 lies just before the last group and must stay empty. For g = 1 there is no
            // earlier record entry to look at.
            if (g > 1) {
                EXPECT_EQ(table[g - 1].highGameName, "");
            }
        }
    }
}

struct Offer {
    float score;
    std::string name;
};

// Several offers made to an empty record, where the result depends on the order in which they
// come.
struct SequenceCase {
    const char* what;
    std::vector<Offer> offers;
    Place3 first, second, third;
};

// Empty places have no name and a score of 0, so an offered 0 counts as a tie and is joined to the
// empty name. BOB then JIM gives +BOB, then +BOB+JIM. Skipping zeros in offerHighGame would change
// these results.
TEST(HighGames, ResultsOfferedInTurn) {
    const SequenceCase cases[] = {
        {"an empty record fills from the top",
         {{600, "ALLEYCATS"}, {550, "STRIKERS"}, {500, "PINHEADS"}},
         CATS,
         STRIKERS,
         PINS},
        {"a tie with first place joins the names",
         {{600, "ALLEYCATS"}, {600, "STRIKERS"}},
         {"ALLEYC+STRIKE", 600},
         {"", 0},
         {"", 0}},
        {"second place beating first swaps with it; third stays",
         {{600, "ALLEYCATS"}, {550, "STRIKERS"}, {500, "PINHEADS"}, {620, "STRIKERS"}},
         {"STRIKERS", 620},
         CATS,
         PINS},
        {"a holder improving keeps its one place",
         {{600, "ALLEYCATS"},
          {550, "STRIKERS"},
          {500, "PINHEADS"},
          {580, "STRIKERS"},
          {590, "PINHEADS"}},
         CATS,
         {"PINHEADS", 590},
         {"STRIKERS", 580}},
        {"absent bowlers' zeros join the empty places",
         {{0, "BOB"}, {0, "JIM"}},
         {"+BOB+JIM", 0},
         {"", 0},
         {"", 0}},
        {"a zero after one result joins the empty second place",
         {{180, "ANN"}, {0, "BOB"}},
         {"ANN", 180},
         {"+BOB", 0},
         {"", 0}},
    };
    for (const SequenceCase& c : cases) {
        League league;
        // Entry 16 starts a group in the middle of the table. The offers build on each other, so a
        // fresh league is needed per case but not per offer.
        for (const Offer& o : c.offers) offerHighGame(league, 16, o.score, o.name);
        SCOPED_TRACE(c.what);
        const HighGameTable& table = league.highGames;
        const Place3* want[] = {&c.first, &c.second, &c.third};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(table[16 + k].highGameName, want[k]->name) << "place " << k + 1;
            EXPECT_EQ(table[16 + k].highGameScore, want[k]->score) << "place " << k + 1;
        }
    }
}

// --- the week's end ---

struct GamesWonCase {
    float a[3], aPins[3], b[3], bPins[3];
    float wonA, wonB;
};

// Each game is decided on pins plus handicap pins. In the fourth case A wins the first by 700 to
// 650, then loses 600 to 650 and 600 to 700, which makes 1 to 2.
TEST(WeekEnd, GamesWonPerGameWithHandicapPins) {
    const GamesWonCase cases[] = {
        {{700, 700, 700}, {0, 0, 0}, {600, 600, 600}, {0, 0, 0}, 3, 0},
        {{700, 650, 600}, {0, 0, 0}, {700, 650, 600}, {0, 0, 0}, 1.5, 1.5},
        {{700, 600, 650}, {0, 0, 0}, {650, 650, 650}, {0, 0, 0}, 1.5, 1.5},
        {{600, 600, 600}, {100, 0, 0}, {650, 600, 700}, {0, 50, 0}, 1, 2},
        // A scratch league's typed handicaps count as well.
        {{600, 600, 600}, {0, 0, 10}, {600, 600, 600}, {0, 0, 0}, 2, 1},
    };
    for (const GamesWonCase& c : cases) {
        TestProgram t;
        Program& p = t.p;
        buildLeague(p);
        p.league.leagueKind = 2;
        // Lane 1 holds STRIKERS (team 1) as A, lane 2 ALLEYCATS as B.
        Team& a = p.league.teams[1];
        Team& b = p.league.teams[0];
        // The teams start with uneven totals, one with a half game, to show that the week's wins
        // are added and do not replace the season's.
        a.gamesWon = 10;
        b.gamesWon = 4.5;
        // The team keeps its games and pins in separate fields, so pointers let the loop fill them
        // by game number.
        float* aGames[] = {&a.game1, &a.game2, &a.game3};
        float* aPins[] = {&a.handicapPins1, &a.handicapPins2, &a.handicapPins3};
        float* bGames[] = {&b.game1, &b.game2, &b.game3};
        float* bPins[] = {&b.handicapPins1, &b.handicapPins2, &b.handicapPins3};
        for (int j = 0; j < 3; ++j) {
            *aGames[j] = c.a[j];
            *aPins[j] = c.aPins[j];
            *bGames[j] = c.b[j];
            *bPins[j] = c.bPins[j];
        }
        // The last argument is the lane to go on from, counted from 0. With 2 lanes both are
        // already done, so no sheet is opened and the scoring goes straight to the week's end.
        EXPECT_EQ(runWeekScoring(p, {1, 0}, 2), Place::mainMenu);  // no lane left: the week's end
        EXPECT_EQ(a.gamesWon, 10 + c.wonA);
        EXPECT_EQ(b.gamesWon, 4.5 + c.wonB);
    }
}

// Opponents are neighbours in the lane list, not in team number: lanes 1 and 2 hold teams 2 and 0,
// lanes 3 and 4 teams 3 and 1. Pairing by number would match 500 with 400 and give team 0 the
// wins.
TEST(WeekEnd, GamesWonForEveryPairOfLanes) {
    TestProgram t;
    Program& p = t.p;
    buildLeague(p);
    p.league.lastTeam = 3;
    const int lanes[] = {2, 0, 3, 1};
    const float firstGame[] = {500, 400, 600, 300};  // teams 0..3
    for (int team = 0; team < 4; ++team) {
        Team& x = p.league.teams[team];
        x.name = "T" + std::to_string(team);
        x.game1 = x.game2 = x.game3 = firstGame[team];
    }
    runWeekScoring(p, std::vector<int>(std::begin(lanes), std::end(lanes)), 4);
    EXPECT_EQ(p.league.teams[2].gamesWon, 3);  // 600 against 500
    EXPECT_EQ(p.league.teams[0].gamesWon, 0);
    EXPECT_EQ(p.league.teams[1].gamesWon, 3);  // 400 against 300
    EXPECT_EQ(p.league.teams[3].gamesWon, 0);
}

// A hand-made file with three teams: the team on the last lane bowls alone
// and wins nothing, and no team is matched against a lane that is not there.
TEST(WeekEnd, TheTeamOnAnUnpairedLastLaneWinsNothing) {
    TestProgram t;
    Program& p = t.p;
    buildLeague(p);
    p.league.lastTeam = 2;
    p.league.teams[2].name = "PINHEADS";
    // The list is longer than the three teams need. Taking the fourth entry as real would match
    // team 1's 700 against team 0's 500 and give it three wins it must not get.
    const int lanes[] = {2, 0, 1, 0};  // lane 4 holds an older week's team
    const float games[] = {500, 700, 600};  // teams 0..2
    for (int team = 0; team <= 2; ++team) {
        Team& x = p.league.teams[team];
        x.game1 = x.game2 = x.game3 = games[team];
    }
    runWeekScoring(p, std::vector<int>(std::begin(lanes), std::end(lanes)), 3);
    EXPECT_EQ(p.league.teams[2].gamesWon, 3);  // 600 against 500
    EXPECT_EQ(p.league.teams[0].gamesWon, 0);
    EXPECT_EQ(p.league.teams[1].gamesWon, 0);  // 700, but alone
    // Having no opponent affects only the games won: the lone team's games are still counted, and
    // its 700 still takes first place in the team record.
    EXPECT_EQ(p.league.teams[1].gamesBowled, 3);
    EXPECT_EQ(p.league.highGames[1].highGameName, "STRIKERS");
    EXPECT_EQ(p.standings[0].standingTeamName, "PINHEADS");
}

// Checks the counters the week's end updates, with lanes already finished so that no sheet changes
// the values set here.
TEST(WeekEnd, GamesBowledSubCountAndStandings) {
    TestProgram t;
    Program& p = t.p;
    buildLeague(p);
    p.savedSubCount = 5;
    p.standingsSorted = 1;
    Team& cats = p.league.teams[0];
    Team& strikers = p.league.teams[1];
    cats.gamesBowled = 27;
    strikers.gamesBowled = 27;
    // The first game alone decides whether the team's three games are counted. ALLEYCATS stay at
    // 27 despite scores in games 2 and 3, while STRIKERS go from 27 to 30 with only a first game.
    cats.game1 = 0;  // no first game this week: no games bowled
    cats.game2 = 500;
    cats.game3 = 100;
    strikers.game1 = 480;
    // A large pin total for the team with fewer wins: games won must come before pins when the
    // standings are sorted.
    strikers.grandTotal = 9000;
    runWeekScoring(p, {0, 1}, 2);
    EXPECT_EQ(cats.gamesBowled, 27);
    EXPECT_EQ(strikers.gamesBowled, 30);
    // The 5 set in savedSubCount replaces the 3 that buildLeague put in the league.
    EXPECT_EQ(p.league.subCount, 5);
    EXPECT_EQ(p.standingsSorted, 1);
    EXPECT_EQ(p.standings[0].standingTeamName, "ALLEYCATS");  // 2 games won to 1
}

// The first twelve entries are the team records, four groups of three. The series are read from
// the team's stored totals, so the test sets 1840 and 150 itself, to agree with the games: 610 +
// 640 + 590 and 3 x 50.
TEST(WeekEnd, TeamRecordsTakeGamesSeriesAndHandicaps) {
    TestProgram t;
    Program& p = t.p;
    buildLeague(p);
    Team& cats = p.league.teams[0];
    cats.game1 = 610;
    cats.game2 = 640;
    cats.game3 = 590;
    cats.handicapPins1 = cats.handicapPins2 = cats.handicapPins3 = 50;
    cats.seriesScratch = 1840;
    cats.handicapPinsSeries = 150;
    runWeekScoring(p, {0, 1}, 2);
    const HighGameTable& table = p.league.highGames;
    // A holder's better game replaces its own place; STRIKERS' three games of 0
    // each join the empty second place.
    const Place3 want[] = {
        {"ALLEYCATS", 640},  {"+STRIK+STRIKE", 0}, {"", 0},  // scratch game
        {"ALLEYCATS", 690},  {"+STRIK+STRIKE", 0}, {"", 0},  // handicap game
        {"ALLEYCATS", 1840}, {"+STRIKE", 0},       {"", 0},  // scratch series
        {"ALLEYCATS", 1990}, {"+STRIKE", 0},       {"", 0},  // handicap series
    };
    // STRIKERS' first 0 turns the empty name into +STRIKE. The second cuts that to +STRIK and
    // appends +STRIKE, and the third gives the same text again. A series is offered once, so there
    // it stays +STRIKE.
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(table[1 + k].highGameName, want[k].name) << "entry " << 1 + k;
        EXPECT_EQ(table[1 + k].highGameScore, want[k].score) << "entry " << 1 + k;
    }
}

// Each team's (and bowler's) three games are offered before the next team's:
// taken game by game across the teams, BRAVO's 600 would come before ALPHA's
// and the names would not be joined.
TEST(WeekEnd, OffersGoTeamByTeamThenGameByGame) {
    TestProgram t;
    Program& p = t.p;
    buildLeague(p, 1);
    const char* teamNames[] = {"ALPHA", "BRAVO"};
    const float games[2][3] = {{500, 600, 0}, {600, 550, 0}};
    for (int team = 0; team < 2; ++team) {
        Team& x = p.league.teams[team];
        x.name = teamNames[team];
        x.game1 = games[team][0];
        x.game2 = games[team][1];
        x.game3 = games[team][2];
        Bowler& b = x.bowlers[1];
        setGames(b, games[team][0], games[team][1], games[team][2]);
        // No sheet is posted here, so the series has to be filled in by hand for the series
        // records.
        b.weekSeries = b.game1 + b.game2 + b.game3;
    }
    p.league.teams[0].bowlers[1].name = "ANN";
    p.league.teams[1].bowlers[1].name = "BOB";
    runWeekScoring(p, {0, 1}, 2);
    const HighGameTable& table = p.league.highGames;
    const struct {
        int g;
        Place3 first, second;
    } records[] = {
        {1, {"ALPHA+BRAVO", 600}, {"BRAVO", 550}},  // team scratch game
        {4, {"ALPHA+BRAVO", 600}, {"BRAVO", 550}},  // team handicap game
        {13, {"ANN+BOB", 600}, {"BOB", 550}},       // bowler scratch game
        {16, {"ANN+BOB", 600}, {"BOB", 550}},       // bowler handicap game
        {25, {"ANN+BOB", 600}, {"BOB", 550}},
    };
    for (const auto& r : records) {
        // The joined name no longer equals BRAVO, so BRAVO's 550 is not taken as a holder's lesser
        // game and goes to second place. The third place, which collects zeros, is not checked.
        EXPECT_EQ(table[r.g].highGameName, r.first.name) << "entry " << r.g;
        EXPECT_EQ(table[r.g].highGameScore, r.first.score) << "entry " << r.g;
        EXPECT_EQ(table[r.g + 1].highGameName, r.second.name) << "entry " << r.g + 1;
        EXPECT_EQ(table[r.g + 1].highGameScore, r.second.score) << "entry " << r.g + 1;
    }
}

// With mixed = 2 the bowler records split by sex: entries 13 to 24 take sex 1 and entries 25 to 36
// sex 2. Within each half the groups are scratch game, handicap game, scratch series and handicap
// series.
TEST(WeekEnd, BowlerRecordsBySexAndNeverSubstitutes) {
    TestProgram t;
    Program& p = t.p;
    buildLeague(p, 2);
    p.league.mixed = 2;
    Team& cats = p.league.teams[0];
    cats.subsThisWeek = 1;
    Bowler& man = cats.bowlers[1];
    man.sex = 1;
    setGames(man, 210, 0, 0);
    man.weekSeries = 210;
    man.handicap = 10;
    man.seriesHandicap = 30;
    Bowler& woman = cats.bowlers[2];
    woman.sex = 2;
    setGames(woman, 0, 190, 0);
    woman.weekSeries = 190;
    cats.bowlers[3].name = "SUB1";  // the week's substitute row
    // With two bowlers per team, row 3 lies past the regular rows. Its 299 would head both game
    // groups if the loop over bowlers ran on into the substitutes.
    setGames(cats.bowlers[3], 299, 299, 299);
    cats.bowlers[3].weekSeries = 897;
    runWeekScoring(p, {0, 1}, 2);
    const HighGameTable& table = p.league.highGames;
    EXPECT_EQ(table[13].highGameName, "A1");
    EXPECT_EQ(table[13].highGameScore, 210);
    EXPECT_EQ(table[16].highGameScore, 220);  // game + handicap
    EXPECT_EQ(table[19].highGameScore, 210);
    EXPECT_EQ(table[22].highGameScore, 240);  // series + 3 x handicap
    EXPECT_EQ(table[25].highGameName, "A2");
    EXPECT_EQ(table[25].highGameScore, 190);
    for (int k = 13; k <= 36; ++k) {
        // Searches inside the name because ties join names: a wrong entry could sit in the middle
        // of a longer one.
        EXPECT_EQ(table[k].highGameName.find("SUB1"), std::string::npos) << k;
        EXPECT_EQ(table[k].highGameName.find(k <= 24 ? "A2" : "A1"), std::string::npos) << k;
    }
}

// With mixed = 1 a bowler's results go to both halves, so entry k must match entry k + 12 in name
// and score. The mixture of zeros, a blind score and different handicaps gives the comparison ties
// and joined names to work on.
TEST(WeekEnd, ANotMixedLeagueFillsBothBowlerGroupsAlike) {
    TestProgram t;
    Program& p = t.p;
    buildLeague(p);
    const float games[2][3][3] = {
        {{180, 190, 200}, {150, 0, 160}, {0, 0, 0}},
        {{210, 170, 0}, {-160, 140, 150}, {120, 130, 140}},
    };
    for (int team = 0; team < 2; ++team) {
        for (int b = 1; b <= 3; ++b) {
            Bowler& x = p.league.teams[team].bowlers[b];
            setGames(x, games[team][b - 1][0], games[team][b - 1][1], games[team][b - 1][2]);
            x.handicap = float(10 * b);
            x.weekSeries = x.game1 + x.game2 + x.game3;
            x.seriesHandicap = 3 * x.handicap;
        }
    }
    runWeekScoring(p, {0, 1}, 2);
    const HighGameTable& table = p.league.highGames;
    EXPECT_EQ(table[13].highGameName, "B1");
    EXPECT_EQ(table[13].highGameScore, 210);
    for (int k = 13; k <= 24; ++k) {
        EXPECT_EQ(table[k].highGameName, table[k + 12].highGameName) << k;
        EXPECT_EQ(table[k].highGameScore, table[k + 12].highGameScore) << k;
    }
}

// --- a whole week through the sheets ---

TEST(WholeWeek, TwoSheetsPostedAndTheWeekEnded) {
    TestProgram t;
    Program& p = t.p;
    buildLeague(p, 2);
    League& league = p.league;
    for (int team = 0; team < 2; ++team) {
        for (int b = 1; b <= 2; ++b) {
            Bowler& x = league.teams[team].bowlers[b];
            x.totalPins = 450;
            x.gamesBowled = 3;
            x.average = 150;
            x.handicap = 40;
            x.handicapCopy = 40;
        }
    }
    // Lane 1: STRIKERS, A1's games blind in game 1; lane 2: ALLEYCATS with a new sub.
    for (const char* key : {"", "-160", "150", "170", "100", "110", "120"}) t.terminal.line(key);
    t.terminal.keys({"Y"});
    // One substitute this week: 0 leads to a new entry and the name is typed next. The games of A1
    // and A2 follow, and the closing 1 is SAM's handicap.
    for (const char* key : {"1", "0", "sam", "200", "210", "220", "130", "0", "140", "1"})
        t.terminal.line(key);
    // SAM has no handicap or average: his handicap cell comes first.
    for (const char* key : {"190", "180", "170"}) t.terminal.line(key);
    t.terminal.keys({"Y"});

    // Starting from lane 0 opens both sheets, in contrast to the week-end tests, which start past
    // the last lane.
    EXPECT_EQ(runWeekScoring(p, {1, 0}, 0), Place::mainMenu);
    // A key left over would mean the sheets asked for fewer entries than were queued, and the
    // figures below would rest on shifted input.
    EXPECT_TRUE(t.terminal.pending.empty());
    EXPECT_EQ(t.terminal.bells, 0);

    const Team& strikers = league.teams[1];
    EXPECT_EQ(strikers.game1, 260);  // the blind 160 counts for the team
    EXPECT_EQ(strikers.handicapPins1, 80);
    EXPECT_EQ(strikers.seriesScratch, 810);
    EXPECT_EQ(strikers.grandTotal, 810 + 240);
    const Bowler& b1 = strikers.bowlers[1];
    EXPECT_EQ(b1.gamesBowled, 5);
    EXPECT_EQ(b1.totalPins, 450 + 320);
    // 770 pins in 5 games make 154. The handicap 0.8 x 46 = 36.8 is cut down to 36, not rounded to
    // 37.
    EXPECT_EQ(b1.average, 154);
    EXPECT_EQ(b1.handicapCopy, 36);

    const Team& cats = league.teams[0];
    EXPECT_EQ(cats.game1, 200 + 130 + 190);
    EXPECT_EQ(cats.game2, 210 + 0 + 180);
    // Handicap pins are added per game bowled, so A2's missed second game brings no 40. In games 1
    // and 3 the team has 40 + 40 + 1 = 81.
    EXPECT_EQ(cats.handicapPins2, 40 + 1);  // A2's 0 adds nothing; SAM's typed 1
    EXPECT_EQ(cats.seriesScratch, 630 + 270 + 540);
    EXPECT_EQ(league.subCount, 4);
    const Sub& sam = league.subs[4];
    EXPECT_EQ(sam.name, "SAM");
    EXPECT_EQ(sam.gamesBowled, 3);
    EXPECT_EQ(sam.totalPins, 540);
    EXPECT_EQ(sam.average, 180);
    // The typed 1 served for this week alone. The next handicap comes from the new average: 540 /
    // 3 = 180 and 0.8 x 20 = 16.
    EXPECT_EQ(sam.handicapCopy, 16);

    EXPECT_EQ(cats.gamesBowled, 3);
    EXPECT_EQ(strikers.gamesBowled, 3);
    // With handicap: cats 520+81, 390+41, 530+81; strikers 260+80, 260+80, 290+80.
    EXPECT_EQ(cats.gamesWon, 3);
    EXPECT_EQ(strikers.gamesWon, 0);
    EXPECT_EQ(league.highGames[1].highGameName, "ALLEYCATS");
    // The game of 520 is offered first and the later 530 replaces it in the same place, which
    // leaves second place free for STRIKERS' best game.
    EXPECT_EQ(league.highGames[1].highGameScore, 530);
    EXPECT_EQ(league.highGames[2].highGameName, "STRIKERS");
    EXPECT_EQ(league.highGames[2].highGameScore, 290);
    EXPECT_EQ(league.highGames[13].highGameName, "A1");
    EXPECT_EQ(league.highGames[13].highGameScore, 220);
    EXPECT_EQ(league.highGames[14].highGameName, "B1");  // SAM's 190 is no bowler record
    EXPECT_EQ(league.highGames[14].highGameScore, 170);
    EXPECT_EQ(league.highGames[15].highGameName, "A2");
    EXPECT_EQ(league.highGames[15].highGameScore, 140);
    EXPECT_EQ(p.standings[0].standingTeamName, "ALLEYCATS");
}

}  // namespace
}  // namespace tenpin
