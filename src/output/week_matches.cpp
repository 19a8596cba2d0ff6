// SPDX-License-Identifier: MIT
#include "output/week_matches.hpp"

#include <string_view>

#include "output/html_cells.hpp"
#include "output/plain_text.hpp"
#include "output/svg_charts.hpp"

namespace tenpin {

namespace {

// Writes a bowled week as HTML: a table for each lane pair with handicap totals and points won,
// then a table of bowlers' games for each posted sheet. appendBowledWeekSection drives it all,
// looking up both teams of a pair with sheetOf and handing the sheet, which may be null, on to
// appendTeamLabel. Everything goes straight to the end of the caller's string, in page order, so a
// step moved is markup moved. The sheet pointers point into the week's own sheets and are good
// only while those stay unchanged.
const PostedSheet* sheetOf(const WeekSheets& sheets, int team) {
    for (const PostedSheet& sheet : sheets.sheets)
        if (sheet.team == team) return &sheet;
    return nullptr;
}

// Team numbers count from 0 but are shown from 1, so team 0 without a sheet or a name reads "Team
// 1". The posted name is escaped; the made-up label needs no escaping.
void appendTeamLabel(std::string& out, const PostedSheet* sheet, int team) {
    if (sheet && !sheet->teamName.empty()) {
        appendMarkupText(out, sheet->teamName);
        return;
    }
    out += std::string_view("Team ");
    out += std::to_string(team + 1);
}

// Prints the row's figures as posted: the series is taken from the row, not added up from the
// three games here.
void appendGamesTable(std::string& out, const PostedSheet& sheet) {
    using std::string_view;
    out += string_view("<div class=\"scroll\"><table class=\"sheet\">\n<caption>");
    appendMarkupText(out, sheet.teamName);
    out += string_view("</caption>\n<thead><tr>");
    appendTh(out, "Bowler");
    appendTh(out, "Hdcp", true);
    appendTh(out, "Game 1", true);
    appendTh(out, "Game 2", true);
    appendTh(out, "Game 3", true);
    appendTh(out, "Series", true);
    out += string_view("</tr></thead>\n<tbody>\n");
    for (const PostedRow& row : sheet.rows) {
        out += string_view("<tr><td class=\"name\">");
        appendMarkupText(out, row.name);
        if (row.sub) out += string_view(" (sub)");
        out += string_view("</td><td class=\"n\">");
        appendNumberText(out, row.handicap);
        out += string_view("</td>");
        for (int g = 0; g < 3; ++g) {
            out += string_view("<td class=\"n\">");
            appendNumberText(out, row.games[size_t(g)]);
            // The mark follows the score in the same cell, so a blind game still shows its number.
            if (row.blind[size_t(g)]) out += string_view(" blind");
            out += string_view("</td>");
        }
        out += string_view("<td class=\"n\">");
        appendNumberText(out, row.series);
        out += string_view("</td></tr>\n");
    }
    out += string_view("</tbody>\n</table></div>\n");
}

}  // namespace

std::string bowledWeekSection(const SeasonWeek& week) {
    std::string out;
    appendBowledWeekSection(out, week);
    return out;
}

void appendBowledWeekSection(std::string& out, const SeasonWeek& week) {
    using std::string_view;
    // Leaves before anything is written, so a week without held sheets adds not even an empty
    // section.
    if (!week.sheets || !week.sheets->held()) return;
    const WeekSheets& sheets = *week.sheets;
    out += string_view("<section id=\"week\">\n<h2>The week's matches</h2>\n");
    for (size_t k = 0; k < sheets.pairs.size(); ++k) {
        const PairResult& pair = sheets.pairs[k];
        const PostedSheet* first = sheetOf(sheets, pair.firstTeam);
        const PostedSheet* second = sheetOf(sheets, pair.secondTeam);
        out += string_view("<div class=\"scroll\"><table class=\"match\">\n<caption>Lanes ");
        // Lanes come from the pair's place in the list: k = 0 gives 1-2, k = 2 gives 5-6.
        // Reordering the pairs would rename their lanes.
        out += std::to_string(2 * k + 1);
        out += '-';
        out += std::to_string(2 * k + 2);
        out += string_view("</caption>\n<thead><tr>");
        appendTh(out, "Team");
        appendTh(out, "Game 1", true);
        appendTh(out, "Game 2", true);
        appendTh(out, "Game 3", true);
        appendTh(out, "Won", true);
        out += string_view("</tr></thead>\n<tbody>\n");
        for (int side = 0; side < 2; ++side) {
            const PostedSheet* sheet = side == 0 ? first : second;
            int team = side == 0 ? pair.firstTeam : pair.secondTeam;
            // The winner is stored by side, not by team number, so each row compares against its
            // own side.
            GameWinner mine = side == 0 ? GameWinner::firstTeam : GameWinner::secondTeam;
            float won = 0;
            out += string_view("<tr><td class=\"name\">");
            appendTeamLabel(out, sheet, team);
            out += string_view("</td>");
            for (int g = 0; g < 3; ++g) {
                GameWinner winner = pair.games[size_t(g)];
                bool wonIt = winner == mine;
                // A win, a tie and a loss give 1 + 0.5 + 0 = 1.5. Halves are exact in a float, so
                // the sum carries no rounding error.
                won += wonIt ? 1 : winner == GameWinner::tie ? 0.5f : 0;
                out += string_view("<td class=\"n\">");
                if (wonIt) out += string_view("<strong>");
                // Without a sheet the total stays blank, yet the result is still marked, since it
                // comes from the pair.
                if (sheet) out += std::to_string(sheet->totals.withHandicap[size_t(g)]);
                if (wonIt) out += string_view("</strong> won");
                if (winner == GameWinner::tie) out += string_view(" tie");
                out += string_view("</td>");
            }
            out += string_view("<td class=\"n\">");
            appendNumberText(out, won);
            out += string_view("</td></tr>\n");
        }
        out += string_view("</tbody>\n</table></div>\n");
    }
    // An ended week without pairs gets no notice, and the bowlers' games follow either way.
    if (sheets.pairs.empty() && !sheets.ended) out += string_view("<p>The week is not ended yet.</p>\n");
    out += string_view("<h3>Each bowler's games</h3>\n<div class=\"grid2 rosters\">\n");
    for (const PostedSheet& sheet : sheets.sheets) {
        out += string_view("<div>");
        appendGamesTable(out, sheet);
        out += string_view("</div>\n");
    }
    out += string_view("</div>\n</section>\n");
}

}  // namespace tenpin
