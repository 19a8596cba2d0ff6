// SPDX-License-Identifier: MIT
// The score file's rows matched to a league: the absentee and vacancy rules
// and the faults of a file that does not fit the league.
#include "commands/lane_week.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace tenpin::test {
namespace {

// Four teams of four rows; the fourth row of every team is empty. ANN has
// an average of 150, BEN 160, CAL none yet. Subs: SUE (140) and VIC.
League smallLeague() {
    League league;
    league.leagueName = "SMALL";
    // The index of the last team, counted from 0: four teams.
    league.lastTeam = 3;
    league.bowlersPerTeam = 4;
    league.leagueKind = 1;
    league.handicapBase = 200;
    // The handicaps below follow from base and factor: (200 - 150) x 0.8 = 40 for ANN, (200 - 160)
    // x 0.8 = 32 for BEN and (200 - 140) x 0.8 = 48 for SUE. Change one and the others must change
    // with it.
    league.handicapFactor = 0.8;
    league.keepAverageOn = 1;
    league.mixed = 1;
    const char* teams[] = {"Red Pins", "BLUE", "GREEN", "GOLD"};
    for (int t = 0; t < 4; ++t) {
        Team& team = league.teams[t];
        team.name = teams[t];
        // Teams are numbered from 1 in the bowlers' names, so teams[0] has ANN 1, the team that
        // fullWeek puts on lane 1.
        const std::string tag = std::to_string(t + 1);
        team.bowlers[1].name = "ANN " + tag;
        team.bowlers[1].average = 150;
        team.bowlers[1].handicap = 40;
        team.bowlers[2].name = "BEN " + tag;
        team.bowlers[2].average = 160;
        team.bowlers[2].handicap = 32;
        // CAL gets no average, so a rule such as average-10 has nothing to work from and the
        // vacancy score is used.
        team.bowlers[3].name = "CAL " + tag;
    }
    league.subCount = 2;
    league.subs[1].name = "SUE";
    league.subs[1].average = 140;
    league.subs[1].handicap = 48;
    // VIC has neither average nor handicap, unlike SUE. The last case of ABSENTEES turns on this:
    // the file's handicap is taken for VIC and not for SUE.
    league.subs[2].name = "VIC";
    return league;
}

// CSV rows "lane,team,bowler,game,score[,handicap]", each on its own line
// from 2, of the score file `file`.
std::vector<LaneScoreRow> rowsOf(const std::vector<std::string>& lines, int file = 0) {
    std::vector<LaneScoreRow> rows;
    int line = 1;
    for (const std::string& text : lines) {
        std::vector<std::string> f;
        std::stringstream in(text);
        std::string field;
        while (std::getline(in, field, ',')) f.push_back(field);
        // A row without a handicap has five fields; the sixth is added empty so that f[5] exists.
        // Quotes are not understood here, so no field may hold a comma.
        f.resize(6);
        rows.push_back({file, ++line, f[0], f[1], f[2], f[3], f[4], f[5]});
    }
    return rows;
}

// Three games of `bowler` of the team on `lane`.
std::vector<std::string> games(int lane, const std::string& team, const std::string& bowler, int g1,
                               int g2, int g3) {
    // For lane 1, Red Pins, SUE and 90, 91, 92 the first row is 1,Red Pins,SUE,1,90.
    std::string head = std::to_string(lane) + "," + team + "," + bowler + ",";
    return {head + "1," + std::to_string(g1), head + "2," + std::to_string(g2),
            head + "3," + std::to_string(g3)};
}

// Every bowler of the four teams bowls, on lanes 1 to 4, but those `missing`.
std::vector<std::string> fullWeek(const std::vector<std::string>& missing = {}) {
    std::vector<std::string> lines;
    const char* teams[] = {"Red Pins", "BLUE", "GREEN", "GOLD"};
    for (int t = 0; t < 4; ++t)
        for (const char* who : {"ANN", "BEN", "CAL"}) {
            std::string name = std::string(who) + " " + std::to_string(t + 1);
            // A missing bowler has no rows at all, which is how a score file shows an absence; a
            // row with a score of 0 would be a game bowled.
            if (std::find(missing.begin(), missing.end(), name) != missing.end()) continue;
            for (const std::string& l : games(t + 1, teams[t], name, 150, 151, 152))
                lines.push_back(l);
        }
    return lines;
}

// Joins two lists of rows and keeps their order. Since rowsOf numbers rows by their place, what
// stands on the left gets the lower lines.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The sheet of the team on lane 1, one row a word: "g1/g2/g3" and a mark:
// = bowled, 0 replaced, b blind, n absent without average, v vacancy, f
// filled, s sub (with its number or "new").
std::string sheetShape(const LaneSheet& sheet) {
    std::string shape;
    // Counts the sub rows met so far: the first row of origin sub belongs to sheet.subs[0], the
    // second to subs[1]. Only that case moves it on, so there must be an entry in subs for each
    // such row.
    size_t sub = 0;
    for (const LaneRow& row : sheet.rows) {
        if (!shape.empty()) shape += " ";
        shape += std::to_string(row.games[0]) + "/" + std::to_string(row.games[1]) + "/" +
                 std::to_string(row.games[2]);
        switch (row.origin) {
            case RowOrigin::bowled:
                shape += "=";
                break;
            case RowOrigin::replaced:
                // The name is that of the sub who bowls in this place, so 0/0/0r(SUE) goes with a
                // later row such as 130/0/145s1.
                shape += "r(" + row.replacedBy + ")";
                break;
            case RowOrigin::blindAbsent:
                shape += "b";
                break;
            case RowOrigin::absentNoAverage:
                shape += "n";
                break;
            case RowOrigin::vacancy:
                shape += "v";
                break;
            case RowOrigin::filled:
                shape += "f";
                break;
            case RowOrigin::sub: {
                const LaneSub& s = sheet.subs[sub++];
                // A number of 0 means that the sub is not on the league's list yet, and the name
                // is shown instead: snew:PAT.
                shape += "s" + (s.number ? std::to_string(s.number) : "new:" + s.name);
                break;
            }
        }
        // Tests that a handicap is present, not that it is above 0: a handicap of 0 would show as
        // h0.
        if (row.handicap) shape += "h" + std::to_string(*row.handicap);
    }
    return shape;
}

// One line of text for each fault, in the order of the result. No faults give an empty text, so
// comparing with "" both checks for none and prints those there are.
std::string faultsOf(const LaneWeekResult& result) {
    std::string text;
    for (const InputFault& f : result.faults)
        text += std::to_string(f.line) + ": " + f.reason + "\n";
    return text;
}

struct AbsentCase {
    const char* what;
    std::vector<std::string> missing;  // bowlers of team 1 with no rows
    std::vector<std::string> extra;    // more rows
    const char* absent;                // the --absent rule, or empty
    int vacancy;
    std::string sheet;  // team 1's sheet
};

// A score that was not bowled is held as a negative: BEN's average of 160 gives -160, and -150
// with average-10. ANN's 150 less 200 would fall below 0, so the row has no games. CAL without an
// average takes the vacancy score, here -110. Subs take the places of absent bowlers from the top,
// then the empty row, in the order they first appear: VIC stands in for CAL, and SUE, who comes
// after, fills the empty row, which then has no vacancy score.
const AbsentCase ABSENTEES[] = {
    {"everyone bowls; the empty row takes the vacancy score",
     {},
     {},
     "",
     120,
     "150/151/152= 150/151/152= 150/151/152= -120/-120/-120v"},
    {"--vacancy sets it",
     {},
     {},
     "",
     100,
     "150/151/152= 150/151/152= 150/151/152= -100/-100/-100v"},
    {"--vacancy 0 leaves the empty row without games",
     {},
     {},
     "",
     0,
     "150/151/152= 150/151/152= 150/151/152= 0/0/0v"},
    {"average",
     {"BEN 1"},
     {},
     "average",
     120,
     "150/151/152= -160/-160/-160b 150/151/152= -120/-120/-120v"},
    {"average less 10",
     {"BEN 1"},
     {},
     "average-10",
     120,
     "150/151/152= -150/-150/-150b 150/151/152= -120/-120/-120v"},
    {"a fixed score",
     {"BEN 1"},
     {},
     "140",
     120,
     "150/151/152= -140/-140/-140b 150/151/152= -120/-120/-120v"},
    {"an average less more than itself is no blind",
     {"ANN 1"},
     {},
     "average-200",
     120,
     "0/0/0b 150/151/152= 150/151/152= -120/-120/-120v"},
    {"no average: the vacancy score",
     {"CAL 1"},
     {},
     "average-10",
     110,
     "150/151/152= 150/151/152= -110/-110/-110n -110/-110/-110v"},
    {"a sub from the list in an absent bowler's place",
     {"BEN 1"},
     games(1, "Red Pins", "sue", 130, 0, 145),
     "",
     120,
     "150/151/152= 0/0/0r(SUE) 150/151/152= -120/-120/-120v 130/0/145s1"},
    {"a sub takes the first absent row; the other takes the rule",
     {"BEN 1", "ANN 1"},
     games(1, "Red Pins", "Pat Green", 130, 140, 145),
     "average",
     120,
     "0/0/0r(PAT GREEN) -160/-160/-160b 150/151/152= -120/-120/-120v 130/140/145snew:PAT GREEN"},
    {"subs beyond the absent fill the empty row; the first to appear takes the first place",
     {"CAL 1"},
     games(1, "Red Pins", "VIC", 100, 101, 102) + games(1, "Red Pins", "SUE", 90, 91, 92),
     "",
     120,
     "150/151/152= 150/151/152= 0/0/0r(VIC) 0/0/0f 100/101/102s2 90/91/92s1"},
    {"a sub with everyone there bowls in the empty row",
     {},
     games(1, "Red Pins", "SUE", 90, 91, 92),
     "",
     120,
     "150/151/152= 150/151/152= 150/151/152= 0/0/0f 90/91/92s1"},
    {"the handicap column only where the sheet offers the cell",
     {},
     std::vector<std::string>{"1,Red Pins,VIC,1,100,35", "1,Red Pins,VIC,2,100,35"} +
         std::vector<std::string>{"1,Red Pins,SUE,1,100,20"},
     "",
     120,
     "150/151/152= 150/151/152= 150/151/152= 0/0/0f 100/100/0s2h35 100/0/0s1"},
};

TEST(LaneWeek, AbsenteesAndVacanciesFollowTheRules) {
    const League league = smallLeague();
    for (const AbsentCase& c : ABSENTEES) {
        SCOPED_TRACE(c.what);
        WeekRules rules;
        // An empty text leaves the rule unset, so in those cases a sub must stand in for each
        // absent bowler, or the week would have a fault. The other texts must be valid rules,
        // since the result is dereferenced without a test.
        if (*c.absent) rules.absent = *absentRuleNamed(c.absent);
        rules.vacancyScore = c.vacancy;
        // The extra rows come after the full week, so the team's own bowlers are met before its
        // subs.
        LaneWeekResult result =
            weekFromLaneScores(league, rowsOf(fullWeek(c.missing) + c.extra), rules);
        // Stops the test when there are faults, before the sheets are indexed below.
        ASSERT_EQ(faultsOf(result), "");
        ASSERT_EQ(result.week.sheets.size(), 4u);
        EXPECT_EQ(sheetShape(result.week.sheets[0]), c.sheet);
    }
}

TEST(LaneWeek, AbsentBowlersWithNoRuleAreAFaultThatNamesThem) {
    // Two bowlers on two teams give one fault that names both. Its line is 0, as an absence has no
    // row to point at.
    LaneWeekResult result =
        weekFromLaneScores(smallLeague(), rowsOf(fullWeek({"BEN 1", "CAL 3"})), WeekRules{});
    EXPECT_EQ(faultsOf(result),
              "0: absent with no substitute in their place: BEN 1 (Red Pins) and CAL 3 (GREEN) "
              "(--absent says what they bowl)\n");
}

TEST(LaneWeek, TeamsAndBowlersMatchInAnyCaseAndSpacing) {
    std::vector<std::string> lines = fullWeek({"ANN 1"});
    // The text replaced, 1,Red Pins, with both its commas, is 11 characters long, so substr(11)
    // begins at the bowler's name. ANN 1 is left out above and comes back below in a third
    // spelling.
    for (std::string& l : lines)
        if (l.rfind("1,Red Pins,", 0) == 0) l = "1, red  PINS ," + l.substr(11);
    lines = lines + games(1, "RED PINS", "ann   1", 200, 201, 202);
    // The first lane's team is matched whatever the case and blanks.
    LaneWeekResult result = weekFromLaneScores(smallLeague(), rowsOf(lines), WeekRules{});
    ASSERT_EQ(faultsOf(result), "");
    // The = on the first row shows that ann   1 was matched to ANN 1. Unmatched, the name would
    // have been a new sub and ANN 1 absent.
    EXPECT_EQ(sheetShape(result.week.sheets[0]),
              "200/201/202= 150/151/152= 150/151/152= -120/-120/-120v");
}

TEST(LaneWeek, TheLettersOfThePcsCodePageMatchInAnyCase) {
    // A name with a letter that code page 437 has in both cases: the lane
    // system's "Ann \u00e9" is the team's ANN \u00c9 (bytes 0x82 and 0x90).
    League league = smallLeague();
    league.teams[0].bowlers[1].name = "ANN \x90";
    // The literal is split because the d after \x8E is a hex digit and would be read into the
    // escape. The league has the capital letter; the rows below have the small one, \x84.
    league.teams[0].name = "R\x8E" "ds";
    // The league's bowler has a new name here, so rows for ANN 1 would match nobody on the team;
    // they are left out and added again under the small letter.
    std::vector<std::string> lines = fullWeek({"ANN 1"});
    for (std::string& l : lines)
        if (l.rfind("1,Red Pins,", 0) == 0) l = "1,r\x84" "ds," + l.substr(11);
    lines = lines + games(1, "R\x84" "DS", "ann \x82", 200, 201, 202);
    LaneWeekResult result = weekFromLaneScores(league, rowsOf(lines), WeekRules{});
    ASSERT_EQ(faultsOf(result), "");
    EXPECT_EQ(sheetShape(result.week.sheets[0]),
              "200/201/202= 150/151/152= 150/151/152= -120/-120/-120v");
    // A name that failed to match would show up here as a new sub.
    EXPECT_TRUE(result.week.sheets[0].subs.empty());
}

TEST(LaneWeek, TwoBowlersOfOneNameOnTwoTeamsAreTwoPeople) {
    League league = smallLeague();
    // The third bowler of BLUE now has the same name as the first of Red Pins. CAL 2 is no longer
    // in the league, so that name's rows are left out of the week below.
    league.teams[1].bowlers[3].name = "ANN 1";
    std::vector<std::string> lines = fullWeek({"CAL 2"}) + games(2, "BLUE", "ANN 1", 90, 91, 92);
    LaneWeekResult result = weekFromLaneScores(league, rowsOf(lines), WeekRules{});
    ASSERT_EQ(faultsOf(result), "");
    // ANN 1 is looked for on the row's own team first: the games land in BLUE's third row. A name
    // found only on another team is a fault, as BAD shows with BEN 2.
    EXPECT_EQ(sheetShape(result.week.sheets[1]),
              "150/151/152= 150/151/152= 90/91/92= -120/-120/-120v");
}

TEST(LaneWeek, AHandicapWhereTheSheetOffersNoCellIsPassedOverAndSaid) {
    std::vector<std::string> lines = fullWeek({"ANN 1"});
    lines.push_back("1,Red Pins,ANN 1,1,150,25");
    lines.push_back("1,Red Pins,ANN 1,2,150");
    lines.push_back("1,Red Pins,ANN 1,3,150");
    LaneWeekResult result = weekFromLaneScores(smallLeague(), rowsOf(lines), WeekRules{});
    // The handicap passed over is a note and not a fault, so the week is still made.
    ASSERT_EQ(faultsOf(result), "");
    EXPECT_FALSE(result.week.sheets[0].rows[0].handicap);
    EXPECT_EQ(result.notes,
              std::vector<std::string>{
                  "the handicap of 25 for ANN 1 (Red Pins, line 35) is passed over: the "
                  "sheet takes the handicap of the average"});
}

TEST(LaneWeek, LanesPairAsInInputScoresAndANewSubKeepsTheFilesOrder) {
    // Teams on lanes 4, 3, 2, 1; the new subs are numbered lane by lane.
    std::vector<std::string> lines;
    for (std::string l : fullWeek({"ANN 1", "ANN 4"})) {
        // Turns the lanes round by their single digit: 1 becomes 4, 2 becomes 3, and 4 becomes 1.
        l[0] = char('0' + 5 - (l[0] - '0'));
        lines.push_back(l);
    }
    lines = lines + games(4, "Red Pins", "ZED", 1, 2, 3) + games(1, "GOLD", "YVES", 4, 5, 6);
    LaneWeekResult result = weekFromLaneScores(smallLeague(), rowsOf(lines), WeekRules{});
    ASSERT_EQ(faultsOf(result), "");
    // The place in the list is the lane less 1 and the value is the team's index, so lane 1 has
    // team 3, GOLD.
    EXPECT_EQ(result.week.laneTeam, (std::vector<int>{3, 2, 1, 0}));
    // The sheets go by lane, not by the file: ZED's rows come first in the file, but YVES is on
    // lane 1 and so in sheets[0].
    EXPECT_EQ(result.week.sheets[0].subs[0].name, "YVES");
    EXPECT_EQ(result.week.sheets[3].subs[0].name, "ZED");
}

struct BadCase {
    const char* what;
    std::vector<std::string> lines;  // replacing the rows of a full week from its 4th line on
    std::string faults;
};

const BadCase BAD[] = {
    {"a team not in the league",
     {"1,Red Sox,ANN 1,1,100"},
     "2: team 'Red Sox' is not in the league\n"},
    {"a team on two lanes",
     {"2,Red Pins,ZED,1,100"},
     "3: team Red Pins is on two lanes: 2 (line 2) and 1\n"
     "12: lane 2 has two teams: Red Pins (line 2) and BLUE\n"},
    {"a lane out of the league's",
     {"9,Red Pins,ZED,1,100"},
     "2: lane '9' is not a lane of the league (1 to 4)\n"},
    {"a game number out of 1 to 3",
     {"1,Red Pins,ANN 1,4,100", "1,Red Pins,ANN 1,0,100"},
     "2: game number '4' is not 1, 2 or 3\n3: game number '0' is not 1, 2 or 3\n"},
    {"a second score for one game",
     {"1,Red Pins,ZED,2,100", "1,Red Pins,ZED,2,100"},
     "3: a second score for ZED's game 2 (the first is on line 2)\n"},
    {"scores that are no whole number from 0 to 300",
     {"1,Red Pins,DAN,1,301", "1,Red Pins,DAN,2,-5", "1,Red Pins,DAN,3,12.5", "1,Red Pins,EVE,1,x"},
     "2: score '301' is not a whole number from 0 to 300\n"
     "3: score '-5' is not a whole number from 0 to 300\n"
     "4: score '12.5' is not a whole number from 0 to 300\n"
     "5: score 'x' is not a whole number from 0 to 300\n"},
    {"a bowler in two teams",
     {"1,Red Pins,ZED,1,100", "2,BLUE,ZED,1,100"},
     "3: ZED bowls for BLUE and, on line 2, for Red Pins\n"},
    {"a bowler of another team",
     {"1,Red Pins,BEN 2,1,100"},
     "2: BEN 2 bowls for Red Pins but is a bowler of BLUE\n"},
    {"more subs than a sheet has rows for",
     {"1,Red Pins,S1,1,100", "1,Red Pins,S2,1,100", "1,Red Pins,S3,1,100", "1,Red Pins,S4,1,100",
      "1,Red Pins,S5,1,100"},
     "6: Red Pins has 5 substitutes; its sheet has room for 4\n"},
    {"a new sub's name longer than a name's room",
     {"1,Red Pins,BARTHOLOMEW HENDRICKSON,1,100"},
     "2: the new substitute's name BARTHOLOMEW HENDRICKSON is longer than 20 characters, the room "
     "a "
     "name has\n"},
    {"two handicaps for one bowler",
     {"1,Red Pins,ZED,1,100,30", "1,Red Pins,ZED,2,100,31"},
     "3: handicap 31 for ZED, and 30 on line 2\n"},
};

TEST(LaneWeek, EveryFaultIsToldWithItsLine) {
    for (const BadCase& c : BAD) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = c.lines + fullWeek();
        // No absent rule is needed, because the full week has every named bowler; the faults
        // compared are those of the added rows alone.
        LaneWeekResult result = weekFromLaneScores(smallLeague(), rowsOf(lines), WeekRules{});
        EXPECT_EQ(faultsOf(result), c.faults);
    }
}

