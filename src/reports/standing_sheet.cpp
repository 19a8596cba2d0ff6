// SPDX-License-Identifier: MIT
#include "reports/standing_sheet.hpp"

#include <algorithm>

#include "reports/printer_output.hpp"
#include "screen/numbers.hpp"

namespace tenpin {

namespace {

const std::string RULE(79, '=');
const std::string FOUR_COLUMN_HEADING =
    "High Scratch  Game Hi  Handicap  Game High Scratch Series High Handicap Series";
const std::string TWO_COLUMN_HEADING =
    "     High       Scratch       Game           High      Scratch      Series";
const std::string SUBS_RULE = std::string(35, '=') + "[ SUBS ]" + std::string(36, '=');

// The first entries of the high-game groups: teams, bowlers, women bowlers.
constexpr int TEAM_GROUP = 1;
constexpr int BOWLER_GROUP = 13;
constexpr int SECOND_BOWLER_GROUP = 25;

// Where a bowler's or substitute's figures go in one half of a line.
struct HalfColumns {
    int name, handicap, pins, games, average;
};
constexpr HalfColumns LEFT_HALF = {1, 20, 24, 30, 34};
constexpr HalfColumns RIGHT_HALF = {41, 61, 65, 71, 74};

int teamCount(const League& league) {
    return std::clamp(league.lastTeam + 1, 0, static_cast<int>(MAX_TEAMS));
}

int bowlerCount(const League& league) {
    return std::clamp(static_cast<int>(league.bowlersPerTeam), 0, MAX_BOWLERS);
}

void printStandings(Program& p) {
    for (int i = 0; i < teamCount(p.league); ++i) {
        const StandingRow& row = p.standings[i];
        printText(p, row.standingTeamName);
        tabTo(p, 45);
        printNumber(p, row.standingWon);
        tabTo(p, 51);
        printNumber(p, row.standingBowled - row.standingWon);
        tabTo(p, 58);
        printFormatted(p, row.standingPins, FMT_6);
        if (row.standingBowled != 0) {
            tabTo(p, 71);
            printFormatted(p, truncateWhole(row.standingPins / row.standingBowled), FMT_4);
        } else {
            // No games yet: no average.
            printText(p, " ");
        }
        printLineEnd(p);
    }
}

void printHighGame(Program& p, const HighGameEntry& entry, int nameColumn, int scoreColumn,
                   std::size_t nameLength) {
    tabTo(p, nameColumn);
    printText(p, entry.highGameName.substr(0, nameLength));
    tabTo(p, scoreColumn);
    printFormatted(p, entry.highGameScore, FMT_4);
}

// Places 1 to 3 of the group's four records: scratch and handicap game,
// scratch and handicap series.
void printFourColumnGroup(Program& p, int first) {
    const HighGameTable& table = p.league.highGames;
    for (int k = first; k < first + 3; ++k) {
        printHighGame(p, table[k], 1, 15, 13);
        printHighGame(p, table[k + 3], 20, 35, 13);
        printHighGame(p, table[k + 6], 40, 55, 13);
        printHighGame(p, table[k + 9], 60, 75, 13);
        printLineEnd(p);
    }
}

// A scratch league has no handicap records: scratch game and series only.
void printTwoColumnGroup(Program& p, int first) {
    const HighGameTable& table = p.league.highGames;
    for (int k = first; k < first + 3; ++k) {
        printHighGame(p, table[k], 6, 31, std::string::npos);
        printHighGame(p, table[k + 6], 46, 71, std::string::npos);
        printLineEnd(p);
    }
}

void printHighGames(Program& p) {
    const League& league = p.league;
    bool fourColumns = isHandicapLeague(league);
    printText(p, fourColumns ? FOUR_COLUMN_HEADING : TWO_COLUMN_HEADING);
    printLineEnd(p);
    printText(p, RULE);
    printLineEnd(p);
    for (int first : {TEAM_GROUP, BOWLER_GROUP, SECOND_BOWLER_GROUP}) {
        if (first == SECOND_BOWLER_GROUP && !isMixedLeague(league)) break;
        if (fourColumns)
            printFourColumnGroup(p, first);
        else
            printTwoColumnGroup(p, first);
        printLineEnd(p);
    }
}

// Name, handicap (not in a scratch league), pins, games and average.
template <typename Person>
void printFigures(Program& p, const Person& person, const HalfColumns& at) {
    tabTo(p, at.name);
    printText(p, person.name);
    if (isHandicapLeague(p.league)) {
        tabTo(p, at.handicap);
        printFormatted(p, person.handicapCopy, FMT_3);
    }
    tabTo(p, at.pins);
    printFormatted(p, person.totalPins, FMT_5);
    tabTo(p, at.games);
    printFormatted(p, person.gamesBowled, FMT_2);
    tabTo(p, at.average);
    printFormatted(p, person.average, FMT_3);
}

// Team `left` beside team `right`; right is -1 for a team alone.
void printPairBlock(Program& p, int left, int right) {
    const League& league = p.league;
    printCentred(p, league.teams[left].name, 20);
    if (right >= 0) printCentred(p, league.teams[right].name, 60);
    printLineEnd(p);
    printLineEnd(p);
    for (int position = 1; position <= bowlerCount(league); ++position) {
        printFigures(p, league.teams[left].bowlers[position], LEFT_HALF);
        if (right >= 0) printFigures(p, league.teams[right].bowlers[position], RIGHT_HALF);
        printLineEnd(p);
    }
}

// Team r beside team r + T/2. A hand-made file with an odd number of teams
// gets its last team alone in a block of its own.
void printRosters(Program& p) {
    int teams = teamCount(p.league);
    int half = teams / 2;
    for (int r = 0; r < half; ++r) printPairBlock(p, r, r + half);
    if (teams % 2 == 1) printPairBlock(p, teams - 1, -1);
}

// Two substitutes a line. The section stops at a right-hand substitute with
// no name, leaving its line open for the page end to close.
void printSubstitutes(Program& p) {
    const League& league = p.league;
    int count = subsInUse(league);
    if (count == 0) return;
    printText(p, SUBS_RULE);
    printLineEnd(p);
    for (int s = 1; s <= count; s += 2) {
        printFigures(p, league.subs[s], LEFT_HALF);
        // Entries past the count are not the league's, whatever they hold.
        if (s + 1 > count || league.subs[s + 1].name.empty()) return;
        printFigures(p, league.subs[s + 1], RIGHT_HALF);
        printLineEnd(p);
    }
}

}  // namespace

Place printStandingSheet(Program& p) {
    clearScreen(p);
    p.errorHandler = ErrorHandler::general;
    ReportRun run(p, Report::standingSheet);
    if (!checkPrinter(p)) return Place::mainMenu;

    printSheetHeading(p);
    printStandings(p);
    printLineEnd(p);
    printHighGames(p);
    printText(p, RULE);
    printLineEnd(p);
    printRosters(p);
    printSubstitutes(p);
    ejectPage(p);
    run.completed();
    return Place::mainMenu;
}

}  // namespace tenpin
