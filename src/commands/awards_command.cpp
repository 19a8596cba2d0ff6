// SPDX-License-Identifier: MIT
#include "commands/awards_command.hpp"

#include <cctype>
#include <optional>

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "commands/season_reading.hpp"
#include "output/awards.hpp"
#include "output/season_awards.hpp"
#include "platform/cp437.hpp"

namespace tenpin {

namespace {

// A score from 1 to 900, all of the text.
std::optional<int> score(const std::string& text) {
    // Three digits are enough for 900, and the limit keeps value far from overflowing an int
    // however long the argument is. Leading zeros count towards it: "007" reads as 7, "0200" is
    // refused.
    if (text.empty() || text.size() > 3) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // The length test alone lets "0" and "999" through; the range is settled here.
    if (value < 1 || value > 900) return std::nullopt;
    return value;
}

// Cuts the text at its commas and reads each piece with score, so "200,225,250" gives three
// numbers in the order typed, duplicates kept. One bad piece refuses the whole list. An empty text
// or a trailing comma leaves an empty piece, which score refuses, so a returned list holds at
// least one number.
std::optional<std::vector<int>> scores(const std::string& text) {
    std::vector<int> list;
    size_t from = 0;
    for (;;) {
        size_t comma = text.find(',', from);
        // For the last piece there is no comma, and npos passed as the count makes substr take the
        // rest of the text.
        std::optional<int> one = score(text.substr(from, comma == std::string::npos ? comma : comma - from));
        if (!one) return std::nullopt;
        list.push_back(*one);
        if (comma == std::string::npos) return list;
        from = comma + 1;
    }
}

// Achievement categories such as 300-300,275-299:200: the games from LOW
// to HIGH, by a bowler whose average before the night is AVG or below (any
// average without it).
std::optional<std::vector<AchievementCategory>> categories(const std::string& text) {
    std::vector<AchievementCategory> list;
    size_t from = 0;
    for (;;) {
        size_t comma = text.find(',', from);
        std::string item = text.substr(from, comma == std::string::npos ? comma : comma - from);
        size_t dash = item.find('-'), colon = item.find(':');
        // A colon before the dash has to be refused here, because the length colon - dash - 1
        // below would otherwise wrap round to a huge unsigned number.
        if (dash == std::string::npos || (colon != std::string::npos && colon < dash)) return std::nullopt;
        std::optional<int> low = score(item.substr(0, dash));
        // In 275-299:200 the dash is at 3 and the colon at 7, so HIGH is the 7 - 3 - 1 = 3
        // characters from 4 on, 299. Without a colon it runs to the end of the item.
        std::optional<int> high = score(item.substr(dash + 1, colon == std::string::npos ? colon : colon - dash - 1));
        // Holding HIGH to 300 holds LOW as well, since LOW may not be above it. Equal ends are
        // allowed: 300-300 means perfect games only.
        if (!low || !high || *low > *high || *high > 300) return std::nullopt;
        AchievementCategory category{*low, *high, std::nullopt};
        if (colon != std::string::npos) {
            std::optional<int> average = score(item.substr(colon + 1));
            if (!average || *average > 300) return std::nullopt;
            category.averageAtMost = *average;
        }
        list.push_back(category);
        if (comma == std::string::npos) return list;
        from = comma + 1;
    }
}

}  // namespace

// The options and operands are all checked before the folder is read, so a wrong command line
// costs no file access and writes nothing. After that the weeks become a season, the season its
// bowlers, and those with the thresholds the awards.
int awardsCommand(const std::vector<std::string>& args, CommandIo& io) {
    CommandWords words;
    if (std::optional<std::string> wrong = splitCommandWords(
            "awards",
            {{"output", 'o', true},
             {"honour-game", 0, true},
             {"honour-series", 0, true},
             {"game-counts", 0, true},
             {"series-counts", 0, true},
             {"achievements", 0, true}},
            args, words))
        return usageError(io, *wrong);
    if (words.help) return SHOW_HELP;
    AwardThresholds thresholds;
    std::optional<std::string> out;
    // A threshold whose option is not given keeps the default that AwardThresholds starts with; a
    // list that is given replaces the default list whole and adds nothing to it.
    for (const auto& [name, value] : words.options) {
        if (name == "output") {
            if (value.empty()) return usageError(io, "awards: an empty output file name");
            out = value;
        } else if (name == "honour-game" || name == "honour-series") {
            std::optional<int> s = score(value);
            if (!s) return usageError(io, "awards: --" + name + " needs a score from 1 to 900, not '" + value + "'");
            (name == "honour-game" ? thresholds.honourGame : thresholds.honourSeries) = *s;
        } else if (name == "achievements") {
            std::optional<std::vector<AchievementCategory>> list = categories(value);
            if (!list)
                return usageError(io, "awards: --achievements needs games LOW-HIGH up to 300, each with :AVERAGE "
                                      "or not, such as 300-300,275-299:200, not '" + value + "'");
            thresholds.achievements = *list;
        } else {
            // Only game-counts and series-counts get this far. An option added to the table above
            // needs its own branch before this one, or its value would land in seriesCounts.
            std::optional<std::vector<int>> list = scores(value);
            if (!list)
                return usageError(io, "awards: --" + name + " needs scores from 1 to 900 such as 200,225,250, not '" +
                                          value + "'");
            (name == "game-counts" ? thresholds.gameCounts : thresholds.seriesCounts) = *list;
        }
    }
    const std::vector<std::string>& operands = words.operands;
    if (operands.size() > 1) return usageError(io, "awards: one folder only: '" + operands[1] + "'");
    std::string dir = operands.empty() ? "." : operands[0];

    Season season;
    if (!readSeasonFolder(io, dir, season)) return EXIT_FILE_FAILURE;
    bool singleGames = false;
    for (const SeasonWeek& week : season.weeks) {
        // One week with kept sheets is enough to set singleGames for the whole text. The notes
        // about weeks without them go to standard error, so they don't mix with the awards in a
        // pipe or an output file.
        if (week.sheets) singleGames = true;
        else if (seasonProgress(week.league) > 0)
            io.err << "tenpin: " << week.systemName
                   << ": no kept sheets of the week; its series come from the league file's totals, "
                      "without single games\n";
    }
    std::vector<AwardBowler> bowlers = awardBowlers(season);
    SeasonAwards awards = seasonAwards(bowlers, thresholds);
    // The league's name is taken from the last week. back() needs at least one week, so this line
    // counts on readSeasonFolder succeeding only when it found one.
    std::string text =
        awardsText(cp437ToUtf8(season.weeks.back().league.leagueName), bowlers, thresholds, awards, singleGames);
    // An output name of "-" means standard output, the same as no --output at all.
    if (!out || *out == "-") {
        showLongText(io, text);
        return 0;
    }
    return writeOutputFile(io, *out, text) ? 0 : EXIT_FILE_FAILURE;
}

}  // namespace tenpin
