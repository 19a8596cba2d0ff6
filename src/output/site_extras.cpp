// SPDX-License-Identifier: MIT
#include "output/site_extras.hpp"

#include "output/html_cells.hpp"
#include "output/plain_text.hpp"
#include "output/season_awards.hpp"
#include "output/svg_charts.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

namespace {

// UTF-8 text of the awards into markup.
std::string markupUtf8(const std::string& utf8) {
    // markupText reads code page 437, so the text goes back to that first; given UTF-8, it would
    // turn each byte of an accented letter into a character of its own.
    return markupText(utf8ToCp437(utf8));
}

}  // namespace

SitePage awardsPage(const Season& season, const AwardThresholds& thresholds) {
    // Needs at least one week, since back() on an empty vector is undefined. The newest week gives
    // the page its league name.
    const League& league = season.weeks.back().league;
    // The awards refer to people by index into this vector, so its order must not change while the
    // page is built.
    std::vector<AwardBowler> bowlers = awardBowlers(season);
    SeasonAwards awards = seasonAwards(bowlers, thresholds);
    bool singleGames = false;
    // One week with sheets is enough. This tells a season where no single games could be looked at
    // from one where they earned nothing.
    for (const SeasonWeek& week : season.weeks) singleGames = singleGames || week.sheets.has_value();
    // An empty team is shown as a substitute: awardBowlers sets a team only for a person whose
    // team index is 0 or more.
    auto who = [&](size_t b) {
        return markupUtf8(bowlers[b].name) +
               (bowlers[b].team.empty() ? " (substitute)" : " (" + markupUtf8(bowlers[b].team) + ")");
    };
    // A game number of 0 stands for a whole series: game 2 in week 5 reads "game 2 of week 5
    // (JAN19)", a series just "week 5 (JAN19)".
    auto when = [&](const Award& a) {
        std::string text = a.game ? "game " + std::to_string(a.game) + " of week " : "week ";
        text += std::to_string(a.week) + " (" + markupUtf8(a.weekLabel) + ")";
        return text + (a.averageBefore ? ", average " + numberText(*a.averageBefore) + " before it"
                                       : ", no average before it");
    };
    std::string body = "<header>\n<h1>" + markupText(league.leagueName) +
                       ": awards</h1>\n<nav><a href=\"index.html\">This week</a><a href=\"history.html\">"
                       "Season history</a><a href=\"awards.html\" aria-current=\"page\">Awards</a>"
                       "<a href=\"league.pdf\">League sheet (PDF)</a></nav>\n"
                       "</header>\n<main>\n";
    body += "<section id=\"honours\">\n<h2>Honour scores</h2>\n<ul>\n";
    if (awards.honours.empty()) body += "<li>None yet.</li>\n";
    for (const Award& a : awards.honours)
        body += "<li>" + who(a.bowler) + ": " + std::to_string(a.score) +
                (a.kind == AwardKind::honourGame ? " game in " : " series in ") + when(a) + "</li>\n";
    body += "</ul>\n</section>\n<section id=\"achievements\">\n<h2>Achievement awards</h2>\n<ul>\n";
    if (!singleGames) body += "<li>No single games are kept for any week.</li>\n";
    else if (awards.achievements.empty()) body += "<li>None yet.</li>\n";
    for (const Award& a : awards.achievements) {
        // The category is an index into the achievements list, so these must be the same
        // thresholds that seasonAwards was given.
        const AchievementCategory& c = thresholds.achievements[a.category];
        std::string range = c.low == c.high ? std::to_string(c.low)
                                            : std::to_string(c.low) + "-" + std::to_string(c.high);
        body += "<li>" + who(a.bowler) + ": " + std::to_string(a.score) + " in " + when(a) + ": " + range +
                " game" + (c.averageAtMost ? ", average " + std::to_string(*c.averageAtMost) + " or below" : "") +
                "</li>\n";
    }
    body += "</ul>\n</section>\n<section id=\"counters\">\n<h2>Game and series counters</h2>\n";
    if (awards.counts.empty()) {
        body += "<p>None yet.</p>\n";
    } else {
        // Grouped under "Games of" and "Series of": bare scores as headings
        // keep six counts beside a name within a phone's width.
        body += "<div class=\"scroll\"><table class=\"counters\">\n<thead><tr><th scope=\"col\" rowspan=\"2\">"
                "Bowler</th>";
        // A group heading spans one column per threshold and is left out when there are none, as a
        // colspan of 0 is not valid. With 3 game and 2 series thresholds the table has 6 columns,
        // the name included.
        if (!thresholds.gameCounts.empty())
            body += "<th scope=\"colgroup\" colspan=\"" + std::to_string(thresholds.gameCounts.size()) +
                    "\">Games of</th>";
        if (!thresholds.seriesCounts.empty())
            body += "<th scope=\"colgroup\" colspan=\"" + std::to_string(thresholds.seriesCounts.size()) +
                    "\">Series of</th>";
        body += "</tr>\n<tr>";
        for (int t : thresholds.gameCounts) body += th(std::to_string(t), true);
        for (int t : thresholds.seriesCounts) body += th(std::to_string(t), true);
        body += "</tr></thead>\n<tbody>\n";
        for (const BowlerCounts& c : awards.counts) {
            body += "<tr><td class=\"name\">" + who(c.bowler) + "</td>";
            // The counts are matched to the headings by position alone, so they must hold one
            // number for each threshold, in the thresholds' order.
            for (int n : c.games) body += td(std::to_string(n), true);
            for (int n : c.series) body += td(std::to_string(n), true);
            body += "</tr>\n";
        }
        body += "</tbody>\n</table></div>\n";
    }
    body += "</section>\n<section id=\"improved\">\n<h2>Most improved average</h2>\n<ul>\n";
    if (awards.mostImproved.empty()) body += "<li>Nobody's average has risen yet.</li>\n";
    // Both averages are read without a check, so each person listed must have them. One
    // improvement figure is printed for the whole list, so those listed together must share the
    // same rise.
    for (size_t b : awards.mostImproved)
        body += "<li>" + who(b) + ": " + numberText(*bowlers[b].firstAverage) + " to " +
                numberText(*bowlers[b].latestAverage) + " (+" + numberText(awards.improvement) + ")</li>\n";
    body += "</ul>\n</section>\n</main>\n<footer><p>Published by tenpin.</p></footer>\n";
    return {"awards.html", sitePage(markupText(league.leagueName) + ": awards", body)};
}

