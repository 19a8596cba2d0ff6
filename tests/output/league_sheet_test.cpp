// SPDX-License-Identifier: MIT
#include "output/league_sheet.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "league/league_file.hpp"
#include "rules/average_rules.hpp"
#include "output/output_fixtures.hpp"
#include "rules/rules_fixtures.hpp"

namespace tenpin::test {
namespace {

namespace fs = std::filesystem;

// The stored week is only parsed, so the averages pass runs here before a sheet is laid out; the
// roster check below reads an average and a handicap.
League demoWeek(const std::string& week) {
    League league = storedDemo(week);
    workOutAllAverages(league);
    return league;
}

// The largest league: 36 teams of five, 30 substitutes, after a few weeks.
League largestLeague() {
    League league = smallLeague(36, 5);
    league.leagueName = "WEDNESDAY COUNTY LEAGUE";
    league.leaguePresident = "ANN PRESIDENT";
    league.association = "COUNTY ASSOCIATION";
    league.dateBowled = "MAR 03 2027";
    league.mixed = 2;
    for (int t = 0; t < 36; ++t) {
        Team& team = league.teams[t];
        // The words after the number keep one name from being the start of another: "TEAM NUMBER 1
        // OF" is not found in "TEAM NUMBER 10 OF".
        team.name = "TEAM NUMBER " + std::to_string(t + 1) + " OF THE COUNTY";
        // Wins run from 0 to 19 and start again at team 20, so teams 0 and 20 tie on wins and
        // differ by 20 pins.
        team.gamesBowled = 27, team.gamesWon = float(t % 20), team.grandTotal = float(20000 + t);
        // Bowlers are counted from 1, as the substitutes are below, while teams are counted from
        // 0.
        for (int b = 1; b <= 5; ++b) {
            Bowler& bowler = team.bowlers[b];
            bowler.name = "BOWLER " + std::to_string(t + 1) + "-" + std::to_string(b);
            bowler.gamesBowled = 27, bowler.totalPins = float(4000 + 10 * b), bowler.averageMode = 1;
            // Bowlers 1, 3 and 5 get 2, bowlers 2 and 4 get 1, so every team has both values.
            bowler.sex = float(1 + b % 2);
        }
    }
    league.subCount = 30;
    for (int s = 1; s <= 30; ++s) {
        league.subs[s].name = "SUBSTITUTE " + std::to_string(s);
        league.subs[s].gamesBowled = 3, league.subs[s].totalPins = 450, league.subs[s].averageMode = 1;
    }
    // Comes last because it works from the pins and games filled in above: 450 pins in 3 games is
    // 150 for a substitute.
    workOutAllAverages(league);
    return league;
}

TEST(LeagueSheet, TablesHaveTheirHeadingsAndRostersAreKeptTogether) {
    League league = demoWeek("JAN19");
    PdfTableDocument sheet = leagueSheet(league);
    EXPECT_EQ(sheet.heading, "THURSDAY NIGHT MIXED");
    EXPECT_EQ(sheet.title, "THURSDAY NIGHT MIXED - JAN 19 2027");
    ASSERT_EQ(sheet.subheadings.size(), 2u);
    EXPECT_EQ(sheet.subheadings[0], "President: MARGE COOPER    Secretary: PHIL BRANDT");
    // Standings, three high-game tables, eight rosters and the substitutes make 13. This must stop
    // the test on a mismatch, since the tables are read by index from here on.
    ASSERT_EQ(sheet.tables.size(), 1u + 3 + 8 + 1);
    const PdfTable& standings = sheet.tables[0];
    EXPECT_EQ(standings.title, "Standings");
    EXPECT_EQ(standings.headings,
              (std::vector<std::string>{"Place", "Team", "Won", "Lost", "Pins", "Average"}));
    ASSERT_EQ(standings.rows.size(), 8u);
    // 6 won and 3 lost make nine games, and 7101 pins over nine games is 789.
    EXPECT_EQ(standings.rows[0], (std::vector<std::string>{"1", "PIN PALS", "6", "3", "7101", "789"}));
    EXPECT_EQ(sheet.tables[1].title, "High games: Teams");
    EXPECT_EQ(sheet.tables[2].title, "High games: Men");
    EXPECT_EQ(sheet.tables[3].title, "High games: Women");
    EXPECT_EQ(sheet.tables[1].rows[0][0], "High scratch game");
    const PdfTable& roster = sheet.tables[4];
    EXPECT_EQ(roster.title, league.teams[0].name);
    EXPECT_TRUE(roster.keepTogether);
    EXPECT_EQ(roster.headings,
              (std::vector<std::string>{"Bowler", "Sex", "Games", "Pins", "Average", "Handicap"}));
    // 1507 pins in 9 games is 167.4, shown without its fraction.
    EXPECT_EQ(roster.rows[0], (std::vector<std::string>{"ROSA DIAZ", "F", "9", "1507", "167", "47"}));
    const PdfTable& subs = sheet.tables.back();
    EXPECT_EQ(subs.title, "Substitutes");
    EXPECT_EQ(subs.headings,
              (std::vector<std::string>{"Substitute", "Games", "Pins", "Average", "Handicap"}));
}

TEST(LeagueSheet, AScratchLeagueOfOneSexHasNeitherColumn) {
    League league = smallLeague(2, 2, true);
    PdfTableDocument sheet = leagueSheet(league);
    // Roster headings are expected at index 3, where the mixed demo has its high games for women.
    EXPECT_EQ(sheet.tables[3].headings, (std::vector<std::string>{"Bowler", "Games", "Pins", "Average"}));
    EXPECT_EQ(sheet.tables[1].rows.size(), 2u);  // a scratch league's two records
}

// What `pdftotext FILE -` says, page by page.
std::vector<std::string> pdfPages(const std::string& pdf) {
    std::string pattern = (fs::temp_directory_path() / "tenpin-league-XXXXXX").string();
    // mkstemp creates the file and writes its real name over the X's, so from here on the pattern
    // is the path.
    int fd = mkstemp(pattern.data());
    EXPECT_GE(fd, 0);
    close(fd);
    // The unnamed stream is closed at the end of this statement, so the whole PDF is on disk
    // before pdftotext opens it.
    std::ofstream(pattern, std::ios::binary) << pdf;
    // Error output joins the text so that the failure message below can show what the tool said.
    FILE* pipe = popen(("pdftotext -layout '" + pattern + "' - 2>&1").c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string text;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) text.append(buffer.data(), n);
    // The pipe has been read to its end by now, so the tool is never left waiting on a full pipe,
    // and its exit status is its own.
    EXPECT_EQ(pclose(pipe), 0) << "pdftotext failed (poppler-utils installed?): " << text;
    fs::remove(pattern);
    std::vector<std::string> pages;
    std::istringstream in(text);
    // pdftotext ends each page with a form feed. Pieces of only blanks and line ends are dropped,
    // so a blank page is not counted.
    for (std::string page; std::getline(in, page, '\f');)
        if (page.find_first_not_of(" \n") != std::string::npos) pages.push_back(page);
    return pages;
}

// The largest league's sheet: the heading and "page N of M" on every page,
// every roster whole on one page under its headings.
TEST(LeagueSheet, TheLargestLeaguesPagesKeepEachRosterWhole) {
    League league = largestLeague();
    std::string pdf, failure;
    ASSERT_TRUE(leagueSheetPdf(league, a4Paper(), pdf, failure)) << failure;
    std::vector<std::string> pages = pdfPages(pdf);
    ASSERT_GE(pages.size(), 4u);
    // The M of "page N of M" is the number of pages found in the text, so the sheet's own count
    // has to agree with it.
    std::string count = std::to_string(pages.size());
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        EXPECT_NE(pages[p].find("WEDNESDAY COUNTY LEAGUE"), std::string::npos);
        EXPECT_NE(pages[p].find("page " + std::to_string(p + 1) + " of " + count), std::string::npos);
    }
    EXPECT_NE(pages[0].find("Place"), std::string::npos);
    EXPECT_NE(pages[0].find("Average"), std::string::npos);
    for (int t = 0; t < 36; ++t) {
        // The line end picks out the roster's title: in the standings the name is followed by more
        // columns on the same line.
        std::string title = league.teams[t].name + "\n";
        // Pages that hold this roster's title. None would mean a lost title, two a roster split
        // under a repeated one.
        int holding = 0;
        for (const std::string& page : pages) {
            if (page.find(title) == std::string::npos) continue;
            ++holding;
            for (int b = 1; b <= 5; ++b)
                EXPECT_NE(page.find(league.teams[t].bowlers[b].name + " "), std::string::npos)
                    << league.teams[t].bowlers[b].name << " is not on the page of " << title;
            // The search starts at the title, so the headings must follow it; it minds case, so
            // the "BOWLER" names do not count.
            size_t at = page.find(title);
            EXPECT_NE(page.find("Bowler", at), std::string::npos);
        }
        EXPECT_EQ(holding, 1) << title;
    }
    // The substitutes may run over several pages, so one page holding the name is enough. The
    // blank after the number keeps 1 from matching 10.
    for (int s = 1; s <= 30; ++s) {
        bool found = false;
        for (const std::string& page : pages)
            found = found || page.find("SUBSTITUTE " + std::to_string(s) + " ") != std::string::npos;
        EXPECT_TRUE(found) << s;
    }
}

// How many texts of the PDF were drawn other than as written: Pango cuts a
// cell too long for its column short with an ellipsis, and cairo keeps the
// whole text beside such glyphs as an ActualText span (pdftotext shows the
// whole text, so only the page's own streams tell).
int textsCutShort(const std::string& pdf) {
    std::string pattern = (fs::temp_directory_path() / "tenpin-league-XXXXXX").string();
    int fd = mkstemp(pattern.data());
    EXPECT_GE(fd, 0);
    close(fd);
    std::ofstream(pattern, std::ios::binary) << pdf;
    // The script takes each stream of the PDF up to the nearest endstream, inflates it and counts
    // the marks; streams that do not inflate are passed over. Backslashes are doubled so that
    // Python's pattern gets them.
    const char* count =
        "import re, sys, zlib\n"
        "n = 0\n"
        "for m in re.finditer(rb'stream\\r?\\n(.*?)endstream', open(sys.argv[1], 'rb').read(), re.S):\n"
        "    try: n += zlib.decompress(m.group(1)).count(b'/ActualText')\n"
        "    except zlib.error: pass\n"
        "print(n)\n";
    std::string script = (fs::temp_directory_path() / "tenpin-league-count.py").string();
    std::ofstream(script) << count;
    FILE* pipe = popen(("python3 '" + script + "' '" + pattern + "' 2>&1").c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    std::string text;
    std::array<char, 256> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) text.append(buffer.data(), n);
    EXPECT_EQ(pclose(pipe), 0) << text;
    fs::remove(pattern);
    fs::remove(script);
    // atoi gives 0 for text without a leading number, so it is the exit status check above that
    // tells a failed script from a count of none.
    return std::atoi(text.c_str());
}

// On a narrow paper the tables are set smaller rather than cut: no cell of
// the demo's standings, high-game tables or rosters is cut short, while a
// team name too long for any paper still is (the count sees cuts).
TEST(LeagueSheet, NarrowPapersCutNoCellShort) {
    League league = demoWeek("JAN19");
    const PaperSize papers[] = {a4Paper(), {"letter", 612, 792}, {"a5", 419.53, 595.28}};
    for (const PaperSize& paper : papers) {
        SCOPED_TRACE(paper.name);
        std::string pdf, failure;
        ASSERT_TRUE(leagueSheetPdf(league, paper, pdf, failure)) << failure;
        EXPECT_EQ(textsCutShort(pdf), 0);
    }
    league.teams[1].name = std::string(200, 'W');
    std::string pdf, failure;
    ASSERT_TRUE(leagueSheetPdf(league, a4Paper(), pdf, failure)) << failure;
    // Only more than none is asked for, since a team's name is drawn both in the standings and as
    // its roster's title.
    EXPECT_GT(textsCutShort(pdf), 0);
}

}  // namespace
}  // namespace tenpin::test
