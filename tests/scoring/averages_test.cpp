// SPDX-License-Identifier: MIT
#include "scoring/averages.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::jumpOf;
using test::screenRow;
using test::TestProgram;

// A league of `teams` teams with `bowlers` regular bowlers each, base 200 at
// `percent` %, no keep period, not mixed.
void makeLeague(League& league, int teams, int bowlers, double percent = 80) {
    // The index of the last team, counted from 0, and not the number of teams.
    league.lastTeam = int16_t(teams - 1);
    league.bowlersPerTeam = int16_t(bowlers);
    league.handicapBase = 200;
    league.handicapFactor = percent / 100.0;
    // 1 switches the keep period off and 2 switches it on; mixed below uses the same two values.
    league.keepAverageOn = 1;
    league.keepAverageGames = 0;
    league.mixed = 1;
    for (int t = 0; t < teams; ++t) {
        league.teams[t].name = "TEAM" + std::to_string(t + 1);
        for (int b = 1; b <= bowlers; ++b) {
            Bowler& bowler = league.teams[t].bowlers[b];
            bowler.name = "BOWLER" + std::to_string(t + 1) + std::to_string(b);
            // Mode 0 is undecided, 1 calculates from the pins and 2 keeps the entered average.
            // Starting at 1 means that a test which wants a question must first set a bowler back
            // to 0.
            bowler.averageMode = 1;
            bowler.sex = 1;
        }
    }
}

// Switches the keep period on for the given number of games. Bowlers keep their modes, so those at
// mode 1 are still not asked.
void keepPeriod(League& league, float games) {
    league.keepAverageOn = 2;
    league.keepAverageGames = games;
}

// What the pass asked, in order: the name on row 13 and the prompt on row 24
// each time a question is first shown.
struct QuestionLog {
    std::vector<std::string> asked;
    // Hooks into the terminal's reads, when the question is already on the screen. The hook holds
    // pointers to this log and to the program, so both must live as long as keys are read.
    void attach(TestProgram& tp) {
        tp.terminal.onRead = [this, &tp] {
            std::string name = screenRow(tp.p, 13);
            std::string prompt = screenRow(tp.p, 24);
            // The search is case-sensitive, which keeps the prompt for the average itself, in
            // capitals, apart from the calculate-or-keep prompt.
            std::string kind = prompt.find("Male or Female(M-F)") != std::string::npos ? "sex"
                               : prompt.find("Calculate/Keep average(C/K)") != std::string::npos
                                   ? "choice"
                               : prompt.find("AVERAGE") != std::string::npos ? "average"
                                                                             : "?";
            std::string entry = kind + " " + trim(name);
            // Several reads can happen while one question is up, so an entry equal to the last one
            // is dropped. A question repeated at once for the same name therefore shows up once.
            if (asked.empty() || asked.back() != entry) asked.push_back(entry);
        };
    }
    // Keeps just capitals and digits, which strips the spaces and the box-drawing bytes around the
    // name. A name with a space closes up: JOHN DOE would be logged as JOHNDOE.
    static std::string trim(const std::string& row) {
        std::string inner;
        for (unsigned char c : row)
            if (c >= 'A' && c <= 'Z')
                inner += char(c);
            else if (c >= '0' && c <= '9')
                inner += char(c);
        return inner;
    }
};

// A percentage and a kept average with the handicap they give. The product is cut toward zero and
// not rounded: 80 % of 200 - 166 is 27.2 and gives 27.
struct HandicapCase {
    double percent;
    float average;
    float handicap;
};