namespace {

std::string teamText(const League& league, int team) {
    // `team` counts from 0 and must be a real index, as nothing here checks it. An unnamed team 0
    // shows as "Team 1".
    const std::string& name = league.teams[size_t(team)].name;
    return name.empty() ? "Team " + std::to_string(team + 1) : markupText(name);
}

// One week's pairings as a table: lanes, team, opponent.
std::string weekTable(const League& league, const ScheduledWeek& week, const std::string& date) {
    // `date` goes in as markup, so callers escape it first; an empty one drops out together with
    // its comma.
    std::string caption = "Week " + std::to_string(week.week) + (date.empty() ? "" : ", " + date) +
                          (week.position ? ", position round" : "");
    std::string out = "<div class=\"scroll\"><table class=\"pairings\">\n<caption>" + caption +
                      "</caption>\n";
    if (!week.paired)
        return out + "<tbody><tr><td>Paired 1 v 2, 3 v 4 ... by the standings after week " +
               std::to_string(week.week - 1) + "</td></tr></tbody>\n</table></div>\n";
    out += "<thead><tr>" + th("Lanes") + th("Team") + th("Opponent") + "</tr></thead>\n<tbody>\n";
    for (const ScheduledMatch& m : week.matches) {
        // A bye has no lanes or opponent to show: the conditionals below skip laneText and the
        // opponent's lookup, so neither field needs a usable value.
        bool bye = m.kind == RoundKind::bye;
        out += "<tr>" + td(bye ? "" : laneText(m.lanePair)) + "<td class=\"name\">" + teamText(league, m.team) +
               "</td><td class=\"name\">" + (bye ? std::string("BYE") : teamText(league, m.opponent)) +
               "</td></tr>\n";
    }
    return out + "</tbody>\n</table></div>\n";
}

}  // namespace

SitePage schedulePage(const League& league, const ScheduleSheet& schedule) {
    std::string body = "<header>\n<h1>" + markupText(league.leagueName) +
                       ": schedule</h1>\n<nav><a href=\"index.html\">This week</a><a href=\"history.html\">"
                       "Season history</a><a href=\"awards.html\">Awards</a><a href=\"schedule.html\" "
                       "aria-current=\"page\">Schedule</a><a href=\"league.pdf\">League sheet (PDF)</a></nav>\n"
                       "</header>\n<main>\n<section id=\"schedule\">\n"
                       "<h2>Schedule</h2>\n<div class=\"grid2\">\n";
    // Weeks number from 1 and dates from 0, so week 5 takes dates[4]. Every week needs an entry
    // there, if only an empty one.
    for (const ScheduledWeek& week : schedule.weeks)
        body += "<div>" + weekTable(league, week, markupUtf8(schedule.dates[size_t(week.week - 1)])) + "</div>\n";
    body += "</div>\n</section>\n</main>\n<footer><p>Published by tenpin.</p></footer>\n";
    return {"schedule.html", sitePage(markupText(league.leagueName) + ": schedule", body)};
}

std::string nextWeekSection(const League& league, const ScheduleSheet& schedule, int week) {
    // Asking for the week after the last is an ordinary case at a season's end: with 30 weeks
    // scheduled, week 31 gives no section. The check also keeps both lookups below within
    // schedule.weeks.
    if (week < 1 || week > int(schedule.weeks.size())) return "";
    return "<section id=\"next-week\">\n<h2>Next week</h2>\n" +
           weekTable(league, schedule.weeks[size_t(week - 1)], markupUtf8(schedule.dates[size_t(week - 1)])) +
           "<nav><a href=\"schedule.html\">The whole schedule</a></nav>\n</section>\n";
}

}  // namespace tenpin
