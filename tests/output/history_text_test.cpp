// SPDX-License-Identifier: MIT
// The season's history as text and on the site: columns that hold every
// name, a season in which nobody improved, and weeks missing beyond count.
#include "output/history_text.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "output/html_pages.hpp"
#include "output/output_fixtures.hpp"
#include "output/season.hpp"

namespace tenpin {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Two weeks of the golden league, the second with a team's name longer
// than the 24 columns the names start with.
Season twoWeeks(const std::string& longName) {
    League first = test::openedGolden("standing_sheet_league.LGD");
    League second = first;
    second.teams[0].name = longName;
    second.teams[0].bowlers[1].name = "A BOWLER WITH A LONG NAME";
    return buildSeason({SeasonWeek{"JAN05.LGD", first}, SeasonWeek{"JAN12.LGD", second}});
}

// Every row of a table ends its figures in the columns of its heading.
TEST(HistoryText, ALongNameShiftsNoFigure) {
    for (const std::string name : {"PIN PALS", "THE TEN PIN WIZARDS OF OZ AND CO"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> lines = linesOf(historyText(twoWeeks(name), true));
        size_t heading = 0, rows = 0;  // the heading of the table in hand
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find("JAN05 JAN12") == std::string::npos) continue;
            heading = lines[i].size();
            for (size_t j = i + 1; j < lines.size() && !lines[j].empty(); ++j) {
                // A row's last figure ends under a week's label.
                if (lines[j].back() < '0' || lines[j].back() > '9') continue;
                const size_t end = lines[j].size();
                EXPECT_TRUE(end == heading || end == heading - 6) << lines[i] << "\n" << lines[j];
                ++rows;
            }
        }
        EXPECT_GT(rows, 8u);
    }
    // The trend table too: the long name's figures under the heading's.
    std::vector<std::string> lines = linesOf(historyText(twoWeeks("PIN PALS"), true));
    size_t trend = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind("Bowler ", 0) == 0) trend = lines[i].find("Latest");
    ASSERT_GT(trend, 0u);
    for (const std::string& line : lines)
        if (line.rfind("A BOWLER WITH A LONG NAME", 0) == 0 && line.find("  ") != std::string::npos) {
            EXPECT_GE(line.find_first_not_of(' ', 26), trend - 6) << line;
        }
}

// The same week twice: nobody's average rose, and both outputs say so.
TEST(HistoryText, ASeasonInWhichNobodyImproved) {
    League week = test::openedGolden("standing_sheet_league.LGD");
    Season season = buildSeason({SeasonWeek{"JAN05.LGD", week}, SeasonWeek{"JAN12.LGD", week}});
    EXPECT_TRUE(mostImproved(season).empty());
    std::string text = historyText(season, true);
    EXPECT_NE(text.find("\nMOST IMPROVED: nobody's average has risen yet\n"), std::string::npos) << text;
    std::string history = sitePages(season)[1].bytes;
    EXPECT_NE(history.find("<p>Nobody's average has risen yet.</p>"), std::string::npos);
    size_t section = history.find("<section id=\"most-improved\">");
    ASSERT_NE(section, std::string::npos);
    std::string improved = history.substr(section, history.find("</section>", section) - section);
    EXPECT_EQ(improved.find("<li>"), std::string::npos) << improved;
}

// A hand-made file's games between two weeks beyond any count of weeks: the
// weeks missing are held at the largest count, never worked out past it.
TEST(HistoryText, WeeksMissingBeyondCountAreHeldAtTheLargest) {
    const struct {
        float games;
        int missing;
        const char* bowled;
    } cases[] = {{9, 2, "9 games"},
                 {1e10f, std::numeric_limits<int>::max(), "10000000000 games"},
                 {3e38f, std::numeric_limits<int>::max(), " games"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bowled);
        League first = test::openedGolden("standing_sheet_league.LGD");
        League second = first;
        second.teams[0].gamesBowled = first.teams[0].gamesBowled + c.games;
        second.dateBowled = "LATER";
        SeasonOrder order = orderSeason({SeasonWeek{"JAN05.LGD", first, 1}, SeasonWeek{"JAN12.LGD", second, 2}},
                                        [](const std::string& name) { return name; });
        ASSERT_EQ(order.weeks.size(), 2u);
        EXPECT_EQ(order.weeks[1].weeksMissingBefore, c.missing);
        ASSERT_EQ(order.notes.size(), 1u);
        EXPECT_NE(order.notes[0].find(c.bowled), std::string::npos) << order.notes[0];
    }
}

}  // namespace
}  // namespace tenpin