// Base 200 throughout. 70 % is stored just below 0.7, so a whole decimal
// product loses a pin; 80 % and 90 % are stored just above their decimals.
const HandicapCase kHandicaps[] = {
    {80, 166, 27},
    {80, 205, 0},
    {80, 200, 0},
    {80, 150, 40},
    {70, 150, 34},
    {90, 150, 45},
    {100, 150, 50},
    {100, 1, 199},
    {70, 100, 69},
    {70, 190, 6},
    // Edge percentages: none, more than the difference, fractions of a percent.
    // 7.5 % is stored just below 0.075 and 55 % just above 0.55.
    {0, 150, 0},
    {0, 250, 0},
    {150, 150, 75},
    {150, 199, 1},
    {999, 150, 499},
    {12.5, 120, 10},
    {7.5, 160, 2},
    {55, 180, 11},
    {33.3, 170, 9},
    {150, 250, 0},
    // A typed average with a fraction, and averages far outside the base.
    {80, 7.5, 154},
    {80, -20, 176},
    {80, 1e9f, 0},
    {80, -1000, 960},
};

TEST(ComputeHandicap, KeptAverageGivesTheWholePartOfTheExactProduct) {
    for (const HandicapCase& c : kHandicaps) {
        TestProgram tp;
        makeLeague(tp.p.league, 2, 1, c.percent);
        Bowler& b = tp.p.league.teams[0].bowlers[1];
        // A kept average is used as it stands, so each row's average reaches the formula without
        // any pins or games.
        b.averageMode = 2;
        b.average = c.average;
        // A stale value that no row expects, so a handicap left unwritten would show even where 0
        // is wanted.
        b.handicap = 99;
        computeBowlerHandicap(tp.p, 0, 1);
        EXPECT_EQ(b.handicap, c.handicap) << c.percent << "% of 200 - " << c.average;
        EXPECT_EQ(b.handicapCopy, c.handicap);
        EXPECT_EQ(b.average, c.average);
    }
}

TEST(ComputeHandicap, AverageAboveTheBaseIsNegativeBeforeTheClamp) {
    TestProgram tp;
    makeLeague(tp.p.league, 2, 1, 80);
    // (200 - 210) x 80 % = -8. handicapOf leaves the sign alone; it is computeBowlerHandicap that
    // turns a negative result into 0.
    EXPECT_EQ(handicapOf(tp.p.league, 210), -8);
}

// A bowler's or sub's record before the calculation, and the average and handicap after it. Both
// tables use it, because regulars and subs differ in a few cases.
struct RecordCase {
    const char* what;
    float mode, games, pins, average, handicap;  // before
    float wantAverage, wantHandicap;
};

// 80 % of 200 throughout.
const RecordCase kBowlerCases[] = {
    {"500 pins in 3 games truncate", 1, 3, 500, 0, 0, 166, 27},
    {"mode 0 calculates like mode 1", 0, 3, 450, 0, 0, 150, 40},
    {"no games leaves both alone", 1, 0, 0, 120, 33, 120, 33},
    {"games without pins leave the handicap", 1, 3, 0, 120, 33, 0, 33},
    {"kept average ignores the pins", 2, 3, 600, 150, 0, 150, 40},
    {"kept 0 gives base x factor", 2, 3, 600, 0, 7, 0, 160},
    {"average above the base gives 0", 1, 2, 420, 0, 12, 210, 0},
    {"a negative handicap is clamped", 1, 0, 0, 0, -8, 0, 0},
    {"negative pins truncate toward zero", 1, 3, -500, 0, 0, -166, 292},
    {"huge pins give an average far above the base", 1, 3, 3e9f, 0, 12, 1e9f, 0},
    {"negative games divide as they are", 1, -3, 450, 0, 0, -150, 280},
    {"a fraction of a pin is dropped", 1, 2, 301, 0, 0, 150, 40},
};

TEST(ComputeHandicap, RegularBowler) {
    for (const RecordCase& c : kBowlerCases) {
        TestProgram tp;
        makeLeague(tp.p.league, 2, 1);
        Bowler& b = tp.p.league.teams[1].bowlers[1];
        // Clears what makeLeague filled in, so the row's own figures are the whole record.
        b = {};
        b.averageMode = c.mode;
        b.gamesBowled = c.games;
        b.totalPins = c.pins;
        b.average = c.average;
        b.handicap = c.handicap;
        // Matches no expected handicap, so the copy must be written even in the rows where the
        // handicap itself is left alone.
        b.handicapCopy = 55;
        computeBowlerHandicap(tp.p, 1, 1);
        EXPECT_EQ(b.average, c.wantAverage) << c.what;
        EXPECT_EQ(b.handicap, c.wantHandicap) << c.what;
        EXPECT_EQ(b.handicapCopy, c.wantHandicap) << c.what;
    }
}

