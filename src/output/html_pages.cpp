// SPDX-License-Identifier: MIT
#include "output/html_pages.hpp"

#include "output/html_cells.hpp"
#include "output/league_facts.hpp"
#include "output/plain_text.hpp"
#include "output/week_matches.hpp"
#include "output/svg_charts.hpp"
#include "rules/standings.hpp"

namespace tenpin {

namespace {

const char* const STYLE = R"(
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

std::string page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n<head>\n"
           "<meta charset=\"utf-8\"/>\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"/>\n"
           "<meta name=\"generator\" content=\"tenpin publish\"/>\n"
           "<title>" + title + "</title>\n<style>" + STYLE + "</style>\n</head>\n<body>\n" + body +
           "</body>\n</html>\n";
}

std::string nameCell(const std::string& text) {
    return "<td class=\"name\">" + text + "</td>";
}

std::string num(float value) {
    return numberText(value);
}

std::string heading(const League& league, const std::string& fileName, bool history) {
    std::string out = "<header>\n<h1>" + markupText(league.leagueName) +
                      (history ? ": season history" : "") + "</h1>\n";
    std::string officers;
    if (!league.leaguePresident.empty())
        officers += "President " + markupText(league.leaguePresident);
    if (!league.leagueSecretary.empty())
        officers += (officers.empty() ? "" : " \xC2\xB7 ") + std::string("Secretary ") +
                    markupText(league.leagueSecretary);
    if (!officers.empty()) out += "<p>" + officers + "</p>\n";
    if (!league.association.empty()) out += "<p>" + markupText(league.association) + "</p>\n";
    if (!history)
        out += "<p class=\"week\">" +
               (league.dateBowled.empty() ? std::string("Not bowled yet")
                                          : "Bowled " + markupText(league.dateBowled)) +
               " (" + markupText(fileName) + ")</p>\n";
    out += std::string("<nav><a href=\"index.html\"") + (history ? "" : " aria-current=\"page\"") +
           ">This week</a><a href=\"history.html\"" + (history ? " aria-current=\"page\"" : "") +
           ">Season history</a><a href=\"awards.html\">Awards</a><a href=\"league.pdf\">League sheet "
           "(PDF)</a></nav>\n</header>\n";
    return out;
}

std::string standingsSection(const League& league) {
    std::string out = "<section id=\"standings\">\n<h2>Standings</h2>\n<div class=\"scroll\">"
                      "<table class=\"standings\">\n<thead><tr>" +
                      th("Place", true) + th("Team") + th("Won", true) + th("Lost", true) +
                      th("Pins", true) + th("Average", true) + "</tr></thead>\n<tbody>\n";
    int place = 0;
    for (int t : standingsOrder(league)) {
        const Team& team = league.teams[t];
        std::optional<float> average = teamAverage(team.grandTotal, team.gamesBowled);
        out += "<tr>" + td(std::to_string(++place), true) + nameCell(markupText(team.name)) +
               td(num(team.gamesWon), true) + td(num(team.gamesBowled - team.gamesWon), true) +
               td(num(team.grandTotal), true) + td(average ? num(*average) : "", true) + "</tr>\n";
    }
    return out + "</tbody>\n</table></div>\n</section>\n";
}

std::string highGamesSection(const League& league) {
    std::string out = "<section id=\"high-games\">\n<h2>High games</h2>\n<div class=\"grid2\">\n";
    for (const HighGameGroup& group : highGameGroups(league)) {
        out += "<div class=\"scroll\"><table class=\"high-games\">\n<caption>" + group.name +
               "</caption>\n<thead><tr>" + th("Place", true) + th("Name") + th("Score", true) +
               "</tr></thead>\n";
        for (const HighGameRecord& record : group.records) {
            out += "<tbody>\n<tr><th scope=\"rowgroup\" colspan=\"3\" class=\"record\">" +
                   record.name + "</th></tr>\n";
            for (int place = 1; place <= 3; ++place) {
                const HighGameEntry& e = league.highGames[record.first + place - 1];
                bool empty = e.highGameName.empty() && e.highGameScore == 0;
                out += "<tr>";
                out += td(std::to_string(place), true) + nameCell(markupText(e.highGameName)) +
                       td(empty ? "" : std::to_string(e.highGameScore), true) + "</tr>\n";
            }
            out += "</tbody>\n";
        }
        out += "</table></div>\n";
    }
    return out + "</div>\n</section>\n";
}

// Bowler, handicap (handicap leagues), pins, games, average, trend.
std::string rosterHead(const League& league) {
    return "<thead><tr>" + th("Bowler") + (isHandicapLeague(league) ? th("Handicap", true) : "") +
           th("Pins", true) + th("Games", true) + th("Average", true) + th("Trend") +
           "</tr></thead>\n";
}

template <typename Record>
std::string rosterRow(const Season& season, const League& league, const Record& r, int team, int position) {
    std::string trend;
    if (const BowlerSeason* b = personAt(season, team, position))
        trend = svgSparkline(b->average, "Average over the season: " +
                                             (b->first() ? numberText(*b->first()) + " to " +
                                                               numberText(*b->latest())
                                                         : std::string("none yet")));
    return "<tr>" + nameCell(markupText(r.name)) +
           (isHandicapLeague(league) ? td(num(r.handicapCopy), true) : "") +
           td(num(r.totalPins), true) + td(num(r.gamesBowled), true) + td(num(r.average), true) +
           td(trend) + "</tr>\n";
}

std::string rostersSection(const Season& season, const League& league) {
    std::string out = "<section id=\"teams\">\n<h2>Teams</h2>\n<div class=\"grid2 rosters\">\n";
    for (int t = 0; t < teamCount(league); ++t) {
        const Team& team = league.teams[t];
        out += "<div class=\"scroll\"><table class=\"roster\">\n<caption>" +
               markupText(team.name.empty() ? "Team " + std::to_string(t + 1) : team.name) +
               "</caption>\n" + rosterHead(league) + "<tbody>\n";
        for (int p = 1; p <= positionCount(league); ++p)
            out += rosterRow(season, league, team.bowlers[p], t, p);
        out += "</tbody>\n</table></div>\n";
    }
    return out + "</div>\n</section>\n";
}

std::string subsSection(const Season& season, const League& league) {
    std::string out = "<section id=\"substitutes\">\n<h2>Substitutes</h2>\n";
    if (subsInUse(league) == 0) return out + "<p>No substitutes yet.</p>\n</section>\n";
    out += "<div class=\"scroll\"><table class=\"roster subs\">\n" + rosterHead(league) + "<tbody>\n";
    for (int s = 1; s <= subsInUse(league); ++s) out += rosterRow(season, league, season.weeks.back().league.subs[s], -1, s);
    return out + "</tbody>\n</table></div>\n</section>\n";
}

std::string footer(const std::string& fileName) {
    return "<footer><p>Published by tenpin from " + markupText(fileName) +
           ".</p></footer>\n";
}

std::vector<std::string> labels(const Season& season) {
    std::vector<std::string> out;
    for (const SeasonWeek& w : season.weeks) out.push_back(weekLabel(w));
    return out;
}

std::string indexPage(const Season& season, const std::string& nextWeek) {
    const SeasonWeek& week = season.weeks.back();
    const League& league = week.league;
    std::string body = heading(league, week.fileName, false) + "<main>\n" +
                       standingsSection(league) + nextWeek + bowledWeekSection(week) + highGamesSection(league) +
                       rostersSection(season, league) + subsSection(season, league) + "</main>\n" +
                       footer(week.fileName);
    return page(markupText(league.leagueName) + ": standings", body);
}

std::string weeksTable(const Season& season) {
    std::string out = "<div class=\"scroll\"><table class=\"weeks\">\n<thead><tr>" + th("Week") +
                      th("File") + th("Date bowled") + "</tr></thead>\n<tbody>\n";
    for (const SeasonWeek& w : season.weeks) {
        if (w.weeksMissingBefore > 0)
            out += "<tr class=\"missing\"><td colspan=\"3\">" +
                   (w.weeksMissingBefore == 1 ? std::string("A week") : std::to_string(w.weeksMissingBefore) + " weeks") +
                   " missing here: no file holds " + (w.weeksMissingBefore == 1 ? "it" : "them") + "</td></tr>\n";
        out += "<tr>" + td(markupText(weekLabel(w))) + td(markupText(w.fileName)) +
               td(w.league.dateBowled.empty() ? "not bowled yet" : markupText(w.league.dateBowled)) +
               "</tr>\n";
    }
    return out + "</tbody>\n</table></div>\n";
}

std::string cell(const std::optional<float>& v) {
    return td(v ? numberText(*v) : "", true);
}

// The figures behind a team's charts, for readers who want the numbers.
std::string teamFigures(const Season& season, const TeamSeason& team,
                        const std::vector<const BowlerSeason*>& bowlers) {
    std::string out = "<details><summary>Figures</summary><div class=\"scroll\"><table>\n<thead><tr>" +
                      th("Week") + th("Place", true) + th("Won", true) + th("Pins", true);
    for (const BowlerSeason* b : bowlers)
        out += "<th scope=\"col\" class=\"n name\">" + markupText(b->name) + "</th>";
    out += "</tr></thead>\n<tbody>\n";
    for (size_t w = 0; w < season.weeks.size(); ++w) {
        out += "<tr>" + td(markupText(weekLabel(season.weeks[w]))) +
               td(team.place[w] ? std::to_string(*team.place[w]) : "", true) + cell(team.won[w]) +
               cell(team.pins[w]);
        for (const BowlerSeason* b : bowlers) out += cell(b->average[w]);
        out += "</tr>\n";
    }
    return out + "</tbody>\n</table></div></details>\n";
}

std::string teamHistory(const Season& season, const TeamSeason& team, const std::vector<std::string>& weekLabels) {
    const std::string name = team.name.empty() ? "Team " + std::to_string(team.team + 1) : team.name;
    const std::string id = "team-" + std::to_string(team.team + 1);
    std::vector<const BowlerSeason*> bowlers;
    std::vector<ChartSeries> averages;
    for (const BowlerSeason& b : season.bowlers)
        if (b.team == team.team) {
            bowlers.push_back(&b);
            averages.push_back({b.name, b.average});
        }
    std::string out = "<section class=\"team\" id=\"" + id + "\">\n<h2>" + markupText(name) + "</h2>\n<div class=\"grid2\">\n";
    out += "<figure>" +
           svgLineChart(id + "-won", name + ": games won", "Games won over the season, after each week",
                        weekLabels, {{name, team.won}}, true) +
           "<figcaption>Games won, season total after each week</figcaption></figure>\n";
    if (!averages.empty())
        out += "<figure>" +
               svgLineChart(id + "-averages", name + ": averages", "Each bowler's average after each week",
                            weekLabels, averages, false) +
               chartLegend(averages) + "<figcaption>Each bowler's average after each week</figcaption></figure>\n";
    out += "</div>\n" + teamFigures(season, team, bowlers) + "</section>\n";
    return out;
}

std::string improvedSection(const Season& season) {
    std::string out = "<section id=\"most-improved\">\n<h2>Most improved</h2>\n";
    std::vector<const BowlerSeason*> best = mostImproved(season);
    if (best.empty()) return out + "<p>Nobody's average has risen yet.</p>\n</section>\n";
    out += "<ul>\n";
    for (const BowlerSeason* b : best)
        out += "<li>" + markupText(b->name) + ": " + numberText(*b->first()) + " to " +
               numberText(*b->latest()) + " (+" + numberText(*b->change()) + ")</li>\n";
    return out + "</ul>\n</section>\n";
}

std::string teamLinks(const Season& season) {
    std::string out = "<nav class=\"team-links\" aria-label=\"Teams\"><p>";
    for (const TeamSeason& team : season.teams)
        out += "<a href=\"#team-" + std::to_string(team.team + 1) + "\">" +
               markupText(team.name.empty() ? "Team " + std::to_string(team.team + 1) : team.name) +
               "</a> ";
    return out + "</p></nav>\n";
}

std::string historyPage(const Season& season) {
    const SeasonWeek& week = season.weeks.back();
    const League& league = week.league;
    const std::vector<std::string> weekLabels = labels(season);
    // A long season lists its weeks folded away, and the teams to jump to.
    const bool longSeason = season.weeks.size() > 12;
    std::string body = heading(league, week.fileName, true) +
                       "<main>\n<section id=\"weeks\">\n<h2>Weeks</h2>\n" +
                       (longSeason ? "<details><summary>" + std::to_string(season.weeks.size()) +
                                         " league files, " + markupText(weekLabels.front()) +
                                         " to " + markupText(weekLabels.back()) + "</summary>\n"
                                   : std::string()) +
                       weeksTable(season) + (longSeason ? "</details>\n" : "") + teamLinks(season) +
                       "</section>\n" + improvedSection(season);
    if (season.teams.size() <= 12) {
        std::vector<ChartSeries> won;
        for (const TeamSeason& t : season.teams) won.push_back({t.name, t.won});
        body += "<section id=\"race\">\n<h2>Games won, every team</h2>\n<figure>" +
                svgLineChart("race-chart", "Games won, every team", "Each team's games won after each week",
                             weekLabels, won, true) +
                chartLegend(won) + "</figure>\n</section>\n";
    }
    for (const TeamSeason& team : season.teams) body += teamHistory(season, team, weekLabels);

    std::vector<ChartSeries> subs;
    for (const BowlerSeason& b : season.bowlers)
        if (b.team < 0 && b.first()) subs.push_back({b.name, b.average});
    if (!subs.empty()) {
        body += "<section id=\"substitutes\">\n<h2>Substitutes</h2>\n<div class=\"grid2\">\n";
        constexpr size_t PER_CHART = 6;
        for (size_t first = 0; first < subs.size(); first += PER_CHART) {
            std::vector<ChartSeries> part(subs.begin() + long(first),
                                          subs.begin() + long(std::min(subs.size(), first + PER_CHART)));
            std::string id = "subs-" + std::to_string(first / PER_CHART + 1);
            body += "<figure>" +
                    svgLineChart(id, "Substitutes' averages", "Each substitute's average after each week",
                                 weekLabels, part, false) +
                    chartLegend(part) + "<figcaption>Substitutes' averages after each week</figcaption></figure>\n";
        }
        body += "</div>\n</section>\n";
    }
    body += "</main>\n" + footer(week.fileName);
    return page(markupText(league.leagueName) + ": season history", body);
}

}  // namespace

std::string sitePage(const std::string& title, const std::string& body) {
    return page(title, body);
}

std::vector<SitePage> sitePages(const Season& season, const std::string& nextWeek) {
    return {{"index.html", indexPage(season, nextWeek)}, {"history.html", historyPage(season)}};
}

}  // namespace tenpin
