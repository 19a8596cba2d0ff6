// SPDX-License-Identifier: MIT
#include "scoring/match_results.hpp"

#include "core/error_recovery.hpp"
#include "rules/lane_sheet.hpp"
#include "rules/week_end.hpp"
#include "scoring/score_sheet.hpp"
#include "scoring/substitutes.hpp"
#include "scoring/standings.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

// A number that does not fit its 16-bit integer is error 6, raised where it was worked out.
Overflow raisingOverflow(Program& p) {
    return [&p] { raiseError(p, err::OVERFLOW_); };
}

// After the last lane's sheet: games bowled, high games, games won, standings.
void endWeek(Program& p, const std::vector<int>& lanes) {
    drawBox(p, Box{11, 33, 12, 47});
    highlightColours(p);
    showMessageAt(p, 12, "Stand by");
    userColours(p);
    present(p);  // while the week is worked out
    WeekEnd end = endWeek(p.league, lanes, p.savedSubCount, raisingOverflow(p));
    p.weekSheets.pairs = std::move(end.pairs);
    p.weekSheets.ended = true;
    p.standingsSorted = 0;
    sortStandings(p);
}

}  // namespace

Place runWeekScoring(Program& p, const std::vector<int>& lanes, int firstLane) {
    for (int lane = firstLane; lane <= p.league.lastTeam && lane < int(lanes.size()); ++lane) {
        const int t = lanes[std::size_t(lane)];
        postTeamResults(p, t, enterScoreSheet(p, t));
    }
    endWeek(p, lanes);
    return Place::mainMenu;
}

void postTeamResults(Program& p, int t, const std::vector<int>& subs) {
    clearScreen(p);
    p.weekSheets.sheets.push_back(postSheet(p.league, t, subs));
}

void offerHighGame(Program& p, int g, float score, const std::string& name) {
    offerHighGame(p.league, g, score, name, raisingOverflow(p));
}

}  // namespace tenpin
