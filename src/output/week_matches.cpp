// SPDX-License-Identifier: MIT
#include "output/week_matches.hpp"

#include "output/html_cells.hpp"
#include "output/plain_text.hpp"
#include "output/svg_charts.hpp"

namespace tenpin {

namespace {

const PostedSheet* sheetOf(const WeekSheets& sheets, int team) {
    for (const PostedSheet& sheet : sheets.sheets)
        if (sheet.team == team) return &sheet;
    return nullptr;
}

std::string teamLabel(const PostedSheet* sheet, int team) {
    if (sheet && !sheet->teamName.empty()) return markupText(sheet->teamName);
    return "Team " + std::to_string(team + 1);
}

std::string gamesTable(const PostedSheet& sheet) {
    std::string out = "<div class=\"scroll\"><table class=\"sheet\">\n<caption>" + markupText(sheet.teamName) +
                      "</caption>\n<thead><tr>" + th("Bowler") + th("Hdcp", true) + th("Game 1", true) +
                      th("Game 2", true) + th("Game 3", true) + th("Series", true) + "</tr></thead>\n<tbody>\n";
    for (const PostedRow& row : sheet.rows) {
        out += "<tr><td class=\"name\">" + markupText(row.name) + (row.sub ? " (sub)" : "") + "</td>" +
               td(numberText(row.handicap), true);
        for (int g = 0; g < 3; ++g)
            out += td(numberText(row.games[size_t(g)]) + (row.blind[size_t(g)] ? " blind" : ""), true);
        out += td(numberText(row.series), true) + "</tr>\n";
    }
    return out + "</tbody>\n</table></div>\n";
}

}  // namespace

std::string bowledWeekSection(const SeasonWeek& week) {
    if (!week.sheets || !week.sheets->held()) return "";
    const WeekSheets& sheets = *week.sheets;
    std::string out = "<section id=\"week\">\n<h2>The week's matches</h2>\n";
    for (size_t k = 0; k < sheets.pairs.size(); ++k) {
        const PairResult& pair = sheets.pairs[k];
        const PostedSheet* first = sheetOf(sheets, pair.firstTeam);
        const PostedSheet* second = sheetOf(sheets, pair.secondTeam);
        out += "<div class=\"scroll\"><table class=\"match\">\n<caption>Lanes " + std::to_string(2 * k + 1) + "-" +
               std::to_string(2 * k + 2) + "</caption>\n<thead><tr>" + th("Team") + th("Game 1", true) +
               th("Game 2", true) + th("Game 3", true) + th("Won", true) + "</tr></thead>\n<tbody>\n";
        for (int side = 0; side < 2; ++side) {
            const PostedSheet* sheet = side == 0 ? first : second;
            int team = side == 0 ? pair.firstTeam : pair.secondTeam;
            GameWinner mine = side == 0 ? GameWinner::firstTeam : GameWinner::secondTeam;
            float won = 0;
            out += "<tr><td class=\"name\">" + teamLabel(sheet, team) + "</td>";
            for (int g = 0; g < 3; ++g) {
                GameWinner winner = pair.games[size_t(g)];
                bool wonIt = winner == mine;
                won += wonIt ? 1 : winner == GameWinner::tie ? 0.5f : 0;
                std::string score = sheet ? std::to_string(sheet->totals.withHandicap[size_t(g)]) : "";
                out += td((wonIt ? "<strong>" + score + "</strong> won" : score) +
                              (winner == GameWinner::tie ? " tie" : ""),
                          true);
            }
            out += td(numberText(won), true) + "</tr>\n";
        }
        out += "</tbody>\n</table></div>\n";
    }
    if (sheets.pairs.empty() && !sheets.ended) out += "<p>The week is not ended yet.</p>\n";
    out += "<h3>Each bowler's games</h3>\n<div class=\"grid2 rosters\">\n";
    for (const PostedSheet& sheet : sheets.sheets) out += "<div>" + gamesTable(sheet) + "</div>\n";
    return out + "</div>\n</section>\n";
}

}  // namespace tenpin