// A sub's handicap is worked out whenever the average is not 0, games or no games, and is
// otherwise left as it was apart from the clamp. A kept 0 thus leaves the old 7 here, where a
// regular bowler gets 200 x 80 % = 160. In the last row 2 pins in 3 games truncate to 0, so the 33
// stays as well.
const RecordCase kSubCases[] = {
    {"500 pins in 3 games truncate", 1, 3, 500, 0, 0, 166, 27},
    {"no games and no average leave the handicap", 1, 0, 0, 0, 33, 0, 33},
    {"no games but an old average still gives its handicap", 1, 0, 0, 150, 0, 150, 40},
    {"games without pins leave the handicap", 0, 3, 0, 120, 33, 0, 33},
    {"kept average is not recalculated", 2, 3, 600, 150, 0, 150, 40},
    {"kept 0 keeps the old handicap", 2, 3, 600, 0, 7, 0, 7},
    {"a new sub's negative handicap is clamped", 2, 0, 0, 0, -8, 0, 0},
    {"average above the base gives 0", 1, 2, 420, 0, 12, 210, 0},
    {"negative pins truncate toward zero", 0, 3, -500, 0, 0, -166, 292},
    {"pins above zero but below one a game leave the handicap", 1, 3, 2, 0, 33, 0, 33},
};

TEST(ComputeHandicap, Substitute) {
    for (const RecordCase& c : kSubCases) {
        TestProgram tp;
        makeLeague(tp.p.league, 2, 1);
        Sub& s = tp.p.league.subs[4];
        s.averageMode = c.mode;
        s.gamesBowled = c.games;
        s.totalPins = c.pins;
        s.average = c.average;
        s.handicap = c.handicap;
        s.handicapCopy = 55;
        computeSubHandicap(tp.p, 4);
        EXPECT_EQ(s.average, c.wantAverage) << c.what;
        EXPECT_EQ(s.handicap, c.wantHandicap) << c.what;
        EXPECT_EQ(s.handicapCopy, c.wantHandicap) << c.what;
    }
}

TEST(Refresh, WithoutKeepPeriodAsksNothingAndWorksOutEveryone) {
    TestProgram tp;
    League& league = tp.p.league;
    makeLeague(league, 2, 2);
    // The list gives name, average, games and pins; fields not listed start afresh. 500 / 3 is cut
    // to 166, and (200 - 166) x 80 % = 27.2 gives 27.
    league.teams[0].bowlers[1] = {"ANN", 0, 3, 500};  // averageMode 0
    league.teams[1].bowlers[2].gamesBowled = 3;
    league.teams[1].bowlers[2].totalPins = 450;
    league.subCount = 2;
    league.subs[1] = {"SAM", 0, 3, 600};
    league.subs[2] = {"SUE", 0, 3, 300};
    // Has games to calculate but lies past subCount, so the pass must not touch it.
    league.subs[3] = {"BEYOND", 0, 3, 300};
    // Both are set to values the pass has to replace: it marks the standings unsorted and saves
    // the current subCount.
    tp.p.standingsSorted = 1;
    tp.p.savedSubCount = 7;

    refreshAveragesAndHandicaps(tp.p);  // any question would run out of keys

    EXPECT_EQ(league.teams[0].bowlers[1].average, 166);
    EXPECT_EQ(league.teams[0].bowlers[1].handicapCopy, 27);
    // Without a keep period an undecided mode is calculated but stays 0; nothing here settles it
    // to 1.
    EXPECT_EQ(league.teams[0].bowlers[1].averageMode, 0);
    EXPECT_EQ(league.teams[1].bowlers[2].average, 150);
    EXPECT_EQ(league.subs[1].average, 200);
    // 300 pins in 3 games make 100, and (200 - 100) x 80 % = 80.
    EXPECT_EQ(league.subs[2].handicap, 80);
    EXPECT_EQ(league.subs[3].average, 0) << "only subs 1 to subCount";
    EXPECT_EQ(tp.p.standingsSorted, 0);
    EXPECT_EQ(tp.p.savedSubCount, 2);
    EXPECT_EQ(tp.terminal.bells, 0);
}

