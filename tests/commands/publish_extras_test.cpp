// SPDX-License-Identifier: MIT
// The site's pages around the week: the week's matches from its kept
// sheets, the awards page and the printable league sheet.
#include <gtest/gtest.h>

#include "commands/command_fixture.hpp"
#include "commands/publish_command.hpp"
#include "output/leagues_index.hpp"

namespace tenpin::test {
namespace {

// These tests call publishCommand directly rather than through the command table. Nothing empties
// out and err between calls, so a test that looks at the start of a message must clear err itself.
class PublishExtras : public CommandTest {
   protected:
    // With sheets false the league files are copied without their kept sheets, which leaves
    // publish only the totals to work from.
    void demoWeeks(bool sheets) { copyDemoWeeks(dir / "leagues", sheets); }
    // Takes a path below the site folder, so pages of one league among several are named with
    // their folder, as in leagues-2/index.html.
    std::string page(const std::string& name) { return get("site/" + name); }
};

TEST_F(PublishExtras, TheFrontPageShowsTheWeekJustBowledFromItsSheets) {
    demoWeeks(true);
    ASSERT_EQ(publishCommand({(dir / "leagues").string(), "-o", (dir / "site").string()}, io), 0) << err.str();
    std::string index = page("index.html");
    // A missing Standings heading needs no check of its own: npos is the largest size_t, so the
    // comparison below would fail.
    size_t standings = index.find("<h2>Standings</h2>"), week = index.find("<h2>The week's matches</h2>");
    ASSERT_NE(week, std::string::npos);
    EXPECT_LT(standings, week);
    // Lanes 1-2: ALLEYCATS against SPARE PARTS, who won all three games.
    size_t lanes = index.find("<caption>Lanes 1-2</caption>", week);
    ASSERT_NE(lanes, std::string::npos);
    // Both searches start at the caption, so an earlier mention of a team, in the standings for
    // instance, cannot satisfy them. In this game 864 beats 857 by 7 pins, and only the winner's
    // score is strong and marked as won.
    size_t alleycats = index.find(">ALLEYCATS</td><td class=\"n\">857</td>", lanes);
    size_t spares = index.find(">SPARE PARTS</td><td class=\"n\"><strong>864</strong> won</td>", lanes);
    EXPECT_NE(alleycats, std::string::npos) << index.substr(lanes, 800);
    EXPECT_NE(spares, std::string::npos);
    // The search goes on from the winners' first game, so the 3 that closes a row is looked for
    // after it: all three games won.
    EXPECT_NE(index.find("<td class=\"n\">3</td></tr>", spares), std::string::npos);
    // Each bowler's games, a blind score marked.
    EXPECT_NE(index.find("<td class=\"name\">ROSA DIAZ</td><td class=\"n\">57</td><td class=\"n\">195</td>"
                         "<td class=\"n\">198</td><td class=\"n\">177</td><td class=\"n\">570</td>"),
              std::string::npos);
    EXPECT_NE(index.find("<td class=\"n\">140 blind</td>"), std::string::npos);
    EXPECT_NE(index.find("DANA REYES (sub)"), std::string::npos);

    std::string awards = page("awards.html");
    // The award is judged by the average before the week: 152 lies within 150-174 and 104 is not
    // above 110. Judged by the average after that week, 120 in the history test, it would be lost.
    EXPECT_NE(awards.find("<li>LIZ CRANE (PIN PALS): 152 in game 1 of week 3 (JAN19), average 104 before it: "
                          "150-174 game, average 110 or below</li>"),
              std::string::npos)
        << awards;
    // Every PDF file begins with this mark; the rest of the sheet is not compared.
    EXPECT_EQ(page("league.pdf").substr(0, 5), "%PDF-");
    EXPECT_NE(index.find("<a href=\"awards.html\">Awards</a><a href=\"league.pdf\">League sheet (PDF)</a>"),
              std::string::npos);
}

// Weeks saved before sheets were kept: the front page as before, the awards
// from the totals.
TEST_F(PublishExtras, WithoutKeptSheetsTheFrontPageHasNoMatches) {
    demoWeeks(false);
    ASSERT_EQ(publishCommand({(dir / "leagues").string(), "-o", (dir / "site").string()}, io), 0) << err.str();
    EXPECT_EQ(page("index.html").find("The week's matches"), std::string::npos);
    // The awards page is still written without sheets. It says that no single games are kept and
    // goes on with the awards that totals can give.
    EXPECT_NE(page("awards.html").find("No single games are kept for any week."), std::string::npos);
    EXPECT_NE(page("awards.html").find("MAX WEBER (STRIKERS)"), std::string::npos);
}

// Several leagues, one site: an index of them (name, night, newest week),
// each league's pages in a folder of its own named after its folder.
TEST_F(PublishExtras, SeveralLeaguesGetAnIndexAndAFolderEach) {
    demoWeeks(true);
    // The second folder also ends in leagues, which forces the clash of names that leagues-2
    // settles.
    std::filesystem::create_directories(dir / "other" / "leagues");
    std::filesystem::copy_file(std::string(TENPIN_SOURCE_DIR) + "/examples/demo/JAN05.LGD",
                               dir / "other" / "leagues" / "JAN05.LGD");
    // The second folder is given with a slash at its end, and its name must still come out as
    // leagues, not empty.
    ASSERT_EQ(publishCommand({(dir / "leagues").string(), (dir / "other" / "leagues/").string(), "-o",
                              (dir / "site").string()},
                             io),
              0)
        << err.str();
    for (const char* name : {"index.html", "leagues/index.html", "leagues/history.html", "leagues/awards.html",
                             "leagues/league.pdf", "leagues-2/index.html", "leagues-2/league.pdf"})
        EXPECT_TRUE(std::filesystem::is_regular_file(dir / "site" / name)) << name;
    // The night comes from the newest week's date: JAN 19 2027 and JAN 5 2027 are both Tuesdays,
    // whatever the league's name says.
    std::string index = page("index.html");
    EXPECT_NE(index.find("<tr><td class=\"name\"><a href=\"leagues/index.html\">THURSDAY NIGHT MIXED</a></td>"
                         "<td>Tuesday</td><td>JAN19, bowled JAN 19 2027</td></tr>"),
              std::string::npos)
        << index;
    EXPECT_NE(index.find("<a href=\"leagues-2/index.html\">THURSDAY NIGHT MIXED</a></td><td>Tuesday</td>"
                         "<td>JAN05, bowled JAN 5 2027</td>"),
              std::string::npos);
    EXPECT_NE(page("leagues-2/index.html").find("Bowled JAN 5 2027"), std::string::npos);

    // One folder that cannot be read: nothing is published.
    EXPECT_EQ(publishCommand({(dir / "leagues").string(), (dir / "nowhere").string(), "-o",
                              (dir / "fresh").string()},
                             io),
              1);
    // The readable folder comes first and the missing one second, so a command that wrote each
    // league as it read it would leave half a site here.
    EXPECT_FALSE(std::filesystem::exists(dir / "fresh"));
}

// With the season's schedule: schedule.html, and next week's pairings on
// the front page (a position round paired by the newest standings).
TEST_F(PublishExtras, TheScheduleGetsAPageAndNextWeekIsOnTheFrontPage) {
    demoWeeks(true);
    // Without --every the weeks are seven days apart. Week 4 is 21 days after 2027-01-05, that is
    // 2027-01-26, and week 30 is 203 days after it, 2027-07-27.
    ASSERT_EQ(publishCommand({(dir / "leagues").string(), "-o", (dir / "site").string(), "--weeks", "30",
                              "--start", "2027-01-05", "--position", "4,30"},
                             io),
              0)
        << err.str();
    std::string index = page("index.html");
    // JAN19 is the third week bowled, so the next is week 4, one of the two position rounds asked
    // for. Its standings are known, so the front page can name the teams.
    size_t next = index.find("<h2>Next week</h2>");
    ASSERT_NE(next, std::string::npos);
    EXPECT_LT(index.find("<h2>Standings</h2>"), next);
    EXPECT_NE(index.find("<caption>Week 4, 2027-01-26, position round</caption>", next), std::string::npos);
    // The leader and the second on lanes 1-2.
    EXPECT_NE(index.find("<tr><td>1-2</td><td class=\"name\">PIN PALS</td><td class=\"name\">GUTTER GANG</td></tr>",
                         next),
              std::string::npos)
        << index.substr(next, 600);
    // Week 30 is a position round too far ahead to have standings, so the page gives places, 1 v
    // 2, where week 4 has names.
    std::string schedule = page("schedule.html");
    EXPECT_NE(schedule.find("<caption>Week 1, 2027-01-05</caption>"), std::string::npos);
    EXPECT_NE(schedule.find("<caption>Week 30, 2027-07-27, position round</caption>\n<tbody><tr><td>Paired 1 v 2"),
              std::string::npos);

    // Without --weeks: no schedule, no next week.
    ASSERT_EQ(publishCommand({(dir / "leagues").string(), "-o", (dir / "site").string()}, io), 0);
    // The same site is published again without a schedule. The old schedule.html must go, or it
    // would stay as a page nothing brings up to date.
    EXPECT_FALSE(std::filesystem::exists(dir / "site" / "schedule.html"));
    EXPECT_EQ(page("index.html").find("Next week"), std::string::npos);

    // Each line breaks one rule: at least one week, --position only with --weeks and within them,
    // --every only with --start, a real month, and one league folder only when there is a
    // schedule. The folders a and b are not made by the test, yet the status is 2.
    const std::vector<std::string> wrong[] = {
        {"-o", "s", "--weeks", "0"},
        {"-o", "s", "--position", "3"},
        {"-o", "s", "--weeks", "10", "--position", "11"},
        {"-o", "s", "--weeks", "10", "--every", "7"},
        {"-o", "s", "--weeks", "10", "--start", "2027-13-01"},
        {"a", "b", "-o", "s", "--weeks", "10"},
    };
    for (const std::vector<std::string>& args : wrong) {
        // Cleared in each round, as the check below wants the message at the very start of the
        // stream.
        err.str("");
        EXPECT_EQ(publishCommand(args, io), 2) << args[2];
        EXPECT_EQ(err.str().find("tenpin: publish: "), 0u) << err.str();
    }
}

// The date is text typed by people: the month's case and a comma after the day do not matter.
// Anything else gives an empty night rather than a guess, such as SEPT, a date in figures or no
// date at all. FEB 29 is a day in 2028, a leap year, but not in 2027.
TEST(LeaguesIndex, TheNightIsTheWeekdayOfTheDateBowled) {
    const std::pair<const char*, const char*> dates[] = {
        {"JAN 19 2027", "Tuesday"}, {"Jan 21, 2027", "Thursday"}, {"FEB 29 2028", "Tuesday"},
        {"FEB 29 2027", ""},        {"19/01/2027", ""},            {"", ""},
        {"SEPT 1 2027", ""},        {"DEC 31 1999", "Friday"}};
    for (auto [date, night] : dates) EXPECT_EQ(weekdayOf(date), night) << date;
}

// The caller keeps the set of names given out and passes it to each call; without it the second
// Monday Mixed would get the first one's folder.
TEST(LeaguesIndex, FolderNamesArePlainAndUnique) {
    std::set<std::string> taken;
    // Only the last part of the path counts. It is put in small letters and loses its space, and
    // the slash at the end is ignored.
    EXPECT_EQ(siteFolderName("/home/sec/Monday Mixed/", taken), "mondaymixed");
    EXPECT_EQ(siteFolderName("other/Monday Mixed", taken), "mondaymixed-2");
    // These three paths hold no name to use, so league stands in, and it is numbered like any
    // other name that is taken: league, league-2, league-3.
    EXPECT_EQ(siteFolderName(".", taken), "league");
    EXPECT_EQ(siteFolderName("..", taken), "league-2");
    EXPECT_EQ(siteFolderName("/", taken), "league-3");
}

}  // namespace
}  // namespace tenpin::test
