// SPDX-License-Identifier: MIT
#include "reports/standing_sheet.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "league/league_file.hpp"
#include "reports/printer_output.hpp"
#include "reports/report_fixtures.hpp"
#include "scoring/averages.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// Runs the sheet with a key at the printer check; returns the finished job.
std::string printSheet(TestProgram& t) {
    // The key has to be queued before the call, because the printer check reads one before
    // anything is printed. Any key but ESC lets the sheet go on.
    t.terminal.keys({"\r"});
    EXPECT_EQ(printStandingSheet(t.p), Place::mainMenu);
    // Counts the jobs since the program was made, so a caller that aborted a sheet earlier on the
    // same program also proves here that the aborted run left no job.
    EXPECT_EQ(t.printer.jobs.size(), 1u);
    EXPECT_EQ(t.p.printerEcho, 0);
    // The page end clears the screen for the main menu.
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(screenRow(t.p, row), "") << "row " << row;
    // The count above does not stop the test when it fails, so an empty string stands in for the
    // missing job instead of calling back() on an empty list.
    return t.printer.jobs.empty() ? "" : t.printer.jobs.back();
}

// Runs the whole sheet on each call, so the league must be completely set up first.
std::vector<std::string> sheetLines(TestProgram& t) {
    return printedLines(printSheet(t));
}

// The jobs are compared line by line first, which makes a layout difference easy to read, and then
// as raw text, which also covers line ends and a form feed.
TEST(StandingSheet, HandicapLeagueWithSubstitutesMatchesGolden) {
    TestProgram t;
    handicapLeague(t.p);
    std::string job = printSheet(t);
    EXPECT_EQ(printedLines(job), printedLines(golden("standing_sheet_handicap.txt", job)));
    EXPECT_EQ(job, golden("standing_sheet_handicap.txt", job));
}

// The league file of the end-to-end test: loaded and refreshed as the
// program does after the files menu, it prints the golden sheet.
TEST(StandingSheet, TheLeagueFileOfTheGoldenSheetPrintsIt) {
    // Only the formatted text passes from this program to the second one, so a figure the file
    // fails to carry would show up as a difference on the second program's sheet.
    TestProgram fixture;
    handicapLeague(fixture.p);
    std::string file = formatLeagueFile(fixture.p.league);
    EXPECT_EQ(file, golden("standing_sheet_league.LGD", file));

    TestProgram t;
    // Parsing gets only the league. The standings rows belong to the program, so they have to come
    // from the steps after this one.
    ASSERT_EQ(parseLeagueFile(file, t.p.league), 0);
    refreshAveragesAndHandicaps(t.p);
    std::string job = printSheet(t);
    EXPECT_EQ(printedLines(job), printedLines(golden("standing_sheet_handicap.txt", job)));
}

TEST(StandingSheet, ScratchLeagueWithoutSubstitutesMatchesGolden) {
    TestProgram t;
    scratchLeague(t.p);
    std::string job = printSheet(t);
    EXPECT_EQ(printedLines(job), printedLines(golden("standing_sheet_scratch.txt", job)));
    EXPECT_EQ(job, golden("standing_sheet_scratch.txt", job));
}

TEST(StandingSheet, EscapeAtThePrinterCheckPrintsNothing) {
    TestProgram t;
    handicapLeague(t.p);
    std::string seen;
    // The prompt is gone once the call returns, so the screen is captured at the moment the key is
    // read. The 46 characters include the blank that ends the prompt.
    t.terminal.onRead = [&] { seen = textAt(t.p, 10, 18, 46); };
    t.terminal.keys({key::ESCAPE});
    EXPECT_EQ(printStandingSheet(t.p), Place::mainMenu);
    EXPECT_EQ(seen, "Press ESC to abort, any other key to continue ");
    // Three separate checks: nothing was sent, no job was finished, and no text is left waiting in
    // an unfinished job that a later report would add to.
    EXPECT_EQ(t.printer.sends, 0);
    EXPECT_TRUE(t.printer.jobs.empty());
    EXPECT_EQ(t.printer.current, "");
    EXPECT_EQ(t.p.printerEcho, 0);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(screenRow(t.p, row), "") << row;
    EXPECT_EQ(t.p.model.cursorRow, 2);
}

