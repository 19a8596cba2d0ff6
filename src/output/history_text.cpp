// SPDX-License-Identifier: MIT
#include "output/history_text.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>

#include "output/plain_text.hpp"
#include "output/sparkline.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

namespace {

// Sets a season out as plain text, section by section, with historyText appending what each helper
// returns. The week tables come from lists of rows that borrow their values from the season, and
// weekTable cuts them into bands that fit the page. Widths are measured and padded while names are
// still in code page 437, one byte to a character, and the text is turned into UTF-8 afterwards.
// The season must have its weeks in the order to be shown, and its value lists need one entry for
// each week.
constexpr int WIDTH = 80;
constexpr int NAME_WIDTH = 24;  // at least; a longer name widens its table's column

// Appends the value right-aligned in `width` columns (blank: no value); a
// season's tables hold thousands of cells, so without a text of their own.
void appendCell(std::string& out, const std::optional<float>& value, int width) {
    // Whole numbers below 1e15 fit a long long and the buffer, so they are written here directly;
    // fractions, infinities and NaN fall through to numberText.
    char digits[32];
    size_t length = 0;
    if (value && *value == std::trunc(*value) && std::fabs(*value) < 1e15f) {
        length = size_t(std::to_chars(digits, digits + sizeof digits, static_cast<long long>(*value)).ptr - digits);
    } else if (value) {
        std::string text = numberText(*value);
        length = std::min(text.size(), sizeof digits);
        text.copy(digits, length);
    }
    // The test also keeps the subtraction from wrapping below zero. A value wider than its column
    // is written whole and pushes the rest of the line to the right; a missing one leaves just the
    // blanks.
    if (int(length) < width) out.append(size_t(width) - length, ' ');
    out.append(digits, length);
}

std::string signedText(float value) {
    return std::string(value > 0 ? "+" : "") + numberText(value);
}

// One row of a table: a name and one value a week.
struct Row {
    std::string name;  // code page 437, indented as it is to be shown
    // Borrowed from the season, which has to outlive the row; weekTable indexes it by week without
    // a check.
    const WeekValues* values;  // none: a heading row
};

// The table in bands of as many weeks as fit beside the names.
std::string weekTable(const Season& season, const std::string& title, const std::vector<Row>& rows) {
    const size_t weeks = season.weeks.size();
    int column = 6;
    for (const SeasonWeek& w : season.weeks) column = std::max(column, int(weekLabel(w).size()) + 1);
    // Heading rows do not widen the column, since no values stand beside them.
    int nameWidth = NAME_WIDTH;
    for (const Row& row : rows)
        if (row.values) nameWidth = std::max(nameWidth, int(row.name.size()) + 1);
    // With names of 24 and columns of 6, (80 - 24) / 6 gives 9 weeks a band, so 20 weeks make
    // bands of 9, 9 and 2. The minimum of 1 keeps the loop moving when a very long name leaves no
    // room.
    const size_t perBand = size_t(std::max(1, (WIDTH - nameWidth) / column));
    std::string out = title + "\n";
    for (size_t first = 0; first < weeks; first += perBand) {
        size_t last = std::min(weeks, first + perBand);
        std::string heading = padRight(first == 0 ? "" : "(continued)", nameWidth);
        for (size_t w = first; w < last; ++w) heading += padLeft(weekLabel(season.weeks[w]), column);
        // Converted after padding, because a character outside ASCII takes several bytes in UTF-8
        // and would throw the widths off.
        out += cp437ToUtf8(heading) + "\n";
        for (const Row& row : rows) {
            std::string text = padRight(row.name, nameWidth);
            if (row.values)
                for (size_t w = first; w < last; ++w) appendCell(text, (*row.values)[w], column);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            out += cp437ToUtf8(text) + "\n";
        }
        out += "\n";
    }
    return out;
}

// Team numbers start at 0, so team 0 without a name becomes "Team 1"; a number not found in the
// season gets the same form. The result is still to be converted by the caller.
std::string teamName(const Season& season, int team) {
    for (const TeamSeason& t : season.teams)
        if (t.team == team) return t.name.empty() ? "Team " + std::to_string(team + 1) : t.name;
    return "Team " + std::to_string(team + 1);
}

std::string weeksList(const Season& season) {
    std::string out = "Week     File          Date bowled\n";
    for (const SeasonWeek& w : season.weeks) {
        if (w.weeksMissingBefore > 0)
            out += "(" + std::string(w.weeksMissingBefore == 1 ? "a week" : std::to_string(w.weeksMissingBefore) + " weeks") +
                   " missing here: no file holds " + (w.weeksMissingBefore == 1 ? "it" : "them") + ")\n";
        std::string date = w.league.dateBowled.empty() ? "not bowled yet" : w.league.dateBowled;
        // The widths 9 and 14 match the spacing of the heading line above.
        out += cp437ToUtf8(padRight(weekLabel(w), 9) + padRight(w.fileName, 14) + date) + "\n";
    }
    return out + "\n";
}

std::string trendTable(const Season& season, bool utf8) {
    int nameWidth = 21;
    for (const BowlerSeason& b : season.bowlers)
        if (b.first()) nameWidth = std::max(nameWidth, int(b.name.size()) + 1);
    std::string out = "TREND of each bowler's average, first week to latest\n";
    out += padRight("Bowler", nameWidth) + "First Latest Change  Trend\n";
    for (const BowlerSeason& b : season.bowlers) {
        // Bowlers without any average have no first value to read below, and were left out of the
        // name width too.
        if (!b.first()) continue;
        std::string text = padRight(b.name, nameWidth) + padLeft(numberText(*b.first()), 5) +
                           padLeft(numberText(*b.latest()), 7) +
                           padLeft(b.change() ? signedText(*b.change()) : "", 7) + "  ";
        // The sparkline is added after the conversion, as its characters are already in the form
        // asked for by `utf8`.
        out += cp437ToUtf8(text) + textSparkline(b.average, utf8) + "\n";
    }
    return out + "\n";
}

std::string improvedText(const Season& season) {
    std::vector<const BowlerSeason*> best = mostImproved(season);
    if (best.empty()) return "MOST IMPROVED: nobody's average has risen yet\n";
    std::string out = best.size() == 1 ? "MOST IMPROVED\n" : "MOST IMPROVED (a tie)\n";
    for (const BowlerSeason* b : best) {
        std::string where = b->team < 0 ? "substitute" : teamName(season, b->team);
        out += cp437ToUtf8("  " + b->name + " (" + where + "): " + numberText(*b->first()) +
                           " to " + numberText(*b->latest()) + ", " + signedText(*b->change())) +
               "\n";
    }
    return out;
}

}  // namespace

