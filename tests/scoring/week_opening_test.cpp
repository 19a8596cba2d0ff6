// SPDX-License-Identifier: MIT
#include "scoring/week_opening.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "league/league_file.hpp"
#include "support/driver.hpp"
#include "support/fakes.hpp"
#include "support/journey.hpp"

namespace tenpin {
namespace {

using test::OutOfKeys;
using test::rawRow;
using test::screenRow;
using test::TestProgram;

// Index t holds the team that is typed as t + 1 at a lane question, so "2" means BRAVO and is
// stored as 1.
const char* const kNames[] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA"};

// Four teams of one bowler, two substitutes with last week's games.
struct WeekFixture : ::testing::Test {
    TestProgram tp;
    Program& p = tp.p;
    League& league = tp.p.league;
    // The screen as it stood at each key read.
    std::vector<ScreenCells> shots;

    // Tests that loop over cases call this again to reset the league. It does not reset
    // dateBowled, the recorded shots, the bells or the queued keys, so those loops must deal with
    // them.
    void SetUp() override {
        league.lastTeam = 3;
        league.bowlersPerTeam = 1;
        league.handicapBase = 200;
        league.handicapFactor = 0.8;
        league.keepAverageOn = 1;
        league.mixed = 1;
        for (int t = 0; t <= 3; ++t) {
            league.teams[t].name = kNames[t];
            // The average starts at 0 beside 3 games and 450 pins. A refresh turns it into 450 / 3
            // = 150, which shows whether one has run.
            league.teams[t].bowlers[1] = {"B" + std::to_string(t + 1), 0, 3, 450, 1};
        }
        league.subCount = 2;
        // Three entries but a subCount of 2: the third shows that clearing the games stops at the
        // count. Assigning whole entries also puts their other fields back to their defaults.
        for (int s = 1; s <= 3; ++s) league.subs[s] = {"SUB" + std::to_string(s)};
        for (int s = 1; s <= 3; ++s) {
            league.subs[s].game1 = 150;
            league.subs[s].game2 = 160;
            league.subs[s].game3 = 170;
        }
        p.saveState = SaveState::saved;
        p.standingsSorted = 1;
        // Each key read stores a copy of the whole screen, so shot n is what stood there when key
        // n, counted from 0, was asked for.
        tp.terminal.onRead = [this] { shots.push_back(p.model); };
    }

    // openWeek; empty when it went on into the week's score sheets and ran
    // out of keys there.
    std::optional<Place> open() {
        // A confirmed pairing leads straight into the score sheets, for which the tests queue no
        // keys. The fake terminal then throws OutOfKeys, which here means that the week was
        // opened, while a returned place means that it was left.
        try {
            return openWeek(p);
        } catch (const OutOfKeys&) {
            return std::nullopt;
        }
    }

    void pairInOrder() {
        for (int lane = 1; lane <= 4; ++lane) tp.terminal.line(std::to_string(lane));
    }