// Only ESC aborts. A key that types no character must start the sheet just as Enter does, and the
// output must not differ by a byte.
TEST(StandingSheet, AnArrowKeyAtThePrinterCheckStartsTheSheet) {
    TestProgram t;
    handicapLeague(t.p);
    t.terminal.keys({key::LEFT});
    EXPECT_EQ(printStandingSheet(t.p), Place::mainMenu);
    ASSERT_EQ(t.printer.jobs.size(), 1u);
    EXPECT_EQ(t.printer.jobs[0], golden("standing_sheet_handicap.txt", t.printer.jobs[0]));
}

TEST(StandingSheet, StandingsAreSortedWhenDueAndNotAfterEscape) {
    TestProgram t;
    handicapLeague(t.p);
    t.p.standingsSorted = 0;
    // Blanking the rows as well as the flag makes sure the golden order below can only come from a
    // fresh sort, not from rows the fixture had already filled.
    for (StandingRow& row : t.p.standings) row = {};
    t.terminal.keys({key::ESCAPE});
    printStandingSheet(t.p);
    // The sort comes after the printer check, so an aborted sheet leaves it still due for the next
    // one.
    EXPECT_EQ(t.p.standingsSorted, 0);
    // The teams' own figures give the golden sheet's order.
    std::string job = printSheet(t);
    EXPECT_EQ(t.p.standingsSorted, 1);
    EXPECT_EQ(job, golden("standing_sheet_handicap.txt", job));
}

// One way to end the page. The ending is the raw tail of the job, control characters included,
// because split lines would not show where the form feed falls.
struct EjectCase {
    std::string pageEject;
    float subCount;
    std::string ending;
};
// Only an exact "Y" ejects the page; "y" and "YES" count as no. With 4 substitutes the pair's own
// line end comes before the form feed. With 5 the line is still open after the average 185, so the
// form feed follows the figure directly and a single line end closes both.
const EjectCase kEjects[] = {
    // An even last pair closes its line; the page end adds an empty one.
    {"Y", 4, "\r\n\f\r\n"},
    {"", 4, "\r\n\r\n"},
    {"y", 4, "\r\n\r\n"},
    {"YES", 4, "\r\n\r\n"},
    // An odd last substitute's line is closed by the page end.
    {"Y", 5, " 185\f\r\n"},
    {"", 5, " 185\r\n"},
};

TEST(StandingSheet, PageEndFollowsPageEjectAndTheLastSubstitute) {
    for (const EjectCase& c : kEjects) {
        SCOPED_TRACE("pageEject '" + c.pageEject + "', subs " + std::to_string(c.subCount));
        TestProgram t;
        handicapLeague(t.p);
        t.p.league.pageEject = c.pageEject;
        t.p.league.subCount = c.subCount;
        std::string job = printSheet(t);
        // Stops here on a short job, since the unsigned subtraction below would wrap round and
        // substr would throw.
        ASSERT_GE(job.size(), c.ending.size());
        EXPECT_EQ(job.substr(job.size() - c.ending.size()), c.ending);
        // Counted over the whole job: the one form feed belongs to the page end, and no section
        // may add another.
        EXPECT_EQ(std::count(job.begin(), job.end(), '\f'), c.pageEject == "Y" ? 1 : 0);
    }
}

