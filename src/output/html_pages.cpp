// SPDX-License-Identifier: MIT
#include "output/html_pages.hpp"

#include <charconv>
#include <string_view>

#include "output/html_cells.hpp"
#include "output/league_facts.hpp"
#include "output/plain_text.hpp"
#include "output/week_matches.hpp"
#include "output/svg_charts.hpp"
#include "rules/standings.hpp"

namespace tenpin {

namespace {

using std::string_view;

// Builds the site's pages as markup, each in one string that the helpers append to in document
// order. The index page shows the newest week, with trends drawn from the whole season; the
// history page covers every week through tables and charts. Names and other league text pass
// through appendMarkupText or markupText, while parameters described as markup are inserted
// unchanged. The style sheet below is copied into each page, so its class names and those written
// by the functions have to change together. Both season pages read the last week, so the season
// must hold at least one.
constexpr std::string_view STYLE = R"(
:root{color-scheme:light dark;--ink:#1b1f24;--paper:#fff;--muted:#57606a;--rule:#d0d7de;--band:#f3f5f7;--accent:#0b5cad}
@media (prefers-color-scheme:dark){:root{--ink:#e6edf3;--paper:#0d1117;--muted:#9da7b3;--rule:#30363d;--band:#161b22;--accent:#58a6ff}}
*{box-sizing:border-box}
body{margin:0;font:16px/1.45 system-ui,-apple-system,"Segoe UI",Roboto,"DejaVu Sans",sans-serif;color:var(--ink);background:var(--paper)}
header,main,footer{max-width:72rem;margin:0 auto;padding:0 1rem}
h1{font-size:1.6rem;margin:1rem 0 .25rem;line-height:1.2}
h1,h2,p,li,caption,figcaption,summary,td,th.name{overflow-wrap:anywhere}
h2{font-size:1.25rem;margin:1.75rem 0 .5rem;padding-bottom:.2rem;border-bottom:2px solid var(--rule)}
h3{font-size:1.05rem;margin:1rem 0 .25rem}
header p{margin:.1rem 0;color:var(--muted)}
header p.week{color:var(--ink);font-weight:600;margin-top:.4rem}
nav{margin:.25rem 0 0}
nav a{display:inline-flex;align-items:center;min-height:44px;margin-right:1.25rem;color:var(--accent)}
nav.team-links a{margin-right:.9rem}
nav a[aria-current]{font-weight:700;color:var(--ink);text-decoration:none}
table.leagues td.name a{display:inline-flex;align-items:center;min-height:44px}
.scroll{overflow-x:auto;-webkit-overflow-scrolling:touch}
table{border-collapse:collapse;margin:.25rem 0 1rem}
caption{text-align:left;font-weight:700;padding:.25rem 0}
th,td{padding:.3rem .6rem;border-bottom:1px solid var(--rule);text-align:left;vertical-align:top}
thead th{border-bottom:2px solid var(--ink);font-size:.9rem;white-space:nowrap}
.n{text-align:right;font-variant-numeric:tabular-nums}
td.n{overflow-wrap:normal}
tbody tr:nth-child(even){background:var(--band)}
table.standings{min-width:min(100%,36rem)}
.grid2{display:grid;grid-template-columns:repeat(auto-fit,minmax(min(100%,22rem),1fr));gap:0 2rem}
.grid2.rosters{grid-template-columns:repeat(auto-fit,minmax(min(100%,31rem),1fr))}
.grid2>*{min-width:0}
td.name{white-space:nowrap}
th.record{font-size:.9rem;padding-top:.6rem;color:var(--muted)}
table.high-games{width:100%}
table.high-games tbody tr:nth-child(even){background:none}
.chart{display:block;width:100%;height:auto;max-width:46rem}
.chart .grid line{stroke:var(--rule);stroke-width:1}
.chart text{fill:var(--ink);font-size:14px;font-family:inherit}
.chart text.narrow{display:none}
figure{container-type:inline-size}
@container (max-width:40rem){.chart text{font-size:17px}}
@container (max-width:30rem){.chart text{font-size:22px}.chart text.wide{display:none}.chart text.narrow{display:inline}}
@container (max-width:22rem){.chart text{font-size:25px}}
.chart .axis{stroke:var(--muted);fill:none;stroke-width:1.5}
ul.legend{list-style:none;margin:.25rem 0 0;padding:0;display:flex;flex-wrap:wrap;gap:.1rem 1.25rem;font-size:.9rem}
ul.legend li{display:inline-flex;align-items:center;gap:.4rem;overflow-wrap:anywhere}
.swatch{flex:none}
.spark{vertical-align:middle}
.spark polyline{stroke:var(--accent)}
.spark circle{fill:var(--accent)}
figure{margin:.5rem 0 1.25rem}
figcaption{color:var(--muted);font-size:.9rem}
details{margin:0 0 1rem}
summary{cursor:pointer;color:var(--accent);min-height:44px;padding:.75rem 0}
footer{color:var(--muted);font-size:.85rem;margin-top:2rem;padding-bottom:1rem}
@media (max-width:40rem){body{font-size:14px}header,main,footer{padding:0 .6rem}th,td{padding:.25rem .2rem}
thead th{font-size:.8rem;white-space:normal}td.name{white-space:normal;min-width:4.5em}
h1{font-size:1.3rem}.spark{width:2.75rem}}
@media print{:root{--ink:#000;--paper:#fff;--muted:#333;--rule:#999;--band:#fff;--accent:#000}
nav,summary{display:none}body{font-size:10pt}header,main,footer{max-width:none;padding:0}
table,figure{break-inside:avoid}h2,h3{break-after:avoid}.scroll{overflow:visible}
a{color:#000;text-decoration:none}.chart{max-width:17cm}
.grid2{display:block;columns:2;column-gap:1cm}.grid2>*{break-inside:avoid}figure{display:inline-block;width:100%}
.grid2.rosters{columns:1}.grid2.rosters table{width:100%}td.name{white-space:normal}}
)";

// A page is written into one text from its first byte to its last: the
// head up to the title, the title (markup), then the body and the end.
void openPage(std::string& out) {
    // Leaves the title element open: the caller appends the title as markup and then calls
    // openBody, which closes it. Empty elements carry a closing slash and the root names the XHTML
    // namespace, so added head markup should stay well formed as XML.
    out += string_view("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n<head>\n"
                       "<meta charset=\"utf-8\"/>\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
                       "<meta name=\"generator\" content=\"tenpin publish\"/>\n"
                       "<title>");
}

// Has to follow the title directly, since it starts by closing it. The style goes in as raw text,
// so STYLE must not contain a closing style tag.
void openBody(std::string& out) {
    out += string_view("</title>\n<style>");
    out += STYLE;
    out += string_view("</style>\n</head>\n<body>\n");
}

// Closes just the body and the document; header, main and footer are closed by the functions that
// open them.
void closePage(std::string& out) {
    out += string_view("</body>\n</html>\n");
}

// Title and body go in unchanged, so both must be markup already. The 512 spare bytes cover the
// fixed text of the head and the end, which lets the page be built without growing.
std::string page(const std::string& title, const std::string& body) {
    std::string out;
    out.reserve(STYLE.size() + title.size() + body.size() + 512);
    openPage(out);
    out += title;
    openBody(out);
    out += body;
    closePage(out);
    return out;
}

// The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out of
// the 24 and its error code is not looked at.
void appendWhole(std::string& out, long long value) {
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, size_t(end - digits));
}

// A cell of a figure, right-aligned; empty without one.
void numberCell(std::string& out, const std::optional<float>& value) {
    out += string_view("<td class=\"n\">");
    if (value) appendNumberText(out, *value);
    out += string_view("</td>");
}

// Takes whole numbers as they are; numberCell would pass them through a float, which holds every
// whole number exactly only up to 16,777,216.
void wholeCell(std::string& out, long long value) {
    out += string_view("<td class=\"n\">");
    appendWhole(out, value);
    out += string_view("</td>");
}

// A name's cell, the name in code page 437.
void nameCell(std::string& out, const std::string& cp437Name) {
    // The "name" class keeps a name on one line on wide screens and lets it wrap on narrow ones
    // and in print.
    out += string_view("<td class=\"name\">");
    appendMarkupText(out, cp437Name);
    out += string_view("</td>");
}

// A team's name, or "Team N" for a team without one.
void appendTeamName(std::string& out, const std::string& name, int team) {
    if (!name.empty()) {
        appendMarkupText(out, name);
        return;
    }
    // Team numbers start at 0, so team 0 is shown as "Team 1".
    out += string_view("Team ");
    appendWhole(out, team + 1);
}

// `history` decides three things: the suffix of the title, whether the line with the date and file
// is written, and which link is marked as the current page. `fileName` is used for the week page
// alone.
void appendHeading(std::string& out, const League& league, const std::string& fileName, bool history) {
    out += string_view("<header>\n<h1>");
    appendMarkupText(out, league.leagueName);
    if (history) out += string_view(": season history");
    out += string_view("</h1>\n");
    // The paragraph is written when at least one of the two names is there, and the middle dot
    // between them, given as its UTF-8 bytes, when both are.
    const bool president = !league.leaguePresident.empty(), secretary = !league.leagueSecretary.empty();
    if (president || secretary) {
        out += string_view("<p>");
        if (president) {
            out += string_view("President ");
            appendMarkupText(out, league.leaguePresident);
        }
        if (secretary) {
            if (president) out += string_view(" \xC2\xB7 ");
            out += string_view("Secretary ");
            appendMarkupText(out, league.leagueSecretary);
        }
        out += string_view("</p>\n");
    }
    if (!league.association.empty()) {
        out += string_view("<p>");
        appendMarkupText(out, league.association);
        out += string_view("</p>\n");
    }
    // The history page spans many weeks, so a single date and file name would not describe it.
    if (!history) {
        out += string_view("<p class=\"week\">");
        if (league.dateBowled.empty()) {
            out += string_view("Not bowled yet");
        } else {
            out += string_view("Bowled ");
            appendMarkupText(out, league.dateBowled);
        }
        out += string_view(" (");
        appendMarkupText(out, fileName);
        out += string_view(")</p>\n");
    }
    // The links are plain file names, so the pages and the PDF have to lie in one folder.
    // index.html and history.html must stay equal to the names sitePages gives. The style shows
    // the link marked aria-current in bold without an underline.
    out += string_view("<nav><a href=\"index.html\"");
    if (!history) out += string_view(" aria-current=\"page\"");
    out += string_view(">This week</a><a href=\"history.html\"");
    if (history) out += string_view(" aria-current=\"page\"");
    out += string_view(">Season history</a><a href=\"awards.html\">Awards</a><a href=\"league.pdf\">League sheet "
                       "(PDF)</a></nav>\n</header>\n");
}

void appendStandings(std::string& out, const League& league) {
    out += string_view("<section id=\"standings\">\n<h2>Standings</h2>\n<div class=\"scroll\">"
                       "<table class=\"standings\">\n<thead><tr>");
    appendTh(out, "Place", true);
    appendTh(out, "Team");
    appendTh(out, "Won", true);
    appendTh(out, "Lost", true);
    appendTh(out, "Pins", true);
    appendTh(out, "Average", true);
    out += string_view("</tr></thead>\n<tbody>\n");
    int place = 0;
    // standingsOrder yields indexes into the league's teams. The place is a running count of the
    // rows, so teams level with each other still get successive numbers.
    for (int t : standingsOrder(league)) {
        const Team& team = league.teams[t];
        out += string_view("<tr>");
        wholeCell(out, ++place);
        nameCell(out, team.name);
        numberCell(out, team.gamesWon);
        // Lost games are derived from the other two figures: 21 bowled and 12 won show 9.
        numberCell(out, team.gamesBowled - team.gamesWon);
        numberCell(out, team.grandTotal);
        numberCell(out, teamAverage(team.grandTotal, team.gamesBowled));
        out += string_view("</tr>\n");
    }
    out += string_view("</tbody>\n</table></div>\n</section>\n");
}

void appendHighGames(std::string& out, const League& league) {
    out += string_view("<section id=\"high-games\">\n<h2>High games</h2>\n<div class=\"grid2\">\n");
    for (const HighGameGroup& group : highGameGroups(league)) {
        out += string_view("<div class=\"scroll\"><table class=\"high-games\">\n<caption>");
        // Group and record names are inserted without conversion, so they must be valid markup;
        // the bowlers' names go through nameCell.
        out += group.name;
        out += string_view("</caption>\n<thead><tr>");
        appendTh(out, "Place", true);
        appendTh(out, "Name");
        appendTh(out, "Score", true);
        out += string_view("</tr></thead>\n");
        for (const HighGameRecord& record : group.records) {
            // Each record has a table body of its own, which makes this heading apply to its three
            // places alone. The span of 3 matches the columns Place, Name and Score.
            out += string_view("<tbody>\n<tr><th scope=\"rowgroup\" colspan=\"3\" class=\"record\">");
            out += record.name;
            out += string_view("</th></tr>\n");
            for (int place = 1; place <= 3; ++place) {
                // A record occupies three entries in a row: with `first` at 6, places 1 to 3 read
                // entries 6, 7 and 8. All three must exist in highGames, as nothing is checked
                // here.
                const HighGameEntry& e = league.highGames[record.first + place - 1];
                // An entry counts as empty when it has neither a name nor a score, and then its
                // score cell stays blank; a named entry with a score of 0 still shows the 0.
                bool empty = e.highGameName.empty() && e.highGameScore == 0;
                out += string_view("<tr>");
                wholeCell(out, place);
                nameCell(out, e.highGameName);
                if (empty) out += string_view("<td class=\"n\"></td>");
                else wholeCell(out, e.highGameScore);
                out += string_view("</tr>\n");
            }
            out += string_view("</tbody>\n");
        }
        out += string_view("</table></div>\n");
    }
    out += string_view("</div>\n</section>\n");
}

// Bowler, handicap (handicap leagues), pins, games, average, trend.
void appendRosterHead(std::string& out, const League& league) {
    // The handicap column depends on the same test as in appendRosterRow. The two must agree in
    // number and order of columns, or figures land under the wrong headings.
    out += string_view("<thead><tr>");
    appendTh(out, "Bowler");
    if (isHandicapLeague(league)) appendTh(out, "Handicap", true);
    appendTh(out, "Pins", true);
    appendTh(out, "Games", true);
    appendTh(out, "Average", true);
    appendTh(out, "Trend");
    out += string_view("</tr></thead>\n");
}

// Serves team bowlers and substitutes alike: any record type with a name, handicapCopy, totalPins,
// gamesBowled and average will do. The figures come from that record, while the trend is looked up
// in the season by team and position, with team -1 for a substitute.
template <typename Record>
void appendRosterRow(std::string& out, const Season& season, const League& league, const Record& r, int team,
                     int position, const SparklineWeeks& sparkWeeks) {
    out += string_view("<tr>");
    nameCell(out, r.name);
    if (isHandicapLeague(league)) numberCell(out, r.handicapCopy);
    numberCell(out, r.totalPins);
    numberCell(out, r.gamesBowled);
    numberCell(out, r.average);
    out += string_view("<td>");
    // When the season has no such person the cell is still written, but empty, so the row keeps
    // its number of columns.
    if (const BowlerSeason* b = personAt(season, team, position)) {
        std::string label = "Average over the season: ";
        // The latest average is read without a check of its own, on the rule that whoever has a
        // first average also has a latest one. A label then reads, for example, "Average over the
        // season: 150 to 162".
        if (b->first()) {
            appendNumberText(label, *b->first());
            label += " to ";
            appendNumberText(label, *b->latest());
        } else {
            label += "none yet";
        }
        appendSvgSparkline(out, b->average, label, sparkWeeks);
    }
    out += string_view("</td></tr>\n");
}

void appendRosters(std::string& out, const Season& season, const League& league, const SparklineWeeks& sparkWeeks) {
    out += string_view("<section id=\"teams\">\n<h2>Teams</h2>\n<div class=\"grid2 rosters\">\n");
    for (int t = 0; t < teamCount(league); ++t) {
        const Team& team = league.teams[t];
        out += string_view("<div class=\"scroll\"><table class=\"roster\">\n<caption>");
        appendTeamName(out, team.name, t);
        out += string_view("</caption>\n");
        appendRosterHead(out, league);
        out += string_view("<tbody>\n");
        // Positions run from 1 up to and including positionCount, unlike teams, which start at 0;
        // element 0 of the bowlers is not read here.
        for (int p = 1; p <= positionCount(league); ++p)
            appendRosterRow(out, season, league, team.bowlers[p], t, p, sparkWeeks);
        out += string_view("</tbody>\n</table></div>\n");
    }
    out += string_view("</div>\n</section>\n");
}

void appendSubs(std::string& out, const Season& season, const League& league, const SparklineWeeks& sparkWeeks) {
    out += string_view("<section id=\"substitutes\">\n<h2>Substitutes</h2>\n");
    // This branch closes the section itself before it returns, so the table below is opened for at
    // least one substitute.
    if (subsInUse(league) == 0) {
        out += string_view("<p>No substitutes yet.</p>\n</section>\n");
        return;
    }
    out += string_view("<div class=\"scroll\"><table class=\"roster subs\">\n");
    appendRosterHead(out, league);
    out += string_view("<tbody>\n");
    // Substitutes are numbered from 1, and the -1 tells personAt that they belong to no team. The
    // records come from the newest week, the same league that indexPage passes as `league`.
    for (int s = 1; s <= subsInUse(league); ++s)
        appendRosterRow(out, season, league, season.weeks.back().league.subs[s], -1, s, sparkWeeks);
    out += string_view("</tbody>\n</table></div>\n</section>\n");
}

void appendFooter(std::string& out, const std::string& fileName) {
    out += string_view("<footer><p>Published by tenpin from ");
    appendMarkupText(out, fileName);
    out += string_view(".</p></footer>\n");
}

// Most sections need just the newest week; the season is there for the trends of the rosters.
// `nextWeek` is ready markup placed between the standings and the bowled week, and an empty text
// adds nothing.
std::string indexPage(const Season& season, const std::string& nextWeek) {
    const SeasonWeek& week = season.weeks.back();
    const League& league = week.league;
    std::string out;
    // Room for the whole page at once: a text that grows is copied whole at each step.
    size_t rows = 0;
    // A week may have no sheets, in which case the count stays 0 and the reserve below relies on
    // its other terms.
    if (week.sheets)
        for (const PostedSheet& sheet : week.sheets->sheets) rows += sheet.rows.size() + 4;
    // These sizes are estimates, not limits: too little costs a further copy, too much some
    // memory. With 40 bowlers and 20 weeks the last term is 40 * (20 * 16 + 640), or 38,400 bytes.
    out.reserve(STYLE.size() + nextWeek.size() + 16384 + rows * 320 +
                season.bowlers.size() * (season.weeks.size() * 16 + 640));
    openPage(out);
    appendMarkupText(out, league.leagueName);
    out += string_view(": standings");
    openBody(out);
    appendHeading(out, league, week.fileName, false);
    out += string_view("<main>\n");
    appendStandings(out, league);
    out += nextWeek;
    appendBowledWeekSection(out, week);
    appendHighGames(out, league);
    // Every trend's weeks in the same places.
    const SparklineWeeks sparkWeeks(season.weeks.size());
    appendRosters(out, season, league, sparkWeeks);
    appendSubs(out, season, league, sparkWeeks);
    out += string_view("</main>\n");
    appendFooter(out, week.fileName);
    closePage(out);
    return out;
}

// The season's week labels (code page 437) and the same as markup.
struct WeekNames {
    // Both lists hold one entry for each week in the season's order and share the week's index.
    // Charts are given the labels, while tables and the folded summary insert the markup.
    std::vector<std::string> labels, markup;
};

WeekNames weekNames(const Season& season) {
    WeekNames names;
    for (const SeasonWeek& w : season.weeks) {
        names.labels.push_back(weekLabel(w));
        // Made from the label just added, which keeps the two lists in step.
        names.markup.push_back(markupText(names.labels.back()));
    }
    return names;
}

void appendWeeksTable(std::string& out, const Season& season, const WeekNames& names) {
    out += string_view("<div class=\"scroll\"><table class=\"weeks\">\n<thead><tr>");
    appendTh(out, "Week");
    appendTh(out, "File");
    appendTh(out, "Date bowled");
    out += string_view("</tr></thead>\n<tbody>\n");
    for (size_t k = 0; k < season.weeks.size(); ++k) {
        const SeasonWeek& w = season.weeks[k];
        // The gap is reported in a row of its own ahead of the week it precedes, spanning all
        // three columns. A count of 1 reads "A week missing here: no file holds it", a count of 3
        // "3 weeks missing here: no file holds them".
        if (w.weeksMissingBefore > 0) {
            out += string_view("<tr class=\"missing\"><td colspan=\"3\">");
            if (w.weeksMissingBefore == 1) {
                out += string_view("A week");
            } else {
                appendWhole(out, w.weeksMissingBefore);
                out += string_view(" weeks");
            }
            out += string_view(" missing here: no file holds ");
            out += w.weeksMissingBefore == 1 ? string_view("it") : string_view("them");
            out += string_view("</td></tr>\n");
        }
        out += string_view("<tr>");
        // Already markup, so it goes in through appendTd; converting it again would spoil any
        // character that had been escaped.
        appendTd(out, names.markup[k]);
        out += string_view("<td>");
        appendMarkupText(out, w.fileName);
        out += string_view("</td><td>");
        if (w.league.dateBowled.empty()) out += string_view("not bowled yet");
        else appendMarkupText(out, w.league.dateBowled);
        out += string_view("</td></tr>\n");
    }
    out += string_view("</tbody>\n</table></div>\n");
}

// The figures behind a team's charts, for readers who want the numbers.
void appendTeamFigures(std::string& out, const Season& season, const TeamSeason& team,
                       const std::vector<const BowlerSeason*>& bowlers, const WeekNames& names) {
    out += string_view("<details><summary>Figures</summary><div class=\"scroll\"><table>\n<thead><tr>");
    appendTh(out, "Week");
    appendTh(out, "Place", true);
    appendTh(out, "Won", true);
    appendTh(out, "Pins", true);
    // Written out by hand because appendTh can set the class "n" alone, and these headings also
    // need "name" so that long names may break.
    for (const BowlerSeason* b : bowlers) {
        out += string_view("<th scope=\"col\" class=\"n name\">");
        appendMarkupText(out, b->name);
        out += string_view("</th>");
    }
    out += string_view("</tr></thead>\n<tbody>\n");
    // One index serves the week names, the team's lists and every bowler's averages, so each of
    // them must be as long as the season's weeks.
    for (size_t w = 0; w < season.weeks.size(); ++w) {
        out += string_view("<tr>");
        appendTd(out, names.markup[w]);
        // A week without a place gets an empty cell, which keeps the figures after it under their
        // headings.
        if (team.place[w]) wholeCell(out, *team.place[w]);
        else out += string_view("<td class=\"n\"></td>");
        numberCell(out, team.won[w]);
        numberCell(out, team.pins[w]);
        // Runs through the bowlers in the order of the heading row, which is what ties a figure to
        // its name.
        for (const BowlerSeason* b : bowlers) numberCell(out, b->average[w]);
        out += string_view("</tr>\n");
    }
    out += string_view("</tbody>\n</table></div></details>\n");
}

void appendTeamHistory(std::string& out, const Season& season, const TeamSeason& team, const WeekNames& names) {
    const std::string name = team.name.empty() ? "Team " + std::to_string(team.team + 1) : team.name;
    // This is the target of the links from appendTeamLinks, which build the same "team-" plus
    // number, so the two must change together. The charts extend it with "-won" and "-averages" to
    // get ids of their own.
    const std::string id = "team-" + std::to_string(team.team + 1);
    // Both lists are filled in the same pass, so the chart, its legend and the table of figures
    // show the bowlers in one order. The pointers refer into the season, which must not change
    // while they are in use.
    std::vector<const BowlerSeason*> bowlers;
    std::vector<ChartSeries> averages;
    for (const BowlerSeason& b : season.bowlers)
        if (b.team == team.team) {
            bowlers.push_back(&b);
            averages.push_back({b.name, b.average});
        }
    out += string_view("<section class=\"team\" id=\"");
    out += id;
    out += string_view("\">\n<h2>");
    appendMarkupText(out, name);
    out += string_view("</h2>\n<div class=\"grid2\">\n<figure>");
    appendSvgLineChart(out, id + "-won", name + ": games won", "Games won over the season, after each week",
                       names.labels, {{name, team.won}}, true);
    out += string_view("<figcaption>Games won, season total after each week</figcaption></figure>\n");
    // A team without bowlers gets no averages chart, though its games won and its figures are
    // still shown.
    if (!averages.empty()) {
        out += string_view("<figure>");
        appendSvgLineChart(out, id + "-averages", name + ": averages", "Each bowler's average after each week",
                           names.labels, averages, false);
        appendChartLegend(out, averages);
        out += string_view("<figcaption>Each bowler's average after each week</figcaption></figure>\n");
    }
    // The grid ends before the figures, so their table can use the full width rather than one
    // column.
    out += string_view("</div>\n");
    appendTeamFigures(out, season, team, bowlers, names);
    out += string_view("</section>\n");
}

void appendImproved(std::string& out, const Season& season) {
    out += string_view("<section id=\"most-improved\">\n<h2>Most improved</h2>\n");
    std::vector<const BowlerSeason*> best = mostImproved(season);
    // Closes the section before returning, as the list below would otherwise be opened with no
    // items in it.
    if (best.empty()) {
        out += string_view("<p>Nobody's average has risen yet.</p>\n</section>\n");
        return;
    }
    out += string_view("<ul>\n");
    // More than one bowler means a tie for the greatest rise.
    for (const BowlerSeason* b : best) {
        out += string_view("<li>");
        appendMarkupText(out, b->name);
        out += string_view(": ");
        appendNumberText(out, *b->first());
        out += string_view(" to ");
        appendNumberText(out, *b->latest());
        // The plus sign is fixed text, and the averages and the change are read without checks:
        // this relies on mostImproved returning just bowlers whose average has risen.
        out += string_view(" (+");
        appendNumberText(out, *b->change());
        out += string_view(")</li>\n");
    }
    out += string_view("</ul>\n</section>\n");
}

void appendTeamLinks(std::string& out, const Season& season) {
    out += string_view("<nav class=\"team-links\" aria-label=\"Teams\"><p>");
    for (const TeamSeason& team : season.teams) {
        out += string_view("<a href=\"#team-");
        // Uses the team's own number, not its place in the list, to match the section ids made in
        // appendTeamHistory.
        appendWhole(out, team.team + 1);
        out += string_view("\">");
        appendTeamName(out, team.name, team.team);
        out += string_view("</a> ");
    }
    out += string_view("</p></nav>\n");
}

std::string historyPage(const Season& season) {
    const SeasonWeek& week = season.weeks.back();
    const League& league = week.league;
    // Worked out once here and handed to the weeks table and the team sections, with the labels
    // reused by every chart.
    const WeekNames names = weekNames(season);
    std::string out;
    // Room for the whole page at once: a text that grows is copied whole at each step.
    out.reserve(STYLE.size() + 16384 + season.teams.size() * 4096 +
                season.weeks.size() * (season.bowlers.size() * 128 + season.teams.size() * 256));
    openPage(out);
    appendMarkupText(out, league.leagueName);
    out += string_view(": season history");
    openBody(out);
    appendHeading(out, league, week.fileName, true);
    out += string_view("<main>\n<section id=\"weeks\">\n<h2>Weeks</h2>\n");
    // A long season lists its weeks folded away, and the teams to jump to.
    const bool longSeason = season.weeks.size() > 12;
    // Twelve weeks are still listed openly; from 13 on the table is folded behind a line giving
    // the number of files and the first and last week. The same condition has to close the element
    // after the table.
    if (longSeason) {
        out += string_view("<details><summary>");
        appendWhole(out, (long long)season.weeks.size());
        out += string_view(" league files, ");
        out += names.markup.front();
        out += string_view(" to ");
        out += names.markup.back();
        out += string_view("</summary>\n");
    }
    appendWeeksTable(out, season, names);
    if (longSeason) out += string_view("</details>\n");
    appendTeamLinks(out, season);
    out += string_view("</section>\n");
    appendImproved(out, season);
    // With more than twelve teams the shared chart is left out; each team's own section still
    // shows its games won.
    if (season.teams.size() <= 12) {
        std::vector<ChartSeries> won;
        for (const TeamSeason& t : season.teams) won.push_back({t.name, t.won});
        out += string_view("<section id=\"race\">\n<h2>Games won, every team</h2>\n<figure>");
        appendSvgLineChart(out, "race-chart", "Games won, every team", "Each team's games won after each week",
                           names.labels, won, true);
        appendChartLegend(out, won);
        out += string_view("</figure>\n</section>\n");
    }
    // Written in the order of the season's teams, the same order as the links above them.
    for (const TeamSeason& team : season.teams) appendTeamHistory(out, season, team, names);

    // Substitutes who have no average in any week are left out, and when none remain the whole
    // section is dropped. Each series takes its name and averages from the season by week, like
    // those of the teams.
    std::vector<ChartSeries> subs;
    for (const BowlerSeason& b : season.bowlers)
        if (b.team < 0 && b.first()) subs.push_back({b.name, b.average});
    if (!subs.empty()) {
        out += string_view("<section id=\"substitutes\">\n<h2>Substitutes</h2>\n<div class=\"grid2\">\n");
        constexpr size_t PER_CHART = 6;
        // Six substitutes share a chart, so 14 of them give charts of 6, 6 and 2; the minimum
        // below stops the last part at the end of the list.
        for (size_t first = 0; first < subs.size(); first += PER_CHART) {
            std::vector<ChartSeries> part(subs.begin() + long(first),
                                          subs.begin() + long(std::min(subs.size(), first + PER_CHART)));
            // Numbers the charts from 1: a start of 0, 6 or 12 gives "subs-1", "subs-2" or
            // "subs-3", which keeps the ids apart on the page.
            std::string id = "subs-" + std::to_string(first / PER_CHART + 1);
            out += string_view("<figure>");
            appendSvgLineChart(out, id, "Substitutes' averages", "Each substitute's average after each week",
                               names.labels, part, false);
            appendChartLegend(out, part);
            out += string_view("<figcaption>Substitutes' averages after each week</figcaption></figure>\n");
        }
        out += string_view("</div>\n</section>\n");
    }
    out += string_view("</main>\n");
    appendFooter(out, week.fileName);
    closePage(out);
    return out;
}

}  // namespace

// Gives code outside this file the same head, style and end as the season's pages. Title and body
// must both be markup, because neither is converted on the way.
std::string sitePage(const std::string& title, const std::string& body) {
    return page(title, body);
}

// The season must have at least one week, since both page builders take the last one without a
// check. `nextWeek` is used on the index page alone.
std::vector<SitePage> sitePages(const Season& season, const std::string& nextWeek) {
    std::vector<SitePage> pages(2);
    // These names are the targets of the links written by appendHeading, so a rename has to be
    // made in both places.
    pages[0] = {"index.html", indexPage(season, nextWeek)};
    pages[1] = {"history.html", historyPage(season)};
    return pages;
}

}  // namespace tenpin
