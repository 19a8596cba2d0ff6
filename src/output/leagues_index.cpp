// SPDX-License-Identifier: MIT
#include "output/leagues_index.hpp"

#include <cctype>
#include <chrono>
#include <cstdio>

#include "output/html_pages.hpp"
#include "output/svg_charts.hpp"

namespace tenpin {

// Makes the front page of a site that holds several leagues. leagueEntry reduces a season to one
// table row taken from its last week, so the season must have at least one week; weekdayOf derives
// the night from that week's date. The entry's folder is left empty and has to be set, for
// instance from siteFolderName, before leaguesIndex writes the links.
LeagueEntry leagueEntry(const Season& season) {
    const SeasonWeek& newest = season.weeks.back();
    return {"", newest.league.leagueName, weekdayOf(newest.league.dateBowled), weekLabel(newest),
            newest.league.dateBowled};
}

std::string weekdayOf(const std::string& dateBowled) {
    static const char* const MONTHS[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    static const char* const DAYS[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    char month[4] = {};
    unsigned day = 0;
    int year = 0;
    // %3s takes three letters and the skipped blanks or commas are not counted, so "Jan 19, 2027"
    // yields the 3 wanted; "January 19, 2027" stops at "uary" and gives an empty result.
    if (std::sscanf(dateBowled.c_str(), "%3s %u%*[ ,]%d", month, &day, &year) != 3) return "";
    for (char& c : month) c = char(std::toupper(static_cast<unsigned char>(c)));
    for (unsigned m = 0; m < 12; ++m)
        if (std::string(month) == MONTHS[m]) {
            std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{m + 1},
                                             std::chrono::day{day}};
            // Turns away days the month lacks, such as FEB 30, and years typed short, such as 27.
            if (!date.ok() || year < 1900 || year > 2999) return "";
            std::chrono::weekday weekday{std::chrono::sys_days{date}};
            return DAYS[weekday.c_encoding()];
        }
    return "";
}

std::string siteFolderName(const std::string& dir, std::set<std::string>& taken) {
    std::string trimmed = dir;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    // "/bowling/Monday/" has become "/bowling/Monday" here, giving "Monday" and later "monday";
    // "/" leaves nothing and ends as "league".
    size_t slash = trimmed.rfind('/');
    std::string last = slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
    std::string name;
    for (char c : last) {
        unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_') name += char(std::tolower(u));
    }
    if (name.empty() || name == "." || name == "..") name = "league";
    std::string chosen = name;
    // A name already taken is numbered from 2: league, league-2, league-3.
    for (int n = 2; taken.count(chosen); ++n) chosen = name + "-" + std::to_string(n);
    taken.insert(chosen);
    return chosen;
}

std::string leaguesIndex(const std::vector<LeagueEntry>& leagues) {
    std::string body = "<header>\n<h1>Leagues</h1>\n</header>\n<main>\n<section id=\"leagues\">\n"
                       "<div class=\"scroll\"><table class=\"leagues\">\n<thead><tr><th scope=\"col\">League</th>"
                       "<th scope=\"col\">Night</th><th scope=\"col\">Newest week</th></tr></thead>\n<tbody>\n";
    for (const LeagueEntry& league : leagues) {
        std::string name = league.name.empty() ? "(a league without a name)" : markupText(league.name);
        std::string week = markupText(league.newestWeek);
        if (!league.dateBowled.empty()) week += ", bowled " + markupText(league.dateBowled);
        // Folder and night go in without markupText, so they must hold no HTML markup characters.
        body += "<tr><td class=\"name\"><a href=\"" + league.folder + "/index.html\">" + name + "</a></td><td>" +
                league.night + "</td><td>" + week + "</td></tr>\n";
    }
    body += "</tbody>\n</table></div>\n</section>\n</main>\n<footer><p>Published by tenpin.</p></footer>\n";
    return sitePage("The leagues of this site", body);
}

}  // namespace tenpin