// The league's heading fields and how the sheet must then open. An empty name, president or
// secretary takes no line, while the line for association and date is printed even when both are
// empty.
struct HeadingCase {
    std::string leagueName, president, secretary, association, dateBowled;
    std::vector<std::string> lines;  // the first lines of the sheet
};
// A text starts at column 40 less half its length, with halves rounded to the even number: 3
// characters give 1.5, rounded to 2, so column 38; 5 give 2.5, also rounded to 2, so column 38
// again; 1 gives 0.5, rounded to 0, so column 40. The 59 blanks are the move to column 60 for an
// empty date. Fifty characters run from column 15 to 64, so column 60 is already passed and the
// date drops to the next line.
const HeadingCase kHeadings[] = {
    {"ABC", "", "", "", "", {lineOf({{38, "ABC"}}), std::string(59, ' '), ""}},
    {"ABCDE",
     "P",
     "S",
     "",
     "",
     {lineOf({{38, "ABCDE"}}), lineOf({{40, "P"}}), lineOf({{40, "S"}}), std::string(59, ' '), ""}},
    {std::string(30, 'N'),
     "",
     "",
     "",
     "",
     {lineOf({{25, std::string(30, 'N')}}), std::string(59, ' '), ""}},
    // No league name: the sheet opens with the president.
    {"", "JOHN SMITH", "", "", "", {lineOf({{35, "JOHN SMITH"}}), std::string(59, ' '), ""}},
    // No association: line 4 still carries the date from column 60.
    {"LEAGUE",
     "",
     "MARY JONES",
     "",
     "JAN 05",
     {lineOf({{37, "LEAGUE"}}), lineOf({{35, "MARY JONES"}}), lineOf({{60, "JAN 05"}}), ""}},
    {"",
     "",
     "",
     "CITY BOWLING ASSOCIATION",
     "JAN 05",
     {lineOf({{28, "CITY BOWLING ASSOCIATION"}, {60, "JAN 05"}}), ""}},
    // An association that passes column 60 puts the date on a line of its own.
    {"",
     "",
     "",
     std::string(50, 'A'),
     "JAN 05",
     {lineOf({{15, std::string(50, 'A')}}), lineOf({{60, "JAN 05"}}), ""}},
};

TEST(StandingSheet, HeadingCentresItsLinesAndDropsEmptyOnes) {
    for (const HeadingCase& c : kHeadings) {
        SCOPED_TRACE("name '" + c.leagueName + "', association '" + c.association + "'");
        TestProgram t;
        plainLeague(t.p, 2, 1);
        League& league = t.p.league;
        league.leagueName = c.leagueName;
        league.leaguePresident = c.president;
        league.leagueSecretary = c.secretary;
        league.association = c.association;
        league.dateBowled = c.dateBowled;
        std::vector<std::string> lines = sheetLines(t);
        // Cuts the sheet to the part under test. Taking the smaller size keeps resize from padding
        // a short sheet with empty strings, which could pass for the expected empty lines.
        lines.resize(std::min(lines.size(), c.lines.size()));
        EXPECT_EQ(lines, c.lines);
    }
}

// Standings row 0 with team 0's name and these figures, and the line it gets.
struct StandingCase {
    // The order here is won, bowled, pins, while a standings row takes pins before won and bowled;
    // the test reorders them when it fills the row.
    float won, bowled, pins;
    std::string line;
};
// Lost is bowled less won, and the average is pins over bowled: 15 - 12.5 = 2.5 and 11850 / 15 =
// 790. A fraction below one has no leading zero. With nothing bowled the average is left out, as
// there is nothing to divide by. A number too wide for its format is printed whole behind a
// percent sign: 1234567 / 3 gives %411522.
const StandingCase kStandings[] = {
    {12.5, 15, 11850,
     lineOf({{1, "TEAM 1"}, {45, " 12.5 "}, {51, " 2.5 "}, {58, " 11850"}, {71, " 790"}})},
    {0.5, 3, 2001,
     lineOf({{1, "TEAM 1"}, {45, " .5 "}, {51, " 2.5 "}, {58, "  2001"}, {71, " 667"}})},
    {0, 0, 0, lineOf({{1, "TEAM 1"}, {45, " 0 "}, {51, " 0 "}, {58, "     0 "}})},
    {3, 3, 1234567,
     lineOf({{1, "TEAM 1"}, {45, " 3 "}, {51, " 0 "}, {58, "%1234567"}, {71, "%411522"}})},
};

TEST(StandingSheet, StandingsLinePlacesWonLostPinsAndAverage) {
    for (const StandingCase& c : kStandings) {
        SCOPED_TRACE(c.line);
        TestProgram t;
        plainLeague(t.p, 2, 1);
        // The row is written directly and reaches the paper only while no sort is due, because a
        // due sort fills the rows again from the teams.
        t.p.standings[0] = {"TEAM 1", c.pins, c.won, c.bowled};
        std::vector<std::string> lines = sheetLines(t);
        // After the association line and the empty line of the heading.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[2], c.line);
    }
}

