// SPDX-License-Identifier: MIT
#include "rules/average_rules.hpp"

#include <gtest/gtest.h>

#include "league/league_file.hpp"
#include "output/output_fixtures.hpp"
#include "scoring/averages.hpp"
#include "support/fakes.hpp"

namespace tenpin {
namespace {

// A command's pass without questions gives every league the averages and
// handicaps that the full-screen program's pass gives it, the questions left
// unanswered (Escape at each calculate-or-keep question).
TEST(AverageRules, TheQuietPassWorksOutWhatTheProgramsPassDoes) {
    for (const char* file : {"standing_sheet_league.LGD", "handicap_league.LGD",
                             "scratch_league.LGD", "seventy_percent.LGD", "setup_four_teams.LGD"}) {
        SCOPED_TRACE(file);
        League quiet = test::storedGolden(file);
        test::TestProgram tp;
        tp.p.league = quiet;
        // A sex question is answered (sex plays no part in an average), each
        // calculate-or-keep question left with Escape.
        tp.terminal.onRead = [&tp] {
            if (!tp.terminal.pending.empty()) return;
            if (test::screenRow(tp.p, 24).find("Male or Female") != std::string::npos)
                tp.terminal.keys({"M", key::ENTER});
            else
                tp.terminal.keys({key::ESCAPE});
        };
        refreshAveragesAndHandicaps(tp.p);
        workOutAllAverages(quiet);
        const League& asked = tp.p.league;
        for (int t = 0; t <= quiet.lastTeam; ++t)
            for (int p = 1; p <= quiet.bowlersPerTeam; ++p) {
                const Bowler& a = asked.teams[t].bowlers[p];
                const Bowler& q = quiet.teams[t].bowlers[p];
                EXPECT_EQ(q.average, a.average) << a.name;
                EXPECT_EQ(q.averageMode, a.averageMode) << a.name;
                EXPECT_EQ(q.handicap, a.handicap) << a.name;
                EXPECT_EQ(q.handicapCopy, a.handicapCopy) << a.name;
            }
        for (int s = 1; s <= subsInUse(quiet); ++s) {
            EXPECT_EQ(quiet.subs[s].average, asked.subs[s].average) << quiet.subs[s].name;
            EXPECT_EQ(quiet.subs[s].averageMode, asked.subs[s].averageMode) << quiet.subs[s].name;
            EXPECT_EQ(quiet.subs[s].handicapCopy, asked.subs[s].handicapCopy) << quiet.subs[s].name;
        }
    }
}

// The product is exact: a percentage without an exact binary form takes a pin
// where the decimal product is whole, one with a form just above it does not.
TEST(AverageRules, TheHandicapProductIsExact) {
    struct Case {
        double percent;
        int base;
        float average;
        float handicap;
    };
    const Case cases[] = {{70, 200, 150, 34}, {80, 200, 150, 40}, {90, 220, 171, 44},
                          {90, 200, 150, 45}, {100, 200, 150, 50},
                          // Toward zero on the other side too: just above -21.
                          {70, 200, 230, -20}};
    for (const Case& c : cases) {
        League league;
        league.handicapFactor = c.percent / 100.0;
        league.handicapBase = int16_t(c.base);
        EXPECT_EQ(handicapOf(league, c.average), c.handicap) << c.percent << " % of " << c.base - c.average;
    }
}

}  // namespace
}  // namespace tenpin