TEST(LaneWeek, ALaterFileFillsInTheGamesAnEarlierOneLacks) {
    // The first file has games 1 and 2; the second game 3, and game 2 again.
    std::vector<std::string> first, second;
    // Looks for the game number between two commas. A row of lane 3 begins with 3, with no comma
    // before it, and ANN 3 has a blank there, so neither is taken for game 3.
    for (const std::string& l : fullWeek())
        (l.find(",3,") == std::string::npos ? first : second).push_back(l);
    // The same 151 that the first file has: a game repeated with an equal score is accepted.
    second.push_back("1,Red Pins,ANN 1,2,151");
    second.push_back("1,Red Pins,PAT,3,120");  // a sub whose first row is in the later file
    // The second argument is the file's place in the list of names passed below, and the lines of
    // each file start again at 2.
    std::vector<LaneScoreRow> rows = rowsOf(first, 0), more = rowsOf(second, 1);
    rows.insert(rows.end(), more.begin(), more.end());
    LaneWeekResult result =
        weekFromLaneScores(smallLeague(), rows, WeekRules{}, {"early.csv", "late.csv"});
    ASSERT_EQ(faultsOf(result), "");
    // PAT has only game 3, so the others stay 0, and with nobody absent the sub fills the empty
    // row.
    EXPECT_EQ(sheetShape(result.week.sheets[0]),
              "150/151/152= 150/151/152= 150/151/152= 0/0/0f 0/0/120snew:PAT");

    // A game given again with another score is a fault naming both places.
    second.back() = "1,Red Pins,BEN 1,1,149";
    // Both lists are built again, as rows still holds the second file with its old last row.
    more = rowsOf(second, 1);
    rows = rowsOf(first, 0);
    rows.insert(rows.end(), more.begin(), more.end());
    result = weekFromLaneScores(smallLeague(), rows, WeekRules{}, {"early.csv", "late.csv"});
    ASSERT_EQ(result.faults.size(), 1u);
    EXPECT_EQ(result.faults[0].file, 1);
    EXPECT_EQ(result.faults[0].line, 15);
    EXPECT_EQ(result.faults[0].reason,
              "score 149 for BEN 1's game 1, and 150 on line 4 of early.csv");
}