TEST(StandingSheet, StandingsFollowTheRowsNotTheTeams) {
    TestProgram t;
    plainLeague(t.p, 4, 1);
    // The teams keep their own names, so a sheet that read the teams instead of the standings rows
    // would print TEAM and fail.
    for (int i = 0; i < 4; ++i) t.p.standings[i].standingTeamName = "ROW " + std::to_string(i);
    std::vector<std::string> lines = sheetLines(t);
    ASSERT_GE(lines.size(), 7u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lines[2 + i].substr(0, 5), "ROW " + std::to_string(i));
    // Two heading lines and four rows take up indexes 0 to 5, so index 6 is the empty line that
    // closes the standings.
    EXPECT_EQ(lines[6], "");
}

// A change to the fixture league and the lines that must then be printed.
struct SectionCase {
    // The change is applied to a plain league of two teams with one bowler each, so every case
    // states only what differs from that.
    const char* name;
    std::function<void(Program&)> change;
    std::vector<std::string> lines;
};

// Defined ahead of the section table because the table copies it while being initialised, and
// objects in one source file are initialised in order of definition. The substitutes' rule has the
// same width, 35 + 8 + 36 = 79, but does not equal this one.
const std::string RULE(79, '=');

// A roster line has two halves, the right one 40 columns further on for the name, from 1 to 41. In
// the handicap form the left figures start at columns 20, 24, 30 and 34: handicap, pins, games and
// average, the order in which setBowler takes them after the name. Teams are indexed from 0,
// bowlers and substitutes from 1.
const SectionCase kSections[] = {
    {"a 20-character name pushes the figures to column 20 of the next line",
     [](Program& p) {
         // The name fills columns 1 to 20, so column 20 is already taken when the handicap is due
         // there and the output moves to the next line. The right-hand bowler follows on that
         // second line.
         setBowler(p, 0, 1, {"ABCDEFGHIJKLMNOPQRST", 23, 2565, 15, 171});
     },
     {"ABCDEFGHIJKLMNOPQRST", lineOf({{20, " 23"},
                                      {24, " 2565"},
                                      {30, "15"},
                                      {34, "171"},
                                      {41, "BOWLER 2-1"},
                                      {61, "  0"},
                                      {65, "    0"},
                                      {71, " 0"},
                                      {74, "  0"}})}},
    {"a 19-character name keeps its figures on its line",
     [](Program& p) {
         // One character less ends the name in column 19, leaving column 20 free for the handicap.
         setBowler(p, 0, 1, {"ABCDEFGHIJKLMNOPQRS", 23, 2565, 15, 171});
     },
     {lineOf({{1, "ABCDEFGHIJKLMNOPQRS"},
              {20, " 23"},
              {24, " 2565"},
              {30, "15"},
              {34, "171"},
              {41, "BOWLER 2-1"},
              {61, "  0"},
              {65, "    0"},
              {71, " 0"},
              {74, "  0"}})}},
    {"the handicap worked out from the average, not the week's",
     [](Program& p) {
         setBowler(p, 0, 1, {"LEFT", 23, 2565, 15, 171});
         // A bowler carries two handicaps. This field holds the week's and must not appear; the 23
         // given to setBowler is the one the sheet prints. The substitute below is built the same
         // way, with 88 against 12.
         p.league.teams[0].bowlers[1].handicap = 77;
         p.league.subCount = 1;
         setSub(p, 1, {"SUB", 12, 1110, 6, 185});
         p.league.subs[1].handicap = 88;
     },
     {lineOf({{1, "LEFT"},
              {20, " 23"},
              {24, " 2565"},
              {30, "15"},
              {34, "171"},
              {41, "BOWLER 2-1"},
              {61, "  0"},
              {65, "    0"},
              {71, " 0"},
              {74, "  0"}}),
      std::string(35, '=') + "[ SUBS ]" + std::string(36, '='),
      lineOf({{1, "SUB"}, {20, " 12"}, {24, " 1110"}, {30, " 6"}, {34, "185"}})}},
    {"a scratch league prints no handicaps",
     [](Program& p) {
         p.league.leagueKind = 2;
         // The same 20-character name that wraps in a handicap league stays on its line here: with
         // no handicap the first figure starts at column 24.
         setBowler(p, 0, 1, {"ABCDEFGHIJKLMNOPQRST", 23, 2565, 15, 171});
         setBowler(p, 1, 1, {"RIGHT", 40, 1500, 10, 150});
     },
     {lineOf({{1, "ABCDEFGHIJKLMNOPQRST"},
              {24, " 2565"},
              {30, "15"},
              {34, "171"},
              {41, "RIGHT"},
              {65, " 1500"},
              {71, "10"},
              {74, "150"}})}},
    {"figures too wide for their formats grow the line",
     [](Program& p) {
         // The pins need seven characters with their percent sign and fill columns 24 to 30, so
         // the games, due at column 30, start a new line. The games and average overflow too, but
         // end before the next column in use, so nothing else wraps.
         setBowler(p, 0, 1, {"WIDE", -5, 123456, 150, 1000});
     },
     {lineOf({{1, "WIDE"}, {20, " -5"}, {24, "%123456"}}), lineOf({{30, "%150"},
                                                                   {34, "%1000"},
                                                                   {41, "BOWLER 2-1"},
                                                                   {61, "  0"},
                                                                   {65, "    0"},
                                                                   {71, " 0"},
                                                                   {74, "  0"}})}},
    {"pair block: names centred on columns 20 and 60, then an empty line",
     [](Program& p) { p.league.teams[1].name = "ABCDE"; },
     {lineOf({{17, "TEAM 1"}, {58, "ABCDE"}}), ""}},
    {"pair block heading printed when both names are empty",
     [](Program& p) {
         // An empty name still moves the output to its centre, so the heading is 59 blanks, not an
         // empty line. The rule is included to tie the match to the first pair block.
         p.league.teams[0].name = "";
         p.league.teams[1].name = "";
     },
     {RULE, std::string(59, ' '), ""}},
    {"empty bowler position still printed",
     [](Program& p) {
         setBowler(p, 1, 1, {"", 0, 0, 0, 0});
     },
     {lineOf({{1, "BOWLER 1-1"},
              {20, "  0"},
              {24, "    0"},
              {30, " 0"},
              {34, "  0"},
              {61, "  0"},
              {65, "    0"},
              {71, " 0"},
              {74, "  0"}})}},
    {"four-column form cuts names to 13 characters",
     [](Program& p) {
         // Entries are numbered from 1 and come in threes: 1 starts the scratch games, 4 the
         // handicap games, 7 the scratch series and 10 the handicap series. These four therefore
         // share the first printed line. Of the two longest names, 14 characters lose one and 13
         // stay whole.
         p.league.highGames[1] = {"ALLEY CATS UNITED", 598};
         p.league.highGames[4] = {"ABCDEFGHIJKLMN", 702};
         p.league.highGames[7] = {"SHORT", 1702};
         p.league.highGames[10] = {"ABCDEFGHIJKLM", 2040};
     },
     {"High Scratch  Game Hi  Handicap  Game High Scratch Series High Handicap Series", RULE,
      lineOf({{1, "ALLEY CATS UN"},
              {15, " 598"},
              {20, "ABCDEFGHIJKLM"},
              {35, " 702"},
              {40, "SHORT"},
              {55, "1702"},
              {60, "ABCDEFGHIJKLM"},
              {75, "2040"}})}},
    {"two-column form: a long team name pushes its score to column 31 of the next line",
     [](Program& p) {
         p.league.leagueKind = 2;
         // This form does not cut names. From column 6, 26 characters end in column 31, where the
         // score is due, so the score wraps and the series entry goes with it. Entry 4 is a
         // handicap game and must stay off a scratch sheet.
         p.league.highGames[1] = {"THE TEN PIN WIZARDS OF OZ!", 612};
         p.league.highGames[4] = {"NOT PRINTED", 999};
         p.league.highGames[7] = {"KINGPINS", 1650};
     },
     {"     High       Scratch       Game           High      Scratch      Series", RULE,
      lineOf({{6, "THE TEN PIN WIZARDS OF OZ!"}}),
      lineOf({{31, " 612"}, {46, "KINGPINS"}, {71, "1650"}})}},
    {"two-column form: a 25-character name keeps its score on its line",
     [](Program& p) {
         p.league.leagueKind = 2;
         // Twenty-five characters from column 6 end in column 30, just short of the score. The
         // unset series entry prints an empty name and a zero.
         p.league.highGames[1] = {"THE TEN PIN WIZARDS OF OZ", 612};
     },
     {RULE, lineOf({{6, "THE TEN PIN WIZARDS OF OZ"}, {31, " 612"}, {71, "   0"}})}},
    {"a league kind other than 1 takes the two-column form",
     [](Program& p) { p.league.leagueKind = 0; },
     {"     High       Scratch       Game           High      Scratch      Series", RULE}},
    {"a league kind other than 1 prints no handicaps, as a scratch league",
     [](Program& p) {
         // Zero is neither of the two usual kinds. It shows that handicaps depend on the kind
         // being 1, not on its being other than 2.
         p.league.leagueKind = 0;
         setBowler(p, 0, 1, {"ZERO", 7, 0, 0, 0});
     },
     {lineOf({{1, "ZERO"},
              {24, "    0"},
              {30, " 0"},
              {34, "  0"},
              {41, "BOWLER 2-1"},
              {65, "    0"},
              {71, " 0"},
              {74, "  0"}})}},
};

