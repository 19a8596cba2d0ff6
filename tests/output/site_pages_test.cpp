// SPDX-License-Identifier: MIT
// The site's pages and charts: markup escaped, the sections in order, the
// chart's scale readable.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>

#include "output/html_pages.hpp"
#include "output/output_fixtures.hpp"
#include "output/svg_charts.hpp"

namespace tenpin {
namespace {

// Renders leagues to HTML pages and SVG charts and searches the resulting text for exact
// fragments. The page tests open a golden league file, alter it in memory where the case needs it,
// build a season and pass that to sitePages; oneWeek wraps a league as a season of one week. The
// tests that want the index take page 0, so they rely on the order in which sitePages returns its
// pages. The chart tests pull tick labels and point coordinates out of the SVG with regular
// expressions, so a change in how attributes are written can fail them although the drawing looks
// the same.
Season oneWeek(League league) {
    return buildSeason({SeasonWeek{"JAN05.LGD", std::move(league)}});
}

TEST(SitePages, NamesOfAnyCodePage437CharacterAreEscapedMarkup) {
    League league = test::openedGolden("standing_sheet_league.LGD");
    league.teams[0].name = "<b>PINS & \"NEEDLES\"</b>";
    // Names are held as code page 437 bytes: 0x8E and 0x94 must reach the page as the UTF-8
    // letters Ä and ö, and the apostrophe as a numeric entity.
    league.teams[0].bowlers[1].name = "O'NEIL \x8e\x94";
    league.leagueName = "A&B </title>";
    // The positive checks run on each page too, so a page without the team, the bowler or the
    // league's title fails.
    for (const SitePage& page : sitePages(oneWeek(league))) {
        SCOPED_TRACE(page.name);
        EXPECT_EQ(page.bytes.find("<b>"), std::string::npos);
        EXPECT_EQ(page.bytes.find("A&B"), std::string::npos);
        EXPECT_NE(page.bytes.find("&lt;b&gt;PINS &amp; &quot;NEEDLES&quot;&lt;/b&gt;"), std::string::npos);
        EXPECT_NE(page.bytes.find("O&#39;NEIL \u00c4\u00f6"), std::string::npos);
        EXPECT_NE(page.bytes.find("<title>A&amp;B &lt;/title&gt;"), std::string::npos);
        EXPECT_EQ(page.bytes.find("<script"), std::string::npos);
        // Both searches give npos on a page with no such address, and the same offset when the
        // first one found is the W3C's, as in an SVG namespace.
        EXPECT_EQ(page.bytes.find("http://"), page.bytes.find("http://www.w3.org/"));
    }
}

TEST(SitePages, TheIndexShowsTheStandingsFirstAndNoHandicapInAScratchLeague) {
    std::string index = sitePages(oneWeek(test::openedGolden("standing_sheet_league.LGD")))[0].bytes;
    std::vector<std::string> sections;
    // The regex needs a name of its own, because the iterator keeps a pointer to it while it walks
    // the matches.
    std::regex heading("<h2>([^<]*)</h2>");
    for (auto it = std::sregex_iterator(index.begin(), index.end(), heading); it != std::sregex_iterator(); ++it)
        sections.push_back((*it)[1]);
    EXPECT_EQ(sections, (std::vector<std::string>{"Standings", "High games", "Teams", "Substitutes"}));
    EXPECT_NE(index.find(">Handicap</th>"), std::string::npos);
    EXPECT_NE(index.find("<caption>Women</caption>"), std::string::npos);

    std::string scratch = sitePages(oneWeek(test::openedGolden("scratch_league.LGD")))[0].bytes;
    EXPECT_EQ(scratch.find(">Handicap</th>"), std::string::npos);
    EXPECT_EQ(scratch.find("High handicap game"), std::string::npos);
    EXPECT_NE(scratch.find("<caption>Bowlers</caption>"), std::string::npos);
}

TEST(SvgCharts, TicksAreRoundNumbersAndEveryWeekWithAValueIsAPoint) {
    std::vector<std::string> weeks{"START", "JAN05", "JAN12", "JAN19", "JAN26"};
    std::string chart = svgLineChart("c", "t", "d", weeks, {{"WON", {0.0f, 0.5f, std::nullopt, 1.0f, 1.0f}}}, true);
    std::vector<std::string> ticks;
    // Tick labels are told from other text by their end anchor, which has to be the last attribute
    // before the closing bracket.
    std::regex tick("text-anchor=\"end\">([^<]*)<");
    for (auto it = std::sregex_iterator(chart.begin(), chart.end(), tick); it != std::sregex_iterator(); ++it)
        ticks.push_back((*it)[1]);
    EXPECT_EQ(ticks, (std::vector<std::string>{"0", "0.2", "0.4", "0.6", "0.8", "1"}));
    // The week without a value breaks the line in two.
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = chart.find(what); at != std::string::npos; at = chart.find(what, at + 1)) ++n;
        return n;
    };
    // START and JAN05 form one run, JAN19 and JAN26 the other. JAN12 has no value and so no
    // circle, which leaves four points for five weeks.
    EXPECT_EQ(count("<polyline"), 2u);
    EXPECT_EQ(count("<circle"), 4u);
}


