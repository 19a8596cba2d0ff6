// SPDX-License-Identifier: MIT
#include "output/averages_list.hpp"

#include <algorithm>

#include "output/csv_tables.hpp"
#include "output/league_facts.hpp"
#include "output/plain_text.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

// Collects the averages of a league's bowlers and substitutes, and sets them out as an aligned
// text table or as CSV. Both forms take their rows from averageLines, so they hold the same people
// in the same order: team by team, then the substitutes.
std::vector<AverageLine> averageLines(const League& league) {
    std::vector<AverageLine> lines;
    for (int t = 0; t < teamCount(league); ++t) {
        const Team& team = league.teams[size_t(t)];
        // Positions count from 1 while teams count from 0, so slot 0 of `bowlers` is not read.
        // Substitutes below count from 1 too.
        for (int b = 1; b <= positionCount(league); ++b) {
            const Bowler& bowler = team.bowlers[size_t(b)];
            if (bowler.name.empty()) continue;
            // Any value but 1 or 2 leaves the column blank.
            std::string sex = bowler.sex == 1 ? "M" : bowler.sex == 2 ? "F" : "";
            lines.push_back({bowler.name, team.name, sex, bowler.gamesBowled, bowler.totalPins,
                             bowler.average});
        }
    }
    for (int s = 1; s <= subsInUse(league); ++s) {
        const Sub& sub = league.subs[size_t(s)];
        if (sub.name.empty()) continue;
        // Substitutes get an empty team and sex.
        lines.push_back({sub.name, "", "", sub.gamesBowled, sub.totalPins, sub.average});
    }
    return lines;
}

std::string averagesText(const League& league) {
    std::vector<AverageLine> lines = averageLines(league);
    // 4 is the length of the headings "Name" and "Team", so the columns fit them even with no
    // rows.
    int nameWidth = 4, teamWidth = 4;
    for (const AverageLine& line : lines) {
        nameWidth = std::max(nameWidth, int(line.name.size()));
        teamWidth = std::max(teamWidth, int(line.team.size()));
    }
    auto row = [&](const std::string& name, const std::string& team, const std::string& sex,
                   const std::string& games, const std::string& pins, const std::string& average) {
        std::string text = padRight(name, nameWidth) + "  " + padRight(team, teamWidth) + "  " +
                           padRight(sex, 3) + "  " + padLeft(games, 5) + "  " + padLeft(pins, 7) +
                           "  " + padLeft(average, 7);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        // Converted only after padding: in code page 437 a character is one byte, but in UTF-8 an
        // accented letter takes two, which would upset the widths.
        return cp437ToUtf8(text) + "\n";
    };
    std::string out = row("Name", "Team", "Sex", "Games", "Pins", "Average");
    for (const AverageLine& line : lines)
        out += row(line.name, line.team, line.sex, numberText(line.games), numberText(line.pins),
                   numberText(line.average));
    return out;
}

// A league without named bowlers still gives the heading line.
std::string averagesCsv(const League& league) {
    std::string out = "\"name\",\"team\",\"sex\",\"games\",\"pins\",\"average\"\r\n";
    for (const AverageLine& line : averageLines(league))
        out += csvText(line.name) + "," + csvText(line.team) + "," + csvText(line.sex) + "," +
               numberText(line.games) + "," + numberText(line.pins) + "," +
               numberText(line.average) + "\r\n";
    return out;
}

}  // namespace tenpin