TEST(StandingSheet, SectionsLayOutTheirColumns) {
    for (const SectionCase& c : kSections) {
        SCOPED_TRACE(c.name);
        TestProgram t;
        plainLeague(t.p, 2, 1);
        c.change(t.p);
        std::vector<std::string> lines = sheetLines(t);
        EXPECT_TRUE(hasLines(lines, c.lines)) << ::testing::PrintToString(lines);
    }
}

// Lines of the high-game section: heading, rule, three lines and an empty
// one for each group.
struct GroupCase {
    float leagueKind;
    int16_t mixed;
    int groups;
};
// Among these values only a mixed setting of 1 leaves out the third group; 0 counts like 2. The
// league kind changes the columns but not the number of groups.
const GroupCase kGroups[] = {{1, 1, 2}, {1, 2, 3}, {2, 1, 2}, {2, 2, 3}, {1, 0, 3}};

TEST(StandingSheet, MixedLeaguesPrintAThirdHighGameGroup) {
    for (const GroupCase& c : kGroups) {
        SCOPED_TRACE("kind " + std::to_string(c.leagueKind) + ", mixed " + std::to_string(c.mixed));
        TestProgram t;
        plainLeague(t.p, 2, 1);
        t.p.league.leagueKind = c.leagueKind;
        t.p.league.mixed = c.mixed;
        // Each entry is named after its own index, so the printed text tells which entry a line
        // begins with.
        for (int k = 1; k <= 36; ++k)
            t.p.league.highGames[k] = {"E" + std::to_string(k), int16_t(k)};
        std::vector<std::string> lines = sheetLines(t);
        // Heading 2 lines, 2 standings, 1 empty, the section's heading and rule.
        const int first = 7;
        // The check further down reads index 7 + 8 = 15, so at least 16 lines are needed.
        ASSERT_GE(lines.size(), 16u);
        int section = 0;
        while (lines[first + section] != RULE) ++section;
        // The section runs up to the rule above the rosters: 8 lines for two groups, 12 for three.
        EXPECT_EQ(section, 4 * c.groups);
        // Each group's first line starts with the name of its first entry.
        std::string firstOfThird = c.leagueKind == 1 ? "E25" : "     E25";
        // With two groups this index holds the rule that follows the section, so the comparison is
        // false as it should be.
        bool third = lines[first + 8].substr(0, firstOfThird.size()) == firstOfThird;
        EXPECT_EQ(third, c.groups == 3);
    }
}

