// SPDX-License-Identifier: MIT
// Any bytes the league file reader accepts make a season, alone and as the
// newest of two weeks, that goes through the history text, the awards and
// the site's pages and charts. None may crash or do arithmetic the language leaves
// undefined; the pages hold no raw control code and no unescaped name.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "league/league_file.hpp"
#include "output/awards.hpp"
#include "output/history_text.hpp"
#include "output/html_pages.hpp"
#include "output/season_awards.hpp"
#include "rules/average_rules.hpp"

namespace {

using namespace tenpin;

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    League league;
    if (parseLeagueFile(std::string(reinterpret_cast<const char*>(data), size), league) != 0) return 0;
    workOutAllAverages(league);
    // The week before: the same league with no games yet.
    League before = league;
    for (Team& team : before.teams) {
        team.gamesBowled = team.gamesWon = team.grandTotal = 0;
        for (Bowler& b : team.bowlers) b.gamesBowled = b.totalPins = 0;
    }
    for (Sub& sub : before.subs) sub.gamesBowled = sub.totalPins = 0;

    for (const std::vector<SeasonWeek>& weeks :
         {std::vector<SeasonWeek>{{"FUZZ.LGD", league}},
          std::vector<SeasonWeek>{{"START.LGD", before}, {"FUZZ.LGD", league}}}) {
        Season season = buildSeason(weeks);
        historyText(season, true);
        historyText(season, false);
        for (const SitePage& page : sitePages(season)) {
            for (unsigned char c : page.bytes) check(c >= 0x20 || c == '\n');
            check(page.bytes.find("<script") == std::string::npos);
        }
        // tenpin awards, with its default thresholds.
        std::vector<AwardBowler> bowlers = awardBowlers(season);
        const AwardThresholds thresholds;
        check(!awardsText("FUZZ", bowlers, thresholds, seasonAwards(bowlers, thresholds), false).empty());
    }
    return 0;
}
