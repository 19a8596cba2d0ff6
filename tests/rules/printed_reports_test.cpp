// SPDX-License-Identifier: MIT
#include "rules/printed_reports.hpp"

#include <gtest/gtest.h>

#include "output/output_fixtures.hpp"

namespace tenpin {
namespace {

using test::fileBytes;
using test::goldenPath;
using test::openedGolden;

struct GoldenCase {
    const char* league;
    Report report;
    const char* printed;
};
const GoldenCase kGoldens[] = {
    {"standing_sheet_league.LGD", Report::standingSheet, "standing_sheet_handicap.txt"},
    {"standing_sheet_league.LGD", Report::handicapSheet, "handicap_sheet_opened.txt"},
};

// The report made from the opened league file is what the printer got from
// the program that printed the goldens.
TEST(PrintedReports, TheGoldenLeaguesGiveThePrintersGoldens) {
    for (const GoldenCase& c : kGoldens) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(reportText(openedGolden(c.league), c.report).bytes(),
                  fileBytes(goldenPath(c.printed)));
    }
}

// The sheet is sent as its pieces; they add up to the text, and the
// standing sheet is its title, heading and body one after the other.
TEST(PrintedReports, TheStandingSheetIsTitleHeadingAndBody) {
    League league = openedGolden("standing_sheet_league.LGD");
    std::vector<StandingRow> rows = standingRows(league);
    PaperText whole = standingSheetText(league, rows);
    EXPECT_EQ(whole.bytes(), standingSheetTitle(league).bytes() +
                                 standingSheetHeading(league).bytes() +
                                 standingSheetBody(league, rows).bytes());
    std::string joined;
    for (const std::string& piece : whole.pieces()) {
        EXPECT_FALSE(piece.empty());
        joined += piece;
    }
    EXPECT_EQ(joined, whole.bytes());
}

// The standings printed are the rows given, not the league's order now: the
// sheet prints them as they were sorted for it.
TEST(PrintedReports, TheStandingSheetPrintsTheRowsItIsGiven) {
    League league = openedGolden("standing_sheet_league.LGD");
    std::vector<StandingRow> rows = standingRows(league);
    std::swap(rows[0], rows[1]);
    std::string text = standingSheetBody(league, rows).bytes();
    std::size_t first = text.find(rows[0].standingTeamName);
    std::size_t second = text.find(rows[1].standingTeamName);
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, second);
}

struct EjectCase {
    const char* pageEject;
    bool formFeed;
};
const EjectCase kEjects[] = {{"Y", true}, {"y", false}, {"N", false}, {"", false}};

TEST(PrintedReports, OnlyAnExactYEndsThePageWithAFormFeed) {
    for (const EjectCase& c : kEjects) {
        SCOPED_TRACE(c.pageEject);
        League league = openedGolden("standing_sheet_league.LGD");
        league.pageEject = c.pageEject;
        std::string text = reportText(league, Report::standingSheet).bytes();
        EXPECT_EQ(text.find('\f') != std::string::npos, c.formFeed);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    }
}

}  // namespace
}  // namespace tenpin
