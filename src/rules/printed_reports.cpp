// SPDX-License-Identifier: MIT
#include "rules/printed_reports.hpp"

#include <algorithm>

namespace tenpin {

namespace {

const std::string RULE(79, '=');
const std::string FOUR_COLUMN_HEADING =
    "High Scratch  Game Hi  Handicap  Game High Scratch Series High Handicap Series";
const std::string TWO_COLUMN_HEADING =
    "     High       Scratch       Game           High      Scratch      Series";
const std::string SUBS_RULE = std::string(35, '=') + "[ SUBS ]" + std::string(36, '=');
const std::string HANDICAP_HEADING =
    "BOWLER                                 GAME1    GAME2    GAME3    TOTAL PRINT";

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

void printStandings(PaperText& paper, const League& league, const std::vector<StandingRow>& rows) {
    for (int i = 0; i < teamCount(league); ++i) {
        const StandingRow row = i < int(rows.size()) ? rows[i] : StandingRow{};
        paper.text(row.standingTeamName);
        paper.tabTo(45);
        paper.number(row.standingWon);
        paper.tabTo(51);
        paper.number(row.standingBowled - row.standingWon);
        paper.tabTo(58);
        paper.formatted(row.standingPins, FMT_6);
        if (row.standingBowled != 0) {
            paper.tabTo(71);
            paper.formatted(truncateWhole(row.standingPins / row.standingBowled), FMT_4);
        } else {
            // No games yet: no average.
            paper.text(" ");
        }
        paper.lineEnd();
    }
}

void printHighGame(PaperText& paper, const HighGameEntry& entry, int nameColumn, int scoreColumn,
                   std::size_t nameLength) {
    paper.tabTo(nameColumn);
    paper.text(entry.highGameName.substr(0, nameLength));
    paper.tabTo(scoreColumn);
    paper.formatted(entry.highGameScore, FMT_4);
}

// Places 1 to 3 of the group's four records: scratch and handicap game,
// scratch and handicap series.
void printFourColumnGroup(PaperText& paper, const HighGameTable& table, int first) {
    for (int k = first; k < first + 3; ++k) {
        printHighGame(paper, table[k], 1, 15, 13);
        printHighGame(paper, table[k + 3], 20, 35, 13);
        printHighGame(paper, table[k + 6], 40, 55, 13);
        printHighGame(paper, table[k + 9], 60, 75, 13);
        paper.lineEnd();
    }
}

// A scratch league has no handicap records: scratch game and series only.
void printTwoColumnGroup(PaperText& paper, const HighGameTable& table, int first) {
    for (int k = first; k < first + 3; ++k) {
        printHighGame(paper, table[k], 6, 31, std::string::npos);
        printHighGame(paper, table[k + 6], 46, 71, std::string::npos);
        paper.lineEnd();
    }
}

void printHighGames(PaperText& paper, const League& league) {
    bool fourColumns = isHandicapLeague(league);
    paper.text(fourColumns ? FOUR_COLUMN_HEADING : TWO_COLUMN_HEADING);
    paper.lineEnd();
    paper.text(RULE);
    paper.lineEnd();
    for (int first : {TEAM_GROUP, BOWLER_GROUP, SECOND_BOWLER_GROUP}) {
        if (first == SECOND_BOWLER_GROUP && !isMixedLeague(league)) break;
        if (fourColumns)
            printFourColumnGroup(paper, league.highGames, first);
        else
            printTwoColumnGroup(paper, league.highGames, first);
        paper.lineEnd();
    }
}

// Name, handicap (not in a scratch league), pins, games and average.
template <typename Person>
void printFigures(PaperText& paper, const League& league, const Person& person,
                  const HalfColumns& at) {
    paper.tabTo(at.name);
    paper.text(person.name);
    if (isHandicapLeague(league)) {
        paper.tabTo(at.handicap);
        paper.formatted(person.handicapCopy, FMT_3);
    }
    paper.tabTo(at.pins);
    paper.formatted(person.totalPins, FMT_5);
    paper.tabTo(at.games);
    paper.formatted(person.gamesBowled, FMT_2);
    paper.tabTo(at.average);
    paper.formatted(person.average, FMT_3);
}

// Team `left` beside team `right`; right is -1 for a team alone.
void printPairBlock(PaperText& paper, const League& league, int left, int right) {
    paper.centred(league.teams[left].name, 20);
    if (right >= 0) paper.centred(league.teams[right].name, 60);
    paper.lineEnd();
    paper.lineEnd();
    for (int position = 1; position <= bowlerCount(league); ++position) {
        printFigures(paper, league, league.teams[left].bowlers[position], LEFT_HALF);
        if (right >= 0)
            printFigures(paper, league, league.teams[right].bowlers[position], RIGHT_HALF);
        paper.lineEnd();
    }
}

// Team r beside team r + T/2. A hand-made file with an odd number of teams
// gets its last team alone in a block of its own.
void printRosters(PaperText& paper, const League& league) {
    int teams = teamCount(league);
    int half = teams / 2;
    for (int r = 0; r < half; ++r) printPairBlock(paper, league, r, r + half);
    if (teams % 2 == 1) printPairBlock(paper, league, teams - 1, -1);
}

// Two substitutes a line. The section stops at a right-hand substitute with
// no name, leaving its line open for the page end to close.
void printSubstitutes(PaperText& paper, const League& league) {
    int count = subsInUse(league);
    if (count == 0) return;
    paper.text(SUBS_RULE);
    paper.lineEnd();
    for (int s = 1; s <= count; s += 2) {
        printFigures(paper, league, league.subs[s], LEFT_HALF);
        // Entries past the count are not the league's, whatever they hold.
        if (s + 1 > count || league.subs[s + 1].name.empty()) return;
        printFigures(paper, league, league.subs[s + 1], RIGHT_HALF);
        paper.lineEnd();
    }
}

void printBowlerLine(PaperText& paper, const Bowler& bowler) {
    float h = bowler.handicap;
    paper.text(bowler.name);
    paper.tabTo(40);
    paper.formatted(bowler.game1 + h, FMT_3);
    paper.tabTo(50);
    paper.formatted(bowler.game2 + h, FMT_3);
    paper.tabTo(60);
    paper.formatted(bowler.game3 + h, FMT_3);
    // Added one by one in single precision, games first.
    float total = bowler.game1;
    for (float term : {bowler.game2, bowler.game3, h, h, h}) total += term;
    paper.tabTo(70);
    paper.formatted(total, FMT_5);
    paper.lineEnd();
}

}  // namespace

PaperText standingSheetTitle(const League& league) {
    PaperText paper;
    paper.message(league.leagueName);
    return paper;
}

PaperText standingSheetHeading(const League& league) {
    PaperText paper;
    paper.message(league.leaguePresident);
    paper.message(league.leagueSecretary);
    // Printed even when both texts are empty.
    paper.centred(league.association, 40);
    paper.tabTo(60);
    paper.text(league.dateBowled);
    paper.lineEnd();
    paper.lineEnd();
    return paper;
}

PaperText standingSheetBody(const League& league, const std::vector<StandingRow>& standings) {
    PaperText paper;
    printStandings(paper, league, standings);
    paper.lineEnd();
    printHighGames(paper, league);
    paper.text(RULE);
    paper.lineEnd();
    printRosters(paper, league);
    printSubstitutes(paper, league);

    // Exactly "Y": a hand-made "y" is no request for a form feed.
    if (league.pageEject == "Y") paper.text("\f");
    // Closes a line that the substitutes left open, or adds an empty one.
    paper.lineEnd();
    return paper;
}

PaperText standingSheetText(const League& league, const std::vector<StandingRow>& standings) {
    PaperText paper = standingSheetTitle(league);
    paper.append(standingSheetHeading(league));
    paper.append(standingSheetBody(league, standings));
    return paper;
}

PaperText handicapSheetText(const League& league) {
    PaperText paper;
    paper.text(HANDICAP_HEADING);
    paper.lineEnd();
    // Team order, not standings order; no page end after the last line.
    for (int t = 0; t < teamCount(league); ++t)
        for (int position = 1; position <= bowlerCount(league); ++position)
            printBowlerLine(paper, league.teams[t].bowlers[position]);
    return paper;
}

PaperText reportText(const League& league, Report report) {
    if (report == Report::standingSheet) return standingSheetText(league, standingRows(league));
    return handicapSheetText(league);
}

}  // namespace tenpin