// Fixes the order of the questions: team by team, each bowler's sex before the average, and the
// subs after the last bowler. The four bowlers are set up so that each needs a different set of
// questions.
TEST(Refresh, MixedLeagueWithKeepPeriodAsksSexThenAverageBowlersBeforeSubs) {
    TestProgram tp;
    League& league = tp.p.league;
    makeLeague(league, 2, 2);
    keepPeriod(league, 9);
    league.mixed = 2;
    for (int t = 0; t <= 1; ++t)
        for (int b = 1; b <= 2; ++b) {
            league.teams[t].bowlers[b].sex = 0;
            league.teams[t].bowlers[b].averageMode = 0;
        }
    league.teams[0].bowlers[2].sex = 2;          // known: not asked again
    league.teams[1].bowlers[1].averageMode = 2;  // decided: not asked again
    league.teams[1].bowlers[1].average = 180;
    // Nine games reach the keep period of nine, so this bowler is asked for the sex only and 1350
    // / 9 = 150 is calculated.
    league.teams[1].bowlers[2].gamesBowled = 9;  // keep period over
    league.teams[1].bowlers[2].totalPins = 1350;
    league.subCount = 1;
    league.subs[1] = {"SAM"};

    QuestionLog log;
    log.attach(tp);
    // The answers must follow the order of the questions: sex, keep and 150 for BOWLER11,
    // calculate for BOWLER12, a sex each for BOWLER21 and BOWLER22, then keep and 120 for SAM.
    // Capitals and small letters are both taken.
    tp.terminal.line("m");
    tp.terminal.line("k");
    tp.terminal.line("150");
    tp.terminal.line("c");
    tp.terminal.line("F");
    tp.terminal.line("M");
    tp.terminal.line("K");
    tp.terminal.line("120");
    refreshAveragesAndHandicaps(tp.p);

    const std::vector<std::string> expected = {
        "sex BOWLER11", "choice BOWLER11", "average BOWLER11", "choice BOWLER12",
        "sex BOWLER21", "sex BOWLER22",    "choice SAM",       "average SAM",
    };
    EXPECT_EQ(log.asked, expected);
    EXPECT_EQ(tp.terminal.bells, 0);
    const auto& t0 = league.teams[0].bowlers;
    const auto& t1 = league.teams[1].bowlers;
    EXPECT_EQ(t0[1].sex, 1);
    EXPECT_EQ(t0[1].averageMode, 2);
    EXPECT_EQ(t0[1].average, 150);
    EXPECT_EQ(t0[1].handicap, 40);
    EXPECT_EQ(t0[2].averageMode, 1);
    EXPECT_EQ(t0[2].average, 0) << "calculate leaves another bowler's kept average out";
    EXPECT_EQ(t1[1].sex, 2);
    // The average kept before the pass still gets its handicap: (200 - 180) x 80 % = 16.
    EXPECT_EQ(t1[1].handicap, 16);
    EXPECT_EQ(t1[2].sex, 1);
    EXPECT_EQ(t1[2].averageMode, 1);
    EXPECT_EQ(t1[2].average, 150);
    EXPECT_EQ(league.subs[1].averageMode, 2);
    EXPECT_EQ(league.subs[1].average, 120);
    // (200 - 120) x 80 % = 64.
    EXPECT_EQ(league.subs[1].handicapCopy, 64);
}

