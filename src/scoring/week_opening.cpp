// SPDX-License-Identifier: MIT
#include "scoring/week_opening.hpp"

#include <cmath>

#include "league/save_quit.hpp"
#include "scoring/averages.hpp"
#include "scoring/match_results.hpp"
#include "screen/field_editor.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

void writeHighlighted(Program& p, int row, int column, const std::string& text) {
    highlightColours(p);
    writeAt(p, row, column, text);
}

// Steps 2 to 4: the date bowled and its confirmation. False on Escape.
bool askDateBowled(Program& p) {
    for (;;) {
        p.standingsSorted = 0;
        p.saveState = SaveState::changed;
        clearScreen(p);
        if (p.recalcOnInput == 2) refreshAveragesAndHandicaps(p);
        drawBox(p, Box{9, 25, 10, 55});
        writeHighlighted(p, 10, 27, "Date Bowled ");
        userColours(p);
        editField(p, 15);
        p.league.dateBowled = p.fieldText;

        showEscPrompt(p, "Is this correct (Y/n)? ");
        if (editField(p, 1) == FieldEnd::escape) return false;
        if (p.fieldText != "N" && p.fieldText != "n") return true;
    }
}

// One lane's question, asked until it names a team in range that no earlier
// lane of this pairing has: a team entered twice would be posted twice.
int askLaneTeam(Program& p, const std::vector<int>& earlierLanes) {
    const int lane = int(earlierLanes.size());
    for (;;) {
        drawBox(p, Box{22, 24, 23, 57});
        writeHighlighted(p, 23, 27, "What team bowl on lane ");
        writeNumber(p, lane + 1);
        userColours(p);
        editField(p, 2);
        double team = roundHalfEven(readNumber(p.fieldText) - 1);
        bool inRange = team >= 0 && team <= p.league.lastTeam;
        bool taken = false;
        for (int earlier : earlierLanes)
            if (inRange && earlier == team) taken = true;
        if (inRange && !taken) return int(team);
        bell(p);
    }
}

// Steps 5 to 8: every lane, then the opponents until Y; returns the team on
// each lane, lane 1 first.
std::vector<int> pairTeams(Program& p) {
    for (;;) {
        clearScreen(p);
        showTeamList(p, "[ Pair Teams ]");
        std::vector<int> lanes;
        for (int lane = 0; lane <= p.league.lastTeam; ++lane) lanes.push_back(askLaneTeam(p, lanes));

        showTeamList(p, "[ Opponents ]", lanes);
        for (;;) {
            askKey(p, "Is this correct (Y/n)? ");
            locate(p, 23, 52);
            if (p.fieldText == "N") break;
            if (p.fieldText == "Y") return lanes;
            bell(p);
        }
    }
}

void writeTeam(Program& p, int row, int column, int team) {
    locate(p, row, column);
    writeNumber(p, team + 1);
    writeText(p, teamNameShown(p.league.teams[team].name));
}

}  // namespace

Place openWeek(Program& p) {
    if (p.saveState == SaveState::changed && !askDiscardChanges(p)) return Place::mainMenu;
    p.weekSheets = {};
    if (!askDateBowled(p)) {
        p.saveState = SaveState::weekGivenUp;
        return Place::mainMenu;
    }
    const std::vector<int> lanes = pairTeams(p);
    p.weekSheets.dateBowled = p.league.dateBowled;
    p.weekSheets.lanes = lanes;

    clearScreen(p);
    for (int s = 1; s <= subsInUse(p.league); ++s) {
        Sub& sub = p.league.subs[s];
        sub.game1 = sub.game2 = sub.game3 = 0;
    }
    return runWeekScoring(p, lanes, 0);
}

void showTeamList(Program& p, const std::string& title, const std::vector<int>& lanes) {
    clearScreen(p);
    int rows = int(roundHalfEven((p.league.lastTeam + 1) / 2.0 + 2));
    drawBox(p, Box{2, 5, rows, 75});
    highlightColours(p);
    showMessageAt(p, 2, title);
    userColours(p);
    for (int k = 0; k <= p.league.lastTeam; k += 2) {
        int row = 3 + k / 2;
        // A hand-made file with an odd number of teams has a last team and
        // lane with no partner: nothing stands beside them, neither a team
        // that does not exist nor an old week's team for the missing lane.
        bool partner = k + 1 <= p.league.lastTeam;
        if (lanes.empty()) {
            writeTeam(p, row, 15, k);
            if (partner) writeTeam(p, row, 45, k + 1);
        } else {
            writeTeam(p, row, 15, lanes[std::size_t(k)]);
            if (partner) writeTeam(p, row, 45, lanes[std::size_t(k + 1)]);
        }
    }
    lineEnd(p);
}

}  // namespace tenpin
