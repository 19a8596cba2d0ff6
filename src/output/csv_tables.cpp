// SPDX-License-Identifier: MIT
#include "output/csv_tables.hpp"

#include "output/league_facts.hpp"
#include "output/plain_text.hpp"
#include "platform/cp437.hpp"
#include "rules/standings.hpp"

namespace tenpin {

namespace {

// The UTF-8 text between quotes, its own quotes doubled.
std::string quoted(const std::string& text) {
    // The name Al "Ace" Low becomes "Al ""Ace"" Low". Commas and line breaks need no care of their
    // own, because they stand inside the quotes.
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// A row of fields already in their CSV form.
std::string row(const std::vector<std::string>& fields) {
    std::string line;
    // Fields are joined as they come, so a text must have been through quoted or csvText first;
    // only numbers and empty fields go in bare.
    for (size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
    return line + "\r\n";
}

// The header row: its names are texts, quoted as every text is.
std::string header(const std::vector<std::string>& names) {
    std::vector<std::string> fields;
    for (const std::string& name : names) fields.push_back(quoted(name));
    return row(fields);
}

std::string number(float value) {
    return numberText(value);
}

// Places simply count up along standingsOrder, so no two teams share a number. Games lost are
// worked out, not stored: 30 bowled and 18 won give 12 lost. A team without an average gets an
// empty field, which keeps the row as long as its header.
std::string standings(const League& league) {
    std::string out = header({"place", "team", "won", "lost", "pins", "games_bowled", "average"});
    int place = 0;
    for (int t : standingsOrder(league)) {
        const Team& team = league.teams[t];
        std::optional<float> average = teamAverage(team.grandTotal, team.gamesBowled);
        out += row({std::to_string(++place), csvText(team.name), number(team.gamesWon),
                    number(team.gamesBowled - team.gamesWon), number(team.grandTotal),
                    number(team.gamesBowled), average ? number(*average) : ""});
    }
    return out;
}

// Teams are indexed from 0 but positions from 1, so only the team number has one added. Every
// position gets a row, also one without a name. The fields must stay in the header's order.
std::string bowlers(const League& league) {
    std::string out = header({"team_number", "team", "position", "bowler", "sex", "handicap", "pins",
                           "games", "average", "average_mode"});
    for (int t = 0; t < teamCount(league); ++t) {
        const Team& team = league.teams[t];
        for (int p = 1; p <= positionCount(league); ++p) {
            const Bowler& b = team.bowlers[p];
            out += row({std::to_string(t + 1), csvText(team.name), std::to_string(p),
                        csvText(b.name), csvText(sexName(b.sex)), number(b.handicapCopy),
                        number(b.totalPins), number(b.gamesBowled), number(b.average),
                        csvText(averageModeName(league, b.averageMode))});
        }
    }
    return out;
}

// Substitutes are numbered from 1, and the last one in use is included.
std::string subs(const League& league) {
    std::string out =
        header({"number", "substitute", "handicap", "pins", "games", "average", "average_mode"});
    for (int s = 1; s <= subsInUse(league); ++s) {
        const Sub& sub = league.subs[s];
        out += row({std::to_string(s), csvText(sub.name), number(sub.handicapCopy),
                    number(sub.totalPins), number(sub.gamesBowled), number(sub.average),
                    csvText(averageModeName(league, sub.averageMode))});
    }
    return out;
}

std::string highGames(const League& league) {
    std::string out = header({"group", "record", "place", "name", "score"});
    for (const HighGameGroup& group : highGameGroups(league))
        for (const HighGameRecord& record : group.records)
            for (int place = 1; place <= 3; ++place) {
                // The three places of a record lie side by side from record.first, place 1 being
                // the first itself.
                const HighGameEntry& e = league.highGames[record.first + place - 1];
                // An entry is left out only when both name and score are missing; the others keep
                // their own place number, so a gap can show.
                if (e.highGameName.empty() && e.highGameScore == 0) continue;
                out += row({csvText(group.name), csvText(record.name), std::to_string(place),
                            csvText(e.highGameName), std::to_string(e.highGameScore)});
            }
    return out;
}

}  // namespace

// The apostrophe is added before quoting, so it ends up inside the quotes: -Smith becomes
// "'-Smith". A leading tab or carriage return is treated the same way.
std::string csvText(const std::string& cp437Text) {
    std::string text = cp437ToUtf8(cp437Text);
    // A spreadsheet would take a name starting like a formula for one.
    if (!text.empty() && std::string("=+-@\t\r").find(text[0]) != std::string::npos)
        text = "'" + text;
    return quoted(text);
}

// The rows take averages and handicaps from the league as they stand, and nothing is worked out
// for them here.
std::vector<CsvFile> leagueCsvTables(const League& league) {
    return {{"standings.csv", standings(league)},
            {"bowlers.csv", bowlers(league)},
            {"subs.csv", subs(league)},
            {"high-games.csv", highGames(league)}};
}

}  // namespace tenpin