TEST(Refresh, KeptAverageHoldsUntilTheKeepPeriodEnds) {
    TestProgram tp;
    League& league = tp.p.league;
    makeLeague(league, 2, 1);
    keepPeriod(league, 9);
    for (int t = 0; t <= 1; ++t) league.teams[t].bowlers[1].averageMode = 1;
    Bowler& b = league.teams[0].bowlers[1];
    // The one undecided bowler, so the two lines typed below are all the pass needs.
    b.averageMode = 0;

    tp.terminal.line("K");
    tp.terminal.line("150");
    refreshAveragesAndHandicaps(tp.p);
    EXPECT_EQ(b.averageMode, 2);
    EXPECT_EQ(b.average, 150);
    EXPECT_EQ(b.handicap, 40);

    // Season totals after a week's bowling and what the next pass should make of them.
    struct Week {
        float games, pins, mode, average, handicap;
    };
    // At 3 and 6 games the pins would give 180, yet the kept 150 holds. At 9 games the mode turns
    // to 1 and 1630 / 9 is cut to 181, with handicap 19 x 80 % = 15.2, so 15.
    const Week weeks[] = {
        {3, 540, 2, 150, 40},
        {6, 1080, 2, 150, 40},
        {9, 1630, 1, 181, 15},
        {12, 2130, 1, 177, 18},
    };
    // The same bowler goes through all the weeks, so the order counts: once the mode has become 1,
    // later passes go on calculating.
    for (const Week& w : weeks) {
        b.gamesBowled = w.games;
        b.totalPins = w.pins;
        refreshAveragesAndHandicaps(tp.p);  // no question: no keys left
        EXPECT_EQ(b.averageMode, w.mode) << w.games << " games";
        EXPECT_EQ(b.average, w.average) << w.games << " games";
        EXPECT_EQ(b.handicap, w.handicap) << w.games << " games";
    }
}

// A keep period of no games (a hand-made file): every bowler and substitute
// has reached it, so nobody is asked and undecided ones are calculated.
TEST(Refresh, KeepPeriodOfNoGamesAsksNobody) {
    TestProgram tp;
    League& league = tp.p.league;
    makeLeague(league, 2, 1);
    keepPeriod(league, 0);
    Bowler& fresh = league.teams[0].bowlers[1];
    fresh.averageMode = 0;
    Bowler& kept = league.teams[1].bowlers[1];
    // Three games of 540 pins: the kept 150 gives way to 180, and the handicap becomes 20 x 80 % =
    // 16.
    kept = {"KEPT", 150, 3, 540, 2, 1};
    league.subCount = 2;
    league.subs[1] = {"NEW"};
    league.subs[2] = {"KEPTSUB", 150, 0, 0, 0, 2};
    refreshAveragesAndHandicaps(tp.p);  // any question would run out of keys
    // Unlike a league with the keep period off, this one settles an undecided mode to 1.
    EXPECT_EQ(fresh.averageMode, 1);
    EXPECT_EQ(kept.averageMode, 1);
    EXPECT_EQ(kept.average, 180) << "calculated from the pins at once";
    EXPECT_EQ(kept.handicap, 16);
    EXPECT_EQ(league.subs[1].averageMode, 1);
    EXPECT_EQ(league.subs[2].averageMode, 1);
    EXPECT_EQ(league.subs[2].average, 150) << "no games: the average stays";
    EXPECT_EQ(league.subs[2].handicapCopy, 40);
}

TEST(Refresh, SubstituteReachingTheKeepGamesIsCalculatedWithoutAQuestion) {
    TestProgram tp;
    League& league = tp.p.league;
    makeLeague(league, 2, 1);
    keepPeriod(league, 6);
    league.subCount = 2;
    // SAM has a kept average and SUE is undecided. Both have bowled exactly the six games, which
    // is enough, so both get 1200 / 6 = 200.
    league.subs[1] = {"SAM", 150, 6, 1200, 0, 2};
    league.subs[2] = {"SUE", 0, 6, 1200, 0, 0};
    refreshAveragesAndHandicaps(tp.p);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(league.subs[s].averageMode, 1);
        EXPECT_EQ(league.subs[s].average, 200);
    }
}