TEST(LaneWeek, ALaneWithNoTeamNamesTheTeamsMissing) {
    std::vector<std::string> lines;
    for (const std::string& l : fullWeek())
        if (l[0] != '3') lines.push_back(l);
    LaneWeekResult result = weekFromLaneScores(smallLeague(), rowsOf(lines), WeekRules{});
    // One cause is told from both sides, the lane without a team and the team without a lane.
    // GREEN's three bowlers are not listed as absent as well.
    EXPECT_EQ(faultsOf(result),
              "0: lane 3 has no team\n"
              "0: no scores for GREEN, so the file does not say which lane it bowls on\n");
}

TEST(LaneWeek, TheSubListHoldsThirtyAtMost) {
    League league = smallLeague();
    league.subCount = 27;
    // With SUE and VIC as 1 and 2 this makes 27 named subs, so 3 places are left.
    for (int s = 3; s <= 27; ++s) league.subs[s].name = "LISTED " + std::to_string(s);
    std::vector<std::string> lines = fullWeek({"ANN 1", "ANN 2"});
    // Four new names make 31, one more than the list holds. Each team has one bowler absent and an
    // empty row, so its two subs have a place on the sheet and the list is the only thing that
    // overflows.
    lines = lines + games(1, "Red Pins", "NEW A", 1, 2, 3) +
            games(1, "Red Pins", "NEW B", 1, 2, 3) + games(2, "BLUE", "NEW C", 1, 2, 3) +
            games(2, "BLUE", "NEW D", 1, 2, 3);
    LaneWeekResult result = weekFromLaneScores(league, rowsOf(lines), WeekRules{});
    EXPECT_EQ(
        faultsOf(result),
        "0: the substitute list holds 27 and the file adds 4 (NEW A, NEW B, NEW C and NEW D): "
        "more than the 30 a list has room for\n");
}