// The count is kept apart from the names so that a case can store more substitutes than it counts,
// or leave a gap among them.
struct SubsCase {
    const char* name;
    float subCount;
    std::vector<std::string> subNames;  // subs 1.. in order
    std::vector<std::string> tail;      // the sheet's last lines
};
std::vector<std::string> numberedSubs(int count) {
    std::vector<std::string> names;
    for (int s = 1; s <= count; ++s) names.push_back("S" + std::to_string(s));
    return names;
}

// Whether the tail ends with an empty line tells how the section stopped. A full pair closes its
// own line, so the page end adds an empty one; a lone left-hand entry leaves its line open and the
// page end merely closes it. In the case with a gap, AL is printed alone, and CY, DI and ED are
// dropped although the count is 5.
const SubsCase kSubs[] = {
    {"two substitutes share a line",
     2,
     {"AL", "BO"},
     {std::string(35, '=') + "[ SUBS ]" + std::string(36, '='),
      lineOf({{1, "AL"},
              {20, "  1"},
              {24, "   10"},
              {30, " 1"},
              {34, " 10"},
              {41, "BO"},
              {61, "  2"},
              {65, "   20"},
              {71, " 2"},
              {74, " 20"}}),
      ""}},
    {"an odd last substitute stays alone, closed by the page end",
     3,
     {"AL", "BO", "CY"},
     {lineOf({{1, "CY"}, {20, "  3"}, {24, "   30"}, {30, " 3"}, {34, " 30"}})}},
    {"an empty name at an even position ends the section",
     5,
     {"AL", "", "CY", "DI", "ED"},
     {std::string(35, '=') + "[ SUBS ]" + std::string(36, '='),
      lineOf({{1, "AL"}, {20, "  1"}, {24, "   10"}, {30, " 1"}, {34, " 10"}})}},
    {"an empty name at an odd position is printed",
     2,
     {"", "BO"},
     {lineOf({{1, ""},
              {20, "  1"},
              {24, "   10"},
              {30, " 1"},
              {34, " 10"},
              {41, "BO"},
              {61, "  2"},
              {65, "   20"},
              {71, " 2"},
              {74, " 20"}}),
      ""}},
    {"entries past the count are not printed",
     1,
     {"AL", "BO"},
     {lineOf({{1, "AL"}, {20, "  1"}, {24, "   10"}, {30, " 1"}, {34, " 10"}})}},
    {"a full list of thirty ends with its last pair, closed",
     30,
     numberedSubs(30),
     {lineOf({{1, "S29"},
              {20, " 29"},
              {24, "  290"},
              {30, "29"},
              {34, "290"},
              {41, "S30"},
              {61, " 30"},
              {65, "  300"},
              {71, "30"},
              {74, "300"}}),
      ""}},
    {"no substitutes, no section",
     0,
     {"AL", "BO"},
     {lineOf({{1, "BOWLER 1-1"},
              {20, "  0"},
              {24, "    0"},
              {30, " 0"},
              {34, "  0"},
              {41, "BOWLER 2-1"},
              {61, "  0"},
              {65, "    0"},
              {71, " 0"},
              {74, "  0"}}),
      ""}},
};

