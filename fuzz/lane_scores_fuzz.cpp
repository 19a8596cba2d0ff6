// SPDX-License-Identifier: MIT
// Any bytes at all as the centre's score file of the demo league's next week.
// Reading and matching must not crash; a file taken without a fault must give
// a week the sheets can hold: every lane its own team, no more subs than
// rows, names a league file can keep and games a sheet takes.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "commands/lane_scores.hpp"
#include "commands/lane_week.hpp"
#include "league/league_file.hpp"
#include "rules/average_rules.hpp"

namespace {

using namespace tenpin;

void check(bool ok) {
    if (!ok) std::abort();
}

const League& demoLeague() {
    static const League league = [] {
        std::ifstream in(std::string(TENPIN_SOURCE_DIR) + "/examples/demo/JAN19.LGD",
                         std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        League l;
        check(parseLeagueFile(bytes.str(), l) == 0);
        workOutAllAverages(l);
        return l;
    }();
    return league;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const League& league = demoLeague();
    LaneScoreFile file = readLaneScores(std::string(reinterpret_cast<const char*>(data), size));
    if (!file.faults.empty()) return 0;
    for (const AbsentRule::Kind kind : {AbsentRule::Kind::refuse, AbsentRule::Kind::averageLess}) {
        WeekRules rules;
        rules.absent = {kind, 10};
        LaneWeekResult result = weekFromLaneScores(league, file.rows, rules);
        for (const InputFault& fault : result.faults) check(!fault.reason.empty());
        if (!result.faults.empty()) continue;
        const LaneWeek& week = result.week;
        check(int(week.laneTeam.size()) == league.lastTeam + 1);
        check(week.sheets.size() == week.laneTeam.size());
        std::set<int> teams(week.laneTeam.begin(), week.laneTeam.end());
        check(int(teams.size()) == league.lastTeam + 1);
        int newSubs = 0;
        for (size_t l = 0; l < week.sheets.size(); ++l) {
            const LaneSheet& sheet = week.sheets[l];
            check(sheet.team == week.laneTeam[l]);
            check(int(sheet.subs.size()) <= league.bowlersPerTeam);
            check(sheet.rows.size() == size_t(league.bowlersPerTeam) + sheet.subs.size());
            for (const LaneSub& sub : sheet.subs) {
                if (sub.number == 0) {
                    ++newSubs;
                    check(!sub.name.empty() && sub.name.size() <= size_t(PERSON_NAME_WIDTH));
                    for (char c : sub.name) check(c != ',' && static_cast<unsigned char>(c) >= 32);
                } else {
                    check(sub.number >= 1 && sub.number <= subsInUse(league));
                }
            }
            for (const LaneRow& row : sheet.rows) {
                for (int g : row.games) check(g >= -300 && g <= 300);
                if (row.handicap) check(*row.handicap >= 0 && *row.handicap <= 300);
            }
        }
        check(subsInUse(league) + newSubs <= MAX_SUBS);
    }
    return 0;
}