// Every coordinate reads as "%.1f" has it, ".0" dropped: ties of tenths
// (6.75, 80.75) go to the even tenth, as printf takes them.
TEST(SvgCharts, CoordinatesAreWrittenAsPrintfRoundsThem) {
    auto printed = [](double v) {
        char text[64];
        std::snprintf(text, sizeof text, "%.1f", v);
        std::string s = text;
        // 64.0 is cut to 64, while 6.8 keeps its decimal.
        if (s.size() > 2 && s.ends_with(".0")) s.resize(s.size() - 2);
        return s;
    };
    // The x of each point of a chart's first line, in order.
    auto xs = [](const std::string& svg) {
        std::vector<std::string> out;
        std::smatch m;
        std::regex_search(svg, m, std::regex("points=\"([^\"]*)\""));
        // The match is copied to a string because the iterator below points into it and needs it
        // to stay alive.
        std::string points = m[1];
        std::regex point("([-0-9.]+),[-0-9.]+");
        for (auto it = std::sregex_iterator(points.begin(), points.end(), point); it != std::sregex_iterator(); ++it)
            out.push_back((*it)[1]);
        return out;
    };
    // The flag picks svgLineChart over svgSparkline. A case needs at least two weeks, since the
    // formula divides by weeks - 1.
    struct ChartCase {
        size_t weeks;
        double left, width;  // x = left + width * week / (weeks - 1)
        bool line;
    };
    // With 17 weeks the step is 76 / 16 = 4.75, so week 1 lies at 6.75 and prints 6.8, but week 3
    // lies at 16.25 and prints 16.2; rounding halves up would give 16.3. With 33 weeks the step is
    // 16.75 and week 1 lies at 80.75. Seven weeks give endless fractions, such as 14.666 for week
    // 1.
    for (const ChartCase& c : {ChartCase{17, 2, 76, false}, ChartCase{33, 64, 536, true}, ChartCase{7, 2, 76, false}}) {
        WeekValues values;
        std::vector<std::string> labels;
        for (size_t w = 0; w < c.weeks; ++w) {
            values.push_back(float(150 + (w * 7) % 23));
            labels.push_back("W" + std::to_string(w));
        }
        std::string svg = c.line ? svgLineChart("c", "t", "d", labels, {{"A", values}}, false)
                                 : svgSparkline(values, "l");
        std::vector<std::string> got = xs(svg);
        // Stops the test on a wrong count, as the loop below indexes got by week.
        ASSERT_EQ(got.size(), c.weeks) << c.weeks;
        for (size_t w = 0; w < c.weeks; ++w)
            EXPECT_EQ(got[w], printed(c.left + c.width * double(w) / double(c.weeks - 1))) << c.weeks << " " << w;
    }
}

// A control code in a name (a form feed typed into a hand-made file) shows as
// the PC's glyph for it; no raw control byte reaches the page.
TEST(SitePages, ControlCodesInNamesShowAsTheirGlyphs) {
    League league = test::openedGolden("standing_sheet_league.LGD");
    league.teams[0].name = "FORM\fFEED";
    league.teams[0].bowlers[1].name = "TAB\tLINE\nEND\rX\x01";
    league.leagueName = "BELL\x07";
    league.highGames[1].highGameName = "HIGH\f";
    SeasonWeek earlier{"JAN01.LGD", league};
    Season season = buildSeason({earlier, SeasonWeek{"JAN05.LGD", league}});
    for (const SitePage& page : sitePages(season)) {
        SCOPED_TRACE(page.name);
        // The byte is taken as unsigned, since a signed char would make the bytes of UTF-8 letters
        // negative and fail them. A newline passes as the page's own line end; the one inside the
        // bowler's name is checked by its glyph below.
        for (unsigned char c : page.bytes) EXPECT_TRUE(c >= 0x20 || c == '\n') << int(c);
        EXPECT_NE(page.bytes.find("FORM&#9792;FEED"), std::string::npos);
        EXPECT_NE(page.bytes.find("BELL&#8226;"), std::string::npos);
    }
    std::string index = sitePages(season)[0].bytes;
    EXPECT_NE(index.find("TAB&#9675;LINE&#9689;END&#9834;X&#9786;"), std::string::npos);
    EXPECT_NE(index.find("HIGH&#9792;"), std::string::npos);
}

// A high-game place shows its score when it has a name or a score; an empty
// place (no name, 0) shows nothing.
TEST(SitePages, AHighGameCellShowsANamedZeroAndANamelessScore) {
    League league = test::openedGolden("standing_sheet_league.LGD");
    league.highGames[13] = {"ZERO PINS", 0};
    league.highGames[14] = {"", 245};
    league.highGames[15] = {"", 0};
    std::string index = sitePages(oneWeek(league))[0].bytes;
    EXPECT_NE(index.find("<td class=\"name\">ZERO PINS</td><td class=\"n\">0</td>"), std::string::npos);
    // Entry 14 is expected as place 2 and entry 15 as place 3; the empty place keeps its row and
    // number, with both other cells blank.
    EXPECT_NE(index.find("<td class=\"n\">2</td><td class=\"name\"></td><td class=\"n\">245</td>"),
              std::string::npos);
    EXPECT_NE(index.find("<td class=\"n\">3</td><td class=\"name\"></td><td class=\"n\"></td>"),
              std::string::npos);
}

}  // namespace
}  // namespace tenpin