TEST(StandingSheet, SubstitutesTwoALineUntilAnEmptyRightHandName) {
    for (const SubsCase& c : kSubs) {
        SCOPED_TRACE(c.name);
        TestProgram t;
        plainLeague(t.p, 2, 1);
        t.p.league.subCount = c.subCount;
        for (std::size_t i = 0; i < c.subNames.size(); ++i) {
            float n = float(i + 1);
            // Substitute n gets n, 10n, n and 10n, so every figure names its owner: number 29
            // prints 29, 290, 29 and 290.
            setSub(t.p, int(i + 1), {c.subNames[i].c_str(), n, 10 * n, n, 10 * n});
        }
        std::vector<std::string> lines = sheetLines(t);
        // Keeps the iterator below from being moved to before the first line.
        ASSERT_GE(lines.size(), c.tail.size());
        std::vector<std::string> tail(lines.end() - c.tail.size(), lines.end());
        EXPECT_EQ(tail, c.tail);
    }
}

TEST(StandingSheet, ThirtySixTeamsGiveEighteenBlocksOfSevenLines) {
    TestProgram t;
    plainLeague(t.p, 36, 5);
    std::vector<std::string> lines = sheetLines(t);
    // Searching from the back finds the rule directly above the rosters. The base of a reverse
    // iterator points one element further on, here at the first roster line.
    auto lastRule = std::find(lines.rbegin(), lines.rend(), RULE);
    ASSERT_NE(lastRule, lines.rend());
    std::vector<std::string> rosters(lastRule.base(), lines.end());
    // The page end's empty line follows the last block.
    ASSERT_EQ(rosters.size(), 18u * 7 + 1);
    for (int r = 0; r < 18; ++r) {
        SCOPED_TRACE(r);
        const std::string left = "TEAM " + std::to_string(r + 1);
        // The right-hand team is half the team count further on, 18 for 36 teams, so team 1 stands
        // beside team 19 and not beside team 2.
        const std::string right = "TEAM " + std::to_string(r + 19);
        // Six characters start at column 17, seven at 16 (3.5 rounds to 4).
        EXPECT_EQ(rosters[7 * r], lineOf({{left.size() == 6 ? 17 : 16, left}, {56, right}}));
        EXPECT_EQ(rosters[7 * r + 1], "");
        const std::string first = "BOWLER " + std::to_string(r + 1) + "-1 ";
        const std::string last = "BOWLER " + std::to_string(r + 19) + "-5 ";
        EXPECT_EQ(rosters[7 * r + 2].substr(0, first.size()), first);
        EXPECT_EQ(rosters[7 * r + 6].substr(40, last.size()), last);
    }
}