std::string historyText(const Season& season, bool utf8) {
    // Returns here because back() on an empty list of weeks is undefined.
    if (season.weeks.empty()) return "No league files.\n";
    const League& newest = season.weeks.back().league;
    std::string out = cp437ToUtf8(newest.leagueName) + ": the season in " +
                      std::to_string(season.weeks.size()) +
                      (season.weeks.size() == 1 ? " league file" : " league files") +
                      ", in the order bowled\n\n";
    out += weeksList(season);

    std::vector<Row> won, pins;
    for (const TeamSeason& t : season.teams) {
        won.push_back({teamName(season, t.team), &t.won});
        pins.push_back({teamName(season, t.team), &t.pins});
    }
    out += weekTable(season, "GAMES WON, season total after each week", won);
    out += weekTable(season, "PINS, season total after each week", pins);

    std::vector<Row> averages;
    for (const TeamSeason& t : season.teams) {
        averages.push_back({teamName(season, t.team), nullptr});
        for (const BowlerSeason& b : season.bowlers)
            if (b.team == t.team) averages.push_back({"  " + b.name, &b.average});
    }
    bool subs = false;
    for (const BowlerSeason& b : season.bowlers) {
        if (b.team >= 0) continue;
        // The heading is added with the first substitute found, so a season without substitutes
        // shows none.
        if (!subs) averages.push_back({"Substitutes", nullptr});
        subs = true;
        averages.push_back({"  " + b.name, &b.average});
    }
    out += weekTable(season, "AVERAGES after each week (blank: no average yet)", averages);
    out += trendTable(season, utf8);
    out += improvedText(season);
    return out;
}

}  // namespace tenpin
