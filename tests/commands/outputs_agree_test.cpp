// SPDX-License-Identifier: MIT
// Every output of a league file tells the same league: the printed sheets,
// the JSON, the CSV, the site and the explanation decide each rule alike.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "commands/report_text.hpp"
#include "output/csv_tables.hpp"
#include "output/explanation.hpp"
#include "output/html_pages.hpp"
#include "output/json_league.hpp"
#include "output/output_fixtures.hpp"

namespace tenpin {
namespace {

using test::openedGolden;
using test::storedGolden;

nlohmann::json jsonOf(const League& league) {
    return nlohmann::json::parse(leagueJson(league, "JAN05.LGD"));
}

std::string indexPage(const League& league) {
    return sitePages(buildSeason({SeasonWeek{"JAN05.LGD", league}}))[0].bytes;
}

// A hand-made league kind: handicap or scratch as the printed standing sheet
// has it, in every output.
TEST(OutputsAgree, TheLeagueKindIsThePrintedSheets) {
    for (float kind : {1.0f, 2.0f, 0.0f, 3.0f, -1.0f, 1.5f}) {
        SCOPED_TRACE(kind);
        League league = storedGolden("standing_sheet_league.LGD");
        league.leagueKind = kind;
        ReportText sheet = printedReport(league, "JAN05.LGD", Report::standingSheet);
        const bool handicap = sheet.text.find("High Scratch  Game Hi  Handicap") != std::string::npos;
        // The roster's handicap column: BOB ADAMS' 23 before his pins.
        EXPECT_EQ(sheet.text.find("BOB ADAMS           23  2565") != std::string::npos, handicap);

        League opened = league;
        workOutAllAverages(opened);
        EXPECT_EQ(jsonOf(opened)["leagueKind"]["meaning"], handicap ? "handicap" : "scratch");
        EXPECT_EQ(indexPage(opened).find(">Handicap</th>") != std::string::npos, handicap);
        EXPECT_EQ(indexPage(opened).find("High handicap game") != std::string::npos, handicap);
        std::string explained = *explainAverages(league, "JAN05.LGD", "BOB ADAMS");
        EXPECT_EQ(explained.find("none: a scratch league") == std::string::npos, handicap) << explained;
        EXPECT_EQ(explained.find(" x 80 % = ") != std::string::npos, handicap) << explained;
    }
}

// The page eject: only "Y" ends the standing sheet with a form feed, and only
// "Y" means a page eject in the JSON.
TEST(OutputsAgree, PageEjectIsTheSheetsYOnly) {
    for (const char* eject : {"Y", "y", "N", "", "YES", " Y"}) {
        SCOPED_TRACE(eject);
        League league = storedGolden("standing_sheet_league.LGD");
        league.pageEject = eject;
        ReportText sheet = printedReport(league, "JAN05.LGD", Report::standingSheet);
        const bool formFeed = sheet.text.find('\f') != std::string::npos;
        EXPECT_EQ(formFeed, std::string(eject) == "Y");
        EXPECT_EQ(jsonOf(league)["pageEject"]["code"], eject);
        EXPECT_EQ(jsonOf(league)["pageEject"]["meaning"] == "a page eject after the standing sheet", formFeed);
    }
}

// How an average is worked out, by the mode the file holds: undecided only
// where opening the league asks, as the averages pass reads it.
TEST(OutputsAgree, TheAverageModeIsTheAveragesPasss) {
    struct Case {
        float mode;
        bool keepPeriod;
        const char* name;
    };
    const Case cases[] = {
        {0, true, "undecided"}, {0, false, "calculated"}, {1, true, "calculated"},
        {1, false, "calculated"}, {2, true, "kept"},      {2, false, "kept"},
        {3, true, "calculated"}, {-1, false, "calculated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.keepPeriod ? " in a keep period" : " without one"));
        League league = storedGolden("standing_sheet_league.LGD");
        league.keepAverageOn = c.keepPeriod ? 2 : 1;
        league.keepAverageGames = 30;
        league.teams[0].bowlers[1].averageMode = c.mode;
        league.subs[1].averageMode = c.mode;
        EXPECT_EQ(jsonOf(league)["teams"][0]["bowlers"][0]["opened"]["averageMode"], c.name);
        EXPECT_EQ(jsonOf(league)["subs"][0]["opened"]["averageMode"], c.name);
        std::vector<CsvFile> tables = leagueCsvTables(league);
        EXPECT_NE(tables[1].bytes.find(std::string(",\"") + c.name + "\"\r\n"), std::string::npos);
        EXPECT_NE(tables[2].bytes.find(std::string(",\"") + c.name + "\"\r\n"), std::string::npos);
    }
}

}  // namespace
}  // namespace tenpin