// Half of three, rounded down, is 1: team 1 is paired with team 2, and team 3 is left over for a
// block without a right half.
TEST(StandingSheet, AnOddTeamCountLeavesTheLastTeamAlone) {
    TestProgram t;
    plainLeague(t.p, 3, 1);
    std::vector<std::string> lines = sheetLines(t);
    auto lastRule = std::find(lines.rbegin(), lines.rend(), RULE);
    std::vector<std::string> rosters(lastRule.base(), lines.end());
    const std::string pair = lineOf({{1, "BOWLER 1-1"},
                                     {20, "  0"},
                                     {24, "    0"},
                                     {30, " 0"},
                                     {34, "  0"},
                                     {41, "BOWLER 2-1"},
                                     {61, "  0"},
                                     {65, "    0"},
                                     {71, " 0"},
                                     {74, "  0"}});
    // The line ends after the left-hand average, with no blanks or zeros for the missing team.
    // Unlike a lone substitute's line it is closed at once, so the page end still adds its empty
    // line.
    const std::string alone =
        lineOf({{1, "BOWLER 3-1"}, {20, "  0"}, {24, "    0"}, {30, " 0"}, {34, "  0"}});
    EXPECT_EQ(rosters, (std::vector<std::string>{lineOf({{17, "TEAM 1"}, {57, "TEAM 2"}}), "", pair,
                                                 lineOf({{17, "TEAM 3"}}), "", alone, ""}));
}

TEST(StandingSheet, HeadingSwitchesTheScreenToPrintingAndSetsTheEcho) {
    TestProgram t;
    handicapLeague(t.p);
    t.terminal.keys({"\r"});
    // Takes the first steps of the sheet one at a time, in the order they need, so that the screen
    // and the echo can be looked at between them.
    ReportRun run(t.p, Report::standingSheet);
    ASSERT_TRUE(checkPrinter(t.p));
    EXPECT_EQ(textAt(t.p, 12, 34, 13), "Check Printer");
    EXPECT_EQ(t.printer.sends, 0);
    printSheetHeading(t.p);
    // The new text is padded to the 13 characters of "Check Printer", so nothing of the old
    // message remains.
    EXPECT_EQ(textAt(t.p, 12, 34, 13), "   Printing  ");
    EXPECT_EQ(t.p.printerEcho, 1);
    // No page end has run, so the text is still in the unfinished job and not in the list of jobs.
    EXPECT_EQ(printedLines(t.printer.current),
              (std::vector<std::string>{
                  lineOf({{31, "MONDAY NIGHT MIXED"}}), lineOf({{35, "JOHN SMITH"}}),
                  lineOf({{35, "MARY JONES"}}),
                  lineOf({{28, "CITY BOWLING ASSOCIATION"}, {60, "JAN 05 1993"}}), ""}));
    // The echoed lines are not on the screen.
    EXPECT_EQ(screenText(t.p).find("MONDAY"), std::string::npos);
}

}  // namespace
}  // namespace tenpin::test