    // Rows and columns count from 1, as in the cursor position, and each screen cell gives one
    // byte, so a column number can be used as an offset.
    static std::string bytesAt(const ScreenCells& s, int row, int column, int length) {
        std::string text;
        for (int c = column; c < column + length; ++c) text += char(s.cells[row - 1][c - 1].ch);
        return text;
    }
    // The label of a lane with one digit is 26 characters long, so it ends at column 52 and the
    // field begins at column 53.
    static std::string laneAsked(const ScreenCells& s) { return bytesAt(s, 23, 27, 26); }
    // Counts how often a lane was asked, refused answers included. The block at column 53 is there
    // only before the first key of an answer, so the later keys of the same answer are not
    // counted. That column fits lanes with one digit only.
    int laneQuestions() const {
        int n = 0;
        for (size_t i = 0; i < shots.size(); ++i)
            if (bytesAt(shots[i], 23, 27, 8) == "What tea" &&
                shots[i].cells[22][52].ch == BLOCK_CHAR)
                ++n;
        return n;
    }
};

// Follows one week from the date to the confirmed opponents. Substitutes' games are cleared and
// the state set to changed once the pairing is confirmed. The recorded shots then show the screens
// passed on the way.
TEST_F(WeekFixture, PairsTheLanesAndClearsTheSubstitutesGames) {
    tp.terminal.line("JAN 05");
    // An empty answer confirms the date.
    tp.terminal.line("");
    for (const char* team : {"2", "1", "4", "3"}) tp.terminal.line(team);
    tp.terminal.keys({"Y"});
    open();

    EXPECT_EQ(league.dateBowled, "JAN 05");
    // Indexed by lane and holding team indexes, both from 0: the answer "2" for lane 1 is stored
    // as 1 in the first place.
    EXPECT_EQ(p.weekSheets.lanes,
              (std::vector<int>{1, 0, 3, 2}));
    EXPECT_EQ(p.saveState, SaveState::changed);
    EXPECT_EQ(p.standingsSorted, 0);
    EXPECT_EQ(tp.terminal.bells, 0);
    for (int s = 1; s <= 2; ++s) {
        EXPECT_EQ(league.subs[s].game1, 0);
        EXPECT_EQ(league.subs[s].game2, 0);
        EXPECT_EQ(league.subs[s].game3, 0);
    }
    EXPECT_EQ(league.subs[3].game1, 150) << "beyond subCount";

    // The date box, its label and the empty field behind it.
    const ScreenCells& date = shots.at(0);
    EXPECT_EQ(date.cells[8][24].ch, 201);
    EXPECT_EQ(bytesAt(date, 10, 27, 12), "Date Bowled ");
    EXPECT_EQ(date.cells[9][26].fore, 15);
    EXPECT_EQ(date.cells[9][26].back, 4);
    EXPECT_EQ(date.cells[9][38].ch, BLOCK_CHAR);
    EXPECT_EQ(date.cells[9][39].ch, SHADE_CHAR);
    EXPECT_EQ(date.cursorColumn, 39);

    // Lane 1's question over the pairing list: the label fills columns 27 to 52.
    const ScreenCells& lane1 = shots.at(8);
    // Keys 0 to 6 are the six characters of the date and its Enter, and key 7 confirms it, so shot
    // 8 is the first one at a lane question.
    EXPECT_EQ(laneAsked(lane1), "What team bowl on lane  1 ");
    EXPECT_EQ(lane1.cells[22][51].fore, 15);
    EXPECT_EQ(lane1.cells[22][51].back, 4);
    EXPECT_EQ(lane1.cells[22][52].ch, BLOCK_CHAR);
    EXPECT_EQ(bytesAt(lane1, 3, 15, 8), " 1 ALPHA");
    EXPECT_EQ(bytesAt(lane1, 3, 45, 8), " 2 BRAVO");
    EXPECT_EQ(bytesAt(lane1, 4, 15, 10), " 3 CHARLIE");
    EXPECT_EQ(bytesAt(lane1, 2, 33, 14), "[ Pair Teams ]");

    // The opponents: lanes 1 and 3 on the left, 2 and 4 on the right.
    // The shot at the opponents question: the sheets follow it.
    auto atOpponents = std::find_if(shots.rbegin(), shots.rend(), [](const ScreenCells& shot) {
        return bytesAt(shot, 2, 34, 13) == "[ Opponents ]";
    });
    // Must hold before the iterator is used below.
    ASSERT_NE(atOpponents, shots.rend());
    const ScreenCells& opponents = *atOpponents;
    EXPECT_EQ(bytesAt(opponents, 2, 34, 13), "[ Opponents ]");
    // Lane 1 took team 2 and lane 2 took team 1, so the list is now in lane order and no longer in
    // team order.
    EXPECT_EQ(bytesAt(opponents, 3, 15, 8), " 2 BRAVO");
    EXPECT_EQ(bytesAt(opponents, 3, 45, 8), " 1 ALPHA");
    EXPECT_EQ(bytesAt(opponents, 4, 15, 8), " 4 DELTA");
    EXPECT_EQ(bytesAt(opponents, 4, 45, 10), " 3 CHARLIE");
    EXPECT_EQ(bytesAt(opponents, 23, 28, 23), "Is this correct (Y/n)? ");
}

// Giving up at the confirmation keeps the new date but nothing else of the week: no lane is asked
// and the substitutes keep their games.
TEST_F(WeekFixture, EscapeAtTheDateConfirmationLeavesWithSaveStateZero) {
    tp.terminal.line("JAN 05");
    tp.terminal.keys({key::ESCAPE});
    EXPECT_EQ(open(), Place::mainMenu);
    EXPECT_EQ(p.saveState, SaveState::weekGivenUp);
    EXPECT_EQ(league.dateBowled, "JAN 05");
    EXPECT_EQ(league.subs[1].game1, 150) << "the games stay until the pairing is confirmed";
    EXPECT_EQ(laneQuestions(), 0);

    // With saveState 0 the next Input Scores asks no warning.
    tp.terminal.line("JAN 12");
    tp.terminal.keys({key::ESCAPE});
    EXPECT_EQ(open(), Place::mainMenu);
    EXPECT_EQ(league.dateBowled, "JAN 12");
    // All keys were used by the date and its confirmation. A warning in between would have taken
    // some of them as its answer.
    EXPECT_TRUE(tp.terminal.pending.empty());
}

TEST_F(WeekFixture, EscapeInTheDateFieldStillTakesTheDate) {
    // The first Escape ends the date field with what has been typed, and the second one answers
    // the confirmation and leaves.
    tp.terminal.keys({"M", "A", "R", key::ESCAPE, key::ESCAPE});
    EXPECT_EQ(open(), Place::mainMenu);
    EXPECT_EQ(league.dateBowled, "MAR");
    EXPECT_EQ(p.saveState, SaveState::weekGivenUp);
}

TEST_F(WeekFixture, NoAtTheDateConfirmationAsksTheDateAgain) {
    tp.terminal.line("JAN 05");
    tp.terminal.line("n");
    tp.terminal.line("JAN 12");
    tp.terminal.keys({key::ESCAPE});
    EXPECT_EQ(open(), Place::mainMenu);
    EXPECT_EQ(league.dateBowled, "JAN 12");
    // Read 9 is the first key of the second date: an empty field again.
    const ScreenCells& again = shots.at(9);
    EXPECT_EQ(bytesAt(again, 10, 27, 12), "Date Bowled ");
    EXPECT_EQ(again.cells[9][38].ch, BLOCK_CHAR);
    EXPECT_EQ(again.cells[9][39].ch, SHADE_CHAR);
    // recalcOnInput was not set, so the average is still the 0 from SetUp although the date was
    // asked twice.
    EXPECT_EQ(league.teams[0].bowlers[1].average, 0)
        << "no refresh before a league file is written";
}

// The refresh comes before each date question, so answering N to the first date runs it a second
// time. An undecided bowler left with Escape is asked about on both occasions.
TEST_F(WeekFixture, RefreshRunsAtEveryDateWhenALeagueFileWasWritten) {
    league.keepAverageOn = 2;
    league.keepAverageGames = 9;
    // The only undecided player. SetUp leaves the substitutes undecided as well, so they are set
    // to 1 below; otherwise they would raise questions that have no keys queued.
    league.teams[2].bowlers[1].averageMode = 0;
    for (int s = 1; s <= 2; ++s) league.subs[s].averageMode = 1;
    p.recalcOnInput = 2;
    int questions = 0;
    // Replaces the recorder from SetUp, so `shots` stays empty in this test.
    tp.terminal.onRead = [&] {
        // The question's text stays on row 24 behind the date box, so a shot with the date label
        // must not count. Each question is answered with one key and therefore counts once.
        if (screenRow(p, 24).find("Calculate/Keep average(C/K)") != std::string::npos &&
            screenRow(p, 10).find("Date Bowled") == std::string::npos)
            ++questions;
    };
    tp.terminal.keys({key::ESCAPE});  // the average question, left undecided
    tp.terminal.line("JAN 05");
    tp.terminal.line("N");
    tp.terminal.keys({key::ESCAPE});  // asked again by the second refresh
    tp.terminal.line("JAN 12");
    tp.terminal.keys({key::ESCAPE});
    EXPECT_EQ(open(), Place::mainMenu);
    EXPECT_EQ(questions, 2);
    // 450 pins in 3 games.
    EXPECT_EQ(league.teams[0].bowlers[1].average, 150);
    EXPECT_EQ(league.dateBowled, "JAN 12");
    EXPECT_TRUE(tp.terminal.pending.empty());
}

// The screen is cleared before the refresh, not after it: the date box is
// drawn over what the refresh's last question left.
TEST_F(WeekFixture, DateBoxIsDrawnOverTheRefreshsLastQuestion) {
    league.keepAverageOn = 2;
    league.keepAverageGames = 9;
    league.teams[2].bowlers[1].averageMode = 0;
    for (int s = 1; s <= 2; ++s) league.subs[s].averageMode = 1;
    p.recalcOnInput = 2;
    // Answers the average question for B3 and sets that bowler's averageMode to 1, so the refresh
    // has nothing more to ask.
    tp.terminal.line("C");
    tp.terminal.line("JAN 05");
    tp.terminal.keys({key::ESCAPE});
    EXPECT_EQ(open(), Place::mainMenu);

    auto atDate = std::find_if(shots.begin(), shots.end(), [](const ScreenCells& shot) {
        return bytesAt(shot, 10, 27, 12) == "Date Bowled ";
    });
    ASSERT_NE(atDate, shots.end());
    // The name box and the answered question, with the typed C at its end, are still there under
    // the first date field. A screen cleared after the refresh would have lost both.
    EXPECT_EQ(bytesAt(*atDate, 13, 28, 24), "\xBA          B3          \xBA");
    EXPECT_EQ(bytesAt(*atDate, 24, 26, 28), "Calculate/Keep average(C/K)C");
    EXPECT_EQ(league.teams[2].bowlers[1].averageMode, 1);
}

// Each answer in `lane1` except the last is expected to ring once, so `bells` is the length of the
// list less one.
struct LaneCase {
    std::vector<std::string> lane1;  // answers to lane 1, the last one taken
    int team;                        // the team index given lane 1
    int bells;
};

// One is taken from the number and the result is rounded to a team index, which must lie between 0
// and lastTeam, here 3. So "5" gives 4, which is past the last team, and "4." gives 3. An empty
// answer counts as 0 and gives -1.
const LaneCase kLaneCases[] = {
    {{"", "1"}, 0, 1},
    {{"0", "1"}, 0, 1},
    {{"5", "1"}, 0, 1},
    {{"99", "1"}, 0, 1},
    {{"A", "1"}, 0, 1},
    {{"-1", "1"}, 0, 1},
    {{"-0", ".", " ", "4"}, 3, 3},
    {{".5"}, 0, 0},       // -0.5 rounds to the even 0
    {{".6"}, 0, 0},       // -0.4 rounds to 0: the number less one is rounded, then checked
    {{".4", "1"}, 0, 1},  // -0.6 rounds to -1
    {{"4."}, 3, 0},
    {{"04"}, 3, 0},
};

TEST_F(WeekFixture, LaneAnswersOutOfRangeRingAndAskTheSameLane) {
    for (const LaneCase& c : kLaneCases) {
        SetUp();
        // laneQuestions() counts over all recorded shots, so those of the case before have to go.
        shots.clear();
        tp.terminal.bells = 0;
        tp.terminal.line("JAN 05");
        tp.terminal.line("");
        for (const std::string& a : c.lane1) tp.terminal.line(a);
        // The other lanes take the remaining teams in order.
        for (int team = 0; team <= 3; ++team)
            if (team != c.team) tp.terminal.line(std::to_string(team + 1));
        tp.terminal.keys({"Y"});
        open();
        EXPECT_EQ(p.weekSheets.lanes.at(0), c.team) << c.lane1.front();
        EXPECT_EQ(tp.terminal.bells, c.bells) << c.lane1.front();
        // Four lanes, plus one more question for each refused answer: "-0", ".", " ", "4" make 4 +
        // 4 - 1 = 7.
        EXPECT_EQ(laneQuestions(), 4 + int(c.lane1.size()) - 1) << c.lane1.front();
        for (const ScreenCells& s : shots)
            if (bytesAt(s, 23, 27, 8) == "What tea" && s.cells[22][52].ch == BLOCK_CHAR) {
                EXPECT_EQ(laneAsked(s), "What team bowl on lane  1 ") << c.lane1.front();
                // Only the first lane question of the case is looked at.
                break;
            }
    }
}

// Lane 1 takes 3. Lane 2 refuses 3 and takes 1. Lane 3 refuses 1 and 3 and takes 4, and lane 4
// takes 2. A refused answer leaves the lane open, so the same lane is asked again and no other
// lane shifts.
TEST_F(WeekFixture, ATeamAlreadyOnALaneIsRefused) {
    tp.terminal.line("JAN 05");
    tp.terminal.line("");
    tp.terminal.line("3");
    tp.terminal.line("3");  // refused
    tp.terminal.line("1");
    tp.terminal.line("1");  // refused
    tp.terminal.line("3");  // refused
    tp.terminal.line("4");
    tp.terminal.line("2");
    tp.terminal.keys({"Y"});
    open();
    EXPECT_EQ(tp.terminal.bells, 3);
    EXPECT_EQ(p.weekSheets.lanes,
              (std::vector<int>{2, 0, 3, 1}));
}

// Unlike at the date confirmation, Escape does not leave the pairing here: it takes the digit
// typed before it, as the arrows do.
TEST_F(WeekFixture, AnArrowOrEscapeEndsALaneFieldLikeEnter) {
    tp.terminal.line("JAN 05");
    tp.terminal.line("");
    tp.terminal.keys({"2", key::ESCAPE, "1", key::UP, "4", key::RIGHT, "3", key::ESCAPE, "Y"});
    open();
    EXPECT_EQ(tp.terminal.bells, 0);
    EXPECT_EQ(p.weekSheets.lanes,
              (std::vector<int>{1, 0, 3, 2}));
}

TEST_F(WeekFixture, OpponentsQuestionTakesOnlyYOrNAndNPairsAgain) {
    tp.terminal.line("JAN 05");
    tp.terminal.line("");
    pairInOrder();
    // The first four keys ring once each and leave the question standing; Enter is no default
    // here. The "n" then starts the pairing again from lane 1.
    tp.terminal.keys({"x", key::ENTER, key::ESCAPE, key::UP, "n"});
    // Every team was already on a lane in the first round, so these are accepted only because the
    // new round starts with empty lanes.
    for (const char* team : {"4", "3", "2", "1"}) tp.terminal.line(team);
    tp.terminal.keys({"y"});
    open();
    EXPECT_EQ(tp.terminal.bells, 4);
    EXPECT_EQ(laneQuestions(), 8);
    EXPECT_EQ(p.weekSheets.lanes,
              (std::vector<int>{3, 2, 1, 0}));
    EXPECT_EQ(p.saveState, SaveState::changed);
    EXPECT_EQ(league.subs[1].game1, 0);
}

struct WarningCase {
    std::vector<std::string> answer;
    bool goesOn;
};

// The refused answers come first for a reason: they expect an empty date, and SetUp does not take
// back the "FEB 02" which a case that goes on leaves behind. A new refused case belongs before the
// "y" entries.
const WarningCase kWarnings[] = {
    {{"n", key::ENTER}, false}, {{key::ENTER}, false},     {{key::ESCAPE}, false},
    {{"x", key::ENTER}, false}, {{"y", key::ENTER}, true}, {{"Y", key::ENTER}, true},
};

// Only y or Y goes on. Any other answer leads back to the main menu with the date, the save state
// and the sorted flag as they were.
TEST_F(WeekFixture, UnsavedDataWarningOnlyWhenSaveStateIsOne) {
    for (const WarningCase& c : kWarnings) {
        SetUp();
        p.saveState = SaveState::changed;
        for (const std::string& k : c.answer) tp.terminal.keys({k});
        // Queued for every case, though only those that go on read it.
        tp.terminal.line("FEB 02");
        tp.terminal.keys({key::ESCAPE});
        std::optional<Place> place = open();
        EXPECT_EQ(place, Place::mainMenu);
        if (c.goesOn) {
            EXPECT_EQ(league.dateBowled, "FEB 02") << c.answer.front();
            EXPECT_EQ(p.saveState, SaveState::weekGivenUp) << c.answer.front();
            EXPECT_EQ(p.standingsSorted, 0) << c.answer.front();
        } else {
            EXPECT_EQ(league.dateBowled, "") << c.answer.front();
            EXPECT_EQ(p.saveState, SaveState::changed) << c.answer.front();
            EXPECT_EQ(p.standingsSorted, 1) << c.answer.front();
            // The date and Escape were not read after a refusal and would otherwise answer the
            // next case's warning.
            tp.terminal.pending.clear();
        }
    }
}

// The league's limits: 2 and 36 teams, paired in reverse order. The last
// lane's question carries its number in the plain form, the field follows it
// inside the box, and the opponents fill the list to its last row.
TEST(PairTeams, TwoAndThirtySixTeams) {
    for (int teams : {2, 36}) {
        SCOPED_TRACE(teams);
        TestProgram tp;
        Program& p = tp.p;
        p.league.lastTeam = int16_t(teams - 1);
        p.league.bowlersPerTeam = 1;
        p.league.keepAverageOn = 1;
        p.league.mixed = 1;
        for (int t = 0; t < teams; ++t) p.league.teams[t].name = "T" + std::to_string(t + 1);
        std::vector<ScreenCells> shots;
        tp.terminal.onRead = [&] { shots.push_back(p.model); };
        tp.terminal.line("MAR 01");
        tp.terminal.line("");
        tp.terminal.line(std::to_string(teams + 1));  // refused: no such team
        // Lane 1 gets the last team and the last lane gets team 1. With 36 teams the answers run
        // 36, 35, down to 1.
        for (int lane = 0; lane < teams; ++lane) tp.terminal.line(std::to_string(teams - lane));
        tp.terminal.keys({"Y"});
        // As the pairing is confirmed, the call goes on into the score sheets and runs out of keys
        // there, which ends it.
        try {
            openWeek(p);
        } catch (const OutOfKeys&) {
        }
        EXPECT_EQ(tp.terminal.bells, 1);
        for (int lane = 0; lane < teams; ++lane) EXPECT_EQ(p.weekSheets.lanes.at(std::size_t(lane)), teams - 1 - lane);

        auto text = [](const ScreenCells& s, int row, int column, int length) {
            std::string t;
            for (int c = column; c < column + length; ++c) t += char(s.cells[row - 1][c - 1].ch);
            return t;
        };
        std::string last = "What team bowl on lane  " + std::to_string(teams) + " ";
        auto asked = std::find_if(shots.begin(), shots.end(), [&](const ScreenCells& s) {
            return text(s, 23, 27, int(last.size())) == last;
        });
        ASSERT_NE(asked, shots.end());
        // The label is 26 characters for lane 2 and 27 for lane 36, so the field begins at column
        // 53 or 54, still left of the border at column 56.
        int field = 27 + int(last.size());
        // Cells count from 0, so field - 2 is the last column of the label and field - 1 the first
        // of the field.
        EXPECT_EQ(asked->cells[22][field - 2].fore, 15);
        EXPECT_EQ(asked->cells[22][field - 2].back, 4);
        EXPECT_EQ(asked->cells[22][field - 1].ch, BLOCK_CHAR);
        EXPECT_EQ(asked->cursorColumn, field);
        EXPECT_EQ(asked->cells[22][55].ch, 186) << "the field stays inside the box";

        auto opponents = std::find_if(shots.begin(), shots.end(), [&](const ScreenCells& s) {
            return text(s, 2, 34, 13) == "[ Opponents ]";
        });
        ASSERT_NE(opponents, shots.end());
        // Two teams stand on each row from row 3 on: 2 teams end on row 3, and 36 on row 3 + 35 /
        // 2 = 20.
        int lastRow = 3 + (teams - 1) / 2;
        std::string first = " " + std::to_string(teams) + " T" + std::to_string(teams);
        EXPECT_EQ(text(*opponents, 3, 15, int(first.size())), first);
        EXPECT_EQ(text(*opponents, lastRow, 15, 5), " 2 T2");
        EXPECT_EQ(text(*opponents, lastRow, 45, 5), " 1 T1");
        // `lastRow` counts from 1 and the cells from 0, so this index is the row after the last
        // pair.
        EXPECT_EQ(opponents->cells[lastRow][4].ch, 200) << "the box ends below the last pair";
    }
}

// A whole run: a mixed-free league with a keep period and two undecided
// bowlers, loaded, opened twice before and once after a save. Only the load
// and the Input Scores after the save ask the average question; Escape at the
// date leaves nothing to warn about at the next Input Scores but Quit warns.
TEST(OpenWeekInARun, TheRefreshWaitsForAWrittenFileAndRunsAtEveryDateAfterIt) {
    test::MemoryFileSystem files;
    {
        // Used only to build the league that is written out as a file. The run itself starts from
        // that file, so the load is part of what is tested.
        TestProgram maker;
        League& league = maker.p.league;
        league.handicapBase = 200;
        league.handicapFactor = 0.8;
        league.lastTeam = 1;
        league.bowlersPerTeam = 1;
        league.keepAverageOn = 2;
        league.keepAverageGames = 9;
        league.mixed = 1;
        league.leagueKind = 1;
        league.foreColour = 15;
        league.backColour = 1;
        league.teams[0].name = "ALPHA";
        league.teams[1].name = "BRAVO";
        // Only a name is given, so averageMode stays 0 and the load has to ask about both bowlers.
        league.teams[0].bowlers[1] = {"ANN"};
        league.teams[1].bowlers[1] = {"BOB"};
        files.put("JAN05.LGD", formatLeagueFile(league));
    }
    // Each expect names the text that must be on the screen before the next key is sent, so a
    // question too many or too few shows at the place where it happens.
    auto script = [](test::Driver& d) {
        d.expect("F I L E S  M E N U");
        d.key(key::ENTER);
        for (const char* name : {"ANN", "BOB"}) {  // the load: both left undecided
            d.expect("Calculate/Keep average(C/K)");
            d.expect(name);
            d.key(key::ESCAPE);
        }
        d.expect("M A I M  M E N U");
        d.line("1");
        d.expect("Date Bowled ");  // no question: nothing written yet
        d.line("JAN 12");
        d.line("n");
        d.expect("Date Bowled ");  // N: the date again, still no question
        d.line("JAN 13");
        d.key(key::ESCAPE);
        d.expect("M A I M  M E N U");
        d.line("1");
        d.expect("Date Bowled ");  // saveState 0: no warning
        d.line("JAN 14");
        d.key(key::ESCAPE);
        d.expect("M A I M  M E N U");
        d.line("3");
        d.expect("Enter a three character Month");
        d.line("FEB");
        d.line("01");
        d.expect("M A I M  M E N U");
        d.line("1");  // saved: no warning, and the refresh runs
        d.expect("Calculate/Keep average(C/K)");
        d.expect("ANN");
        // "K" asks for the average itself, while "C" for BOB further down needs no figure.
        d.line("K");
        d.expect("AVERAGE");
        d.line("150");
        d.expect("BOB");
        d.key(key::ESCAPE);
        d.expect("Date Bowled ");
        d.line("FEB 08");
        d.line("N");  // the refresh runs again: only BOB is undecided
        d.expect("Calculate/Keep average(C/K)");
        d.expect("BOB");
        d.line("C");
        d.expect("Date Bowled ");
        d.line("FEB 09");
        d.key(key::ESCAPE);
        d.expect("M A I M  M E N U");
        d.line("7");
        d.expect("Warning!!! Data has not been save");
        d.line("y");
    };
    test::RunResult result = test::runScript(files, script);
    EXPECT_EQ(result.problem, "");
    const League& league = result.league;
    // The last date typed stays in the league, although Escape then gave that week up.
    EXPECT_EQ(league.dateBowled, "FEB 09");
    EXPECT_EQ(league.teams[0].bowlers[1].averageMode, 2);
    EXPECT_EQ(league.teams[0].bowlers[1].average, 150);
    // (200 - 150) * 0.8 = 40, from the average typed after "K".
    EXPECT_EQ(league.teams[0].bowlers[1].handicapCopy, 40);
    EXPECT_EQ(league.teams[1].bowlers[1].averageMode, 1);
    ASSERT_TRUE(files.has("FEB01.LGD"));
    League saved;
    ASSERT_EQ(parseLeagueFile(files.get("FEB01.LGD"), saved), 0);
    // The file was written after JAN 14 was typed and before the February dates, so it must not
    // hold anything from the later openings.
    EXPECT_EQ(saved.dateBowled, "JAN 14");
    // ANN was still undecided when the file was written; the "K" came only with the refresh after
    // the save.
    EXPECT_EQ(saved.teams[0].bowlers[1].averageMode, 0);
}

struct ListCase {
    int teams;
    Box box;
    int lastRow;  // the row of the last pair
};

// Half the teams, counted from row 3, give the last row: 10 teams make 2 + 5 = 7. The box's third
// number is that row, although the border is drawn one row below it, and the right-hand corners
// stand in column 74 where the fourth number says 75.
const ListCase kLists[] = {
    {2, Box{2, 5, 3, 75}, 3},
    {10, Box{2, 5, 7, 75}, 7},
    {36, Box{2, 5, 20, 75}, 20},
};

TEST(ShowTeamList, BoxFitsTheTeamsInTwoColumns) {
    for (const ListCase& c : kLists) {
        TestProgram tp;
        Program& p = tp.p;
        p.league.lastTeam = int16_t(c.teams - 1);
        p.league.foreColour = 14;
        p.league.backColour = 2;
        for (int t = 0; t < c.teams; ++t) p.league.teams[t].name = "TEAM" + std::to_string(t + 1);
        showTeamList(p, "[ Pair Teams ]");

        EXPECT_EQ(p.lastBox, c.box) << c.teams;
        std::string top = rawRow(p, 2);
        EXPECT_EQ(uint8_t(top[4]), 201) << c.teams;
        EXPECT_EQ(uint8_t(top[73]), 187) << c.teams;
        EXPECT_EQ(top.substr(32, 14), "[ Pair Teams ]") << c.teams;
        EXPECT_EQ(test::foreAt(p, 2, 33), 15);
        EXPECT_EQ(test::backAt(p, 2, 33), 4);
        std::string bottom = rawRow(p, c.lastRow + 1);
        EXPECT_EQ(uint8_t(bottom[4]), 200) << c.teams;
        EXPECT_EQ(uint8_t(bottom[73]), 188) << c.teams;
        // Nothing may be drawn below the bottom border.
        EXPECT_EQ(screenRow(p, c.lastRow + 2), "") << c.teams;

        EXPECT_EQ(test::textAt(p, 3, 15, 8), " 1 TEAM1") << c.teams;
        EXPECT_EQ(test::textAt(p, 3, 45, 8), " 2 TEAM2") << c.teams;
        EXPECT_EQ(test::foreAt(p, 3, 16), 14);
        EXPECT_EQ(test::backAt(p, 3, 16), 2);
        // The number follows a single space whether it has one digit or two, so 36 teams give " 35
        // TEAM35" on the left.
        std::string left =
            " " + std::to_string(c.teams - 1) + " TEAM" + std::to_string(c.teams - 1);
        std::string right = " " + std::to_string(c.teams) + " TEAM" + std::to_string(c.teams);
        EXPECT_EQ(test::textAt(p, c.lastRow, 15, int(left.size())), left) << c.teams;
        EXPECT_EQ(test::textAt(p, c.lastRow, 45, int(right.size())), right) << c.teams;
        // The cursor is left at the start of the border's row.
        EXPECT_EQ(p.model.cursorRow, c.lastRow + 1) << c.teams;
        EXPECT_EQ(p.model.cursorColumn, 1) << c.teams;
    }
}

TEST(ShowTeamList, OpponentsListsTheLanesPairs) {
    TestProgram tp;
    Program& p = tp.p;
    p.league.lastTeam = 3;
    for (int t = 0; t <= 3; ++t) p.league.teams[t].name = kNames[t];
    // The list gives the team index for each lane: lane 1 has index 3, so DELTA, numbered 4, comes
    // first.
    showTeamList(p, "[ Opponents ]", {3, 0, 1, 2});
    EXPECT_EQ(test::textAt(p, 3, 15, 30), " 4 DELTA" + std::string(22, ' '));
    // 30 characters from column 45 reach column 74, so the text takes in the right border and
    // shows that the name has not pushed it away.
    EXPECT_EQ(test::textAt(p, 3, 45, 30), " 1 ALPHA" + std::string(21, ' ') + "║");
    EXPECT_EQ(test::textAt(p, 4, 15, 30), " 2 BRAVO" + std::string(22, ' '));
    EXPECT_EQ(test::textAt(p, 4, 45, 30), " 3 CHARLIE" + std::string(19, ' ') + "║");

    // Drawn over the list above without clearing the screen, so the names of the opponents must be
    // replaced.
    showTeamList(p, "[ Teams ]");  // without opponents: teams in order
    EXPECT_EQ(test::textAt(p, 3, 15, 8), " 1 ALPHA");
}

// Three teams, from a hand-made file: the last team and lane have no partner,
// so nothing stands beside them, in team order or lane by lane, even where an
// older pairing left a team on the lane that is not there.
TEST(ShowTeamList, TheLastOfAnOddNumberOfTeamsStandsAlone) {
    TestProgram tp;
    Program& p = tp.p;
    p.league.lastTeam = 2;
    for (int t = 0; t <= 2; ++t) p.league.teams[t].name = kNames[t];
    // The fourth place stands for a lane that does not exist, as lastTeam is 2. Its 0 would put
    // ALPHA beside BRAVO if it were read.
    const std::vector<int> lanes = {2, 0, 1, 0};
    // What the right half of the last row must show: blanks from column 45 and the border in
    // column 74.
    const std::string frame = std::string(29, ' ') + "║";
    for (int opponents : {0, 1}) {
        SCOPED_TRACE(opponents);
        showTeamList(p, "[ Teams ]", opponents == 1 ? lanes : std::vector<int>{});
        // Three teams need two rows, 3 and 4, so the odd one still gets a row of its own.
        EXPECT_EQ(p.lastBox, (Box{2, 5, 4, 75}));
        EXPECT_EQ(test::textAt(p, 4, 15, 10), opponents ? " 2 BRAVO  " : " 3 CHARLIE");
        EXPECT_EQ(test::textAt(p, 4, 45, 30), frame);
        EXPECT_EQ(test::textAt(p, 3, 45, 8), opponents ? " 1 ALPHA" : " 2 BRAVO");
    }
}

}  // namespace
}  // namespace tenpin