// Escape here abandons the whole pass by a jump, so the work already done stays and whatever comes
// after the question is left untouched.
TEST(Refresh, EscapeAtTheSexQuestionLeavesForTheFilesMenu) {
    TestProgram tp;
    League& league = tp.p.league;
    makeLeague(league, 2, 2);
    league.mixed = 2;
    league.teams[0].bowlers[2].sex = 0;
    for (int t = 0; t <= 1; ++t)
        for (int b = 1; b <= 2; ++b)
            league.teams[t].bowlers[b] = {
                "B" + std::to_string(t) + std::to_string(b), 0, 3, 450, 1, 1};
    // Has to come after the loop, which replaces the whole record and with it the sex.
    league.teams[0].bowlers[2].sex = 0;
    league.subCount = 1;
    league.subs[1] = {"SAM", 0, 3, 600, 0, 1};
    tp.p.savedSubCount = 0;

    tp.terminal.keys({key::ESCAPE});
    // jumpOf runs the call and gives the place it jumped to in place of a normal return.
    EXPECT_EQ(jumpOf([&] { refreshAveragesAndHandicaps(tp.p); }), Place::filesMenu);

    EXPECT_EQ(league.teams[0].bowlers[1].average, 150) << "done before the question";
    EXPECT_EQ(league.teams[0].bowlers[2].sex, 0);
    EXPECT_EQ(league.teams[0].bowlers[2].average, 0);
    EXPECT_EQ(league.teams[1].bowlers[1].average, 0);
    EXPECT_EQ(league.subs[1].average, 0);
    // The sub count was already saved when the pass was left, though no sub had been worked out.
    EXPECT_EQ(tp.p.savedSubCount, 1);
}

// Escape at an average question, unlike the sex question, does not leave the pass: it skips that
// bowler, who is asked again the next time.
TEST(Refresh, EscapeAtTheAverageQuestionLeavesTheBowlerUndecided) {
    TestProgram tp;
    League& league = tp.p.league;
    makeLeague(league, 2, 1);
    keepPeriod(league, 9);
    Bowler& first = league.teams[0].bowlers[1];
    Bowler& second = league.teams[1].bowlers[1];
    first.averageMode = 0;
    second.averageMode = 0;
    second.average = 0;

    // First pass: K 150 for the first, Escape for the second.
    tp.terminal.line("K");
    tp.terminal.line("150");
    // Given at the calculate-or-keep question, before any choice is made.
    tp.terminal.keys({key::ESCAPE});
    refreshAveragesAndHandicaps(tp.p);
    EXPECT_EQ(second.averageMode, 0);
    EXPECT_EQ(second.average, 0);

    // Second pass: only the second is asked; Escape at the average itself.
    tp.terminal.line("K");
    // The K has been accepted and a digit typed when Escape comes. Neither is stored: mode and
    // average both stay 0.
    tp.terminal.keys({"1", key::ESCAPE});
    refreshAveragesAndHandicaps(tp.p);
    EXPECT_EQ(second.averageMode, 0);
    EXPECT_EQ(second.average, 0);
    EXPECT_EQ(first.average, 150);
    EXPECT_EQ(first.averageMode, 2) << "the first bowler's answer stays";
}

TEST(AskSex, WrongAnswersRingAndAskAgain) {
    TestProgram tp;
    makeLeague(tp.p.league, 2, 1);
    Bowler& b = tp.p.league.teams[1].bowlers[1];
    b.sex = 0;
    // An empty answer and a wrong letter each ring once; the small f is then taken as female,
    // stored as 2.
    tp.terminal.line("");
    tp.terminal.line("x");
    tp.terminal.line("f");
    askSex(tp.p, 1, 1);
    EXPECT_EQ(b.sex, 2);
    EXPECT_EQ(tp.terminal.bells, 2);
}