TEST(LaneWeek, AbsentRulesAreReadAsWritten) {
    // kind and pins are compared only when valid is true, so the refused texts leave them at {}
    // and 0.
    struct RuleCase {
        const char* text;
        bool valid;
        AbsentRule::Kind kind;
        int pins;
    };
    // For average-10 the pins are the 10 to take off, held as a positive number; for a fixed rule
    // they are the score itself. The 301 is refused because it lies above 300, the highest score.
    const RuleCase rules[] = {
        {"average", true, AbsentRule::Kind::average, 0},
        {"average-10", true, AbsentRule::Kind::averageLess, 10},
        {"150", true, AbsentRule::Kind::fixed, 150},
        {"0", true, AbsentRule::Kind::fixed, 0},
        {"301", false, {}, 0},
        {"average+10", false, {}, 0},
        {"average-", false, {}, 0},
        {"avg", false, {}, 0},
        {"-10", false, {}, 0},
        {"150.5", false, {}, 0},
        {"", false, {}, 0},
    };
    for (const RuleCase& c : rules) {
        SCOPED_TRACE(c.text);
        std::optional<AbsentRule> rule = absentRuleNamed(c.text);
        // Stops here when validity is not as expected, so the checks below run only on a rule that
        // exists.
        ASSERT_EQ(rule.has_value(), c.valid);
        if (!rule) continue;
        EXPECT_EQ(rule->kind, c.kind);
        EXPECT_EQ(rule->pins, c.pins);
    }
}

}  // namespace
}  // namespace tenpin::test