TEST(AskSex, ScreenShowsTheNameInABoxAndThePrompt) {
    TestProgram tp;
    makeLeague(tp.p.league, 2, 1);
    tp.p.league.foreColour = 14;
    tp.p.league.backColour = 2;
    tp.p.league.teams[0].bowlers[1].name = "JOHN DOE";
    tp.terminal.line("M");
    askSex(tp.p, 0, 1);

    std::string border;
    // The border character is several bytes long in UTF-8, so it is appended as a string 22 times
    // rather than given as a repeated char.
    for (int i = 0; i < 22; ++i) border += "═";
    EXPECT_EQ(screenRow(tp.p, 12), std::string(27, ' ') + "╔" + border + "╗");
    // The box is 22 wide inside, so the 8 letters of the name get 7 spaces on either side.
    EXPECT_EQ(screenRow(tp.p, 13), std::string(27, ' ') + "║" + std::string(7, ' ') + "JOHN DOE" +
                                       std::string(7, ' ') + "║");
    EXPECT_EQ(screenRow(tp.p, 14), std::string(27, ' ') + "╚" + border + "╝");
    // The prompt takes 19 columns and the typed M stands right behind it, which makes 20.
    EXPECT_EQ(test::textAt(tp.p, 24, 30, 20), "Male or Female(M-F)M");
    // Column 36 is the first letter of the name: 27 spaces, the border and 7 more spaces come
    // before it.
    EXPECT_EQ(test::foreAt(tp.p, 13, 36), 14);
    EXPECT_EQ(test::backAt(tp.p, 13, 36), 2);
    EXPECT_EQ(test::backAt(tp.p, 1, 1), 2) << "cleared in the user's colours";
    // The prompt has its own colours, 15 on 4, whatever colours the league has set.
    EXPECT_EQ(test::foreAt(tp.p, 24, 30), 15);
    EXPECT_EQ(test::backAt(tp.p, 24, 30), 4);
}

TEST(AskAverageChoice, RefusalsRingAndAskAgain) {
    // Lines typed in turn, the bells they should ring, and the choice that comes back; kept is 0
    // when the answer is to calculate.
    struct Case {
        std::vector<std::string> answers;
        int bells;
        int16_t choice;
        float kept;
    };
    // In the third row x and the empty line are refused as a choice, then 0, the empty line and
    // abc as an average, which makes 5 bells before 210 is taken. Negative and fractional averages
    // are accepted.
    const Case cases[] = {
        {{"C"}, 0, 1, 0},
        {{"c"}, 0, 1, 0},
        {{"x", "", "k", "0", "", "abc", "210"}, 5, 2, 210},
        {{"K", "-20"}, 0, 2, -20},
        {{"K", "7.5"}, 0, 2, 7.5f},
    };
    for (const Case& c : cases) {
        TestProgram tp;
        for (const std::string& a : c.answers) tp.terminal.line(a);
        std::optional<AverageChoice> got = askAverageChoice(tp.p, "SAM");
        // Must stop the test when there is no choice, since the lines below dereference it.
        ASSERT_TRUE(got) << c.answers.front();
        EXPECT_EQ(tp.terminal.bells, c.bells) << c.answers.front();
        EXPECT_EQ(got->mode, c.choice) << c.answers.front();
        EXPECT_EQ(got->kept, c.kept) << c.answers.front();
        EXPECT_NE(screenRow(tp.p, 13).find("SAM"), std::string::npos) << "the name in its box";
        // Each typed line was read, so the question did not end before its last answer.
        EXPECT_TRUE(tp.terminal.pending.empty());
    }
}

TEST(AskSubAverageChoice, ShowsTheSubsNameAndStoresAKeptAverage) {
    TestProgram tp;
    makeLeague(tp.p.league, 2, 1);
    tp.p.league.subs[3] = {"JONES"};
    std::string nameRow;
    // Takes the name row at the first read, while the question is on the screen, and keeps it
    // whatever is drawn later.
    tp.terminal.onRead = [&] {
        if (nameRow.empty()) nameRow = screenRow(tp.p, 13);
    };
    tp.terminal.line("K");
    tp.terminal.line("175");
    // Stores the answer in the sub's record itself and returns true when one was given, where
    // askAverageChoice only hands the choice back.
    EXPECT_TRUE(askSubAverageChoice(tp.p, 3));
    EXPECT_NE(nameRow.find("JONES"), std::string::npos);
    EXPECT_EQ(tp.p.league.subs[3].averageMode, 2);
    EXPECT_EQ(tp.p.league.subs[3].average, 175);
}

}  // namespace
}  // namespace tenpin
