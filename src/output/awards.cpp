// SPDX-License-Identifier: MIT
#include "output/awards.hpp"

#include <algorithm>
#include <cstdint>
#include <span>
#include <tuple>

#include "output/plain_text.hpp"

namespace tenpin {

namespace {

// Works out a season's awards in one pass over each bowler's nights, then writes them as text.
// Every game goes through CategoriesOfScore, which narrows the achievement categories to those for
// its score, and qualifies then judges the average entering the night. Awards refer to bowlers and
// categories by index, so awardsText must be given the same bowlers and thresholds as
// seasonAwards. Honours and achievements are gathered bowler by bowler and only afterwards sorted
// by week, while counts and most improved keep the bowlers' order.
bool qualifies(const AchievementCategory& category, int score, const std::optional<float>& average) {
    if (score < category.low || score > category.high) return false;
    if (!category.averageAtMost) return true;
    // A bowler with no average yet is judged by none: no award but the open ones.
    return average && *average <= float(*category.averageAtMost);
}

// The achievement categories whose games take in each score from 0 to 300,
// in their order: each of a season's games looks at the few that can be its.
class CategoriesOfScore {
   public:
    // Lays the category indexes of all scores end to end in found_, with firsts_ marking where
    // each score's run begins. With the default thresholds a score of 210 has the single index 4
    // (200-224), and a score of 100 has an empty run. The categories are held as a span, not
    // copied, so they must outlive this object.
    explicit CategoriesOfScore(std::span<const AchievementCategory> categories) : categories_(categories) {
        firsts_.reserve(MOST_PINS + 2);
        for (int score = 0; score <= MOST_PINS; ++score) {
            firsts_.push_back(uint32_t(found_.size()));
            for (size_t c = 0; c < categories.size(); ++c)
                if (score >= categories[c].low && score <= categories[c].high) found_.push_back(uint32_t(c));
        }
        // One closing entry after score 300, so that its run has an end to read like the others:
        // 302 entries in all.
        firsts_.push_back(uint32_t(found_.size()));
    }

    // Calls `f` with each category that takes in `score`, in their order.
    template <typename F>
    void forEach(int score, F f) const {
        // Scores outside the table are compared with each category directly, so a category
        // reaching above 300 still gets its games, in the same order as from the table.
        if (score < 0 || score > MOST_PINS) {
            for (size_t c = 0; c < categories_.size(); ++c)
                if (score >= categories_[c].low && score <= categories_[c].high) f(c);
            return;
        }
        // The run ends where the next score's run starts; two equal starts mean that no category
        // takes in this score.
        for (uint32_t k = firsts_[size_t(score)]; k < firsts_[size_t(score) + 1]; ++k) f(size_t(found_[k]));
    }

   private:
    static constexpr int MOST_PINS = 300;
    std::span<const AchievementCategory> categories_;
    std::vector<uint32_t> firsts_;  // where each score's categories start in found_
    std::vector<uint32_t> found_;
};

}  // namespace

// Goes bowler by bowler and night by night. Nights must come in bowled order, because the first
// game that qualifies takes the category for the season.
SeasonAwards seasonAwards(const std::vector<AwardBowler>& bowlers, const AwardThresholds& thresholds) {
    SeasonAwards awards;
    struct Dated {
        Award award;
        size_t order;
    };
    std::vector<Dated> honours, achievements;
    size_t order = 0;
    // The thresholds held apart from what grows, so that the loops over a
    // season's games read them from where they are.
    const std::span<const AchievementCategory> categories(thresholds.achievements);
    const std::span<const int> gameCounts(thresholds.gameCounts);
    const int honourGame = thresholds.honourGame;
    const CategoriesOfScore categoriesOf(categories);
    for (size_t b = 0; b < bowlers.size(); ++b) {
        const AwardBowler& bowler = bowlers[b];
        BowlerCounts counts{b, std::vector<int>(thresholds.gameCounts.size(), 0),
                            std::vector<int>(thresholds.seriesCounts.size(), 0)};
        // One flag a category, fresh for each bowler. It is set only when an award is won, so a
        // game refused for its average leaves the category open for a later one.
        std::vector<char> categoryWon(thresholds.achievements.size(), false);
        for (const AwardNight& night : bowler.nights) {
            ++order;
            // Without single games the night gives no honour game, achievement or game count, but
            // its series is still judged below.
            if (night.games) {
                for (int g = 0; g < 3; ++g) {
                    int score = (*night.games)[size_t(g)];
                    // Built only when a game has won something, so that ordinary games copy no
                    // week label.
                    auto award = [&] {
                        return Award{AwardKind::honourGame, b, night.week, night.weekLabel, g + 1, score,
                                     night.averageBefore, 0};
                    };
                    if (score >= honourGame) honours.push_back({award(), order});
                    categoriesOf.forEach(score, [&](size_t c) {
                        // With the default thresholds a 210 game wins the 200-224 category at an
                        // average of 145, but not at 146.
                        if (!categoryWon[c] && qualifies(categories[c], score, night.averageBefore)) {
                            categoryWon[c] = true;
                            Award won = award();
                            won.kind = AwardKind::achievement;
                            won.category = c;
                            achievements.push_back({std::move(won), order});
                        }
                    });
                    // The counters overlap: with thresholds 200, 225 and 250, a game of 230 adds
                    // one to the first two.
                    for (size_t k = 0; k < gameCounts.size(); ++k)
                        if (score >= gameCounts[k]) ++counts.games[k];
                }
            }
            // Game number 0 marks the award as a series, for the sort and for the text.
            if (night.series >= thresholds.honourSeries)
                honours.push_back({{AwardKind::honourSeries, b, night.week, night.weekLabel, 0,
                                    night.series, night.averageBefore, 0},
                                   order});
            for (size_t k = 0; k < thresholds.seriesCounts.size(); ++k)
                if (night.series >= thresholds.seriesCounts[k]) ++counts.series[k];
        }
        // Looked at before the counts are moved away; a bowler who reached no threshold gets no
        // entry.
        bool any = std::any_of(counts.games.begin(), counts.games.end(), [](int n) { return n > 0; }) ||
                   std::any_of(counts.series.begin(), counts.series.end(), [](int n) { return n > 0; });
        if (any) awards.counts.push_back(std::move(counts));
        if (bowler.firstAverage && bowler.latestAverage) {
            float rise = *bowler.latestAverage - *bowler.firstAverage;
            // A larger rise starts the list anew and an equal one joins it: rises of 5, 7 and 7
            // leave the two bowlers with 7. As only rises above 0 count, the list stays empty when
            // nobody improved.
            if (rise > 0 && rise > awards.improvement) {
                awards.improvement = rise;
                awards.mostImproved = {b};
            } else if (rise > 0 && rise == awards.improvement) {
                awards.mostImproved.push_back(b);
            }
        }
    }
    // In bowled order across the bowlers: week, then the bowlers' order.
    // A night's series after its games.
    auto byWeek = [](const Dated& a, const Dated& b) {
        // A series has game 0 and would sort first; counted as 4 it follows games 1 to 3 of the
        // same week.
        int ga = a.award.game ? a.award.game : 4, gb = b.award.game ? b.award.game : 4;
        return std::tie(a.award.week, a.award.bowler, ga) < std::tie(b.award.week, b.award.bowler, gb);
    };
    // Stable, so that awards with equal keys, such as one game winning two overlapping categories,
    // keep the order they were found in.
    std::stable_sort(honours.begin(), honours.end(), byWeek);
    std::stable_sort(achievements.begin(), achievements.end(), byWeek);
    for (const Dated& d : honours) awards.honours.push_back(d.award);
    for (const Dated& d : achievements) awards.achievements.push_back(d.award);
    return awards;
}

namespace {

std::string who(const AwardBowler& bowler) {
    return bowler.name + (bowler.team.empty() ? " (substitute)" : " (" + bowler.team + ")");
}

// Gives for example "game 2 of week 5 (JAN19), average ... before it"; a series, with game 0,
// starts at "week 5". The label's brackets are left out when there is no label.
std::string when(const Award& award) {
    std::string text = award.game ? "game " + std::to_string(award.game) + " of week " : "week ";
    text += std::to_string(award.week);
    if (!award.weekLabel.empty()) text += " (" + award.weekLabel + ")";
    text += award.averageBefore ? ", average " + numberText(*award.averageBefore) + " before it"
                                : ", no average before it";
    return text;
}

// The limits 200, 224 and 145 give "200-224 game, average 145 or below"; equal limits give one
// number, as in "300 game".
std::string categoryText(const AchievementCategory& c) {
    std::string range = c.low == c.high ? std::to_string(c.low)
                                        : std::to_string(c.low) + "-" + std::to_string(c.high);
    return c.averageAtMost ? range + " game, average " + std::to_string(*c.averageAtMost) + " or below"
                           : range + " game";
}

// Commas between the values and "and" before the last: 200, 225 and 250. One value stands alone,
// and no values give an empty text.
std::string listOf(const std::vector<int>& values) {
    std::string text;
    for (size_t i = 0; i < values.size(); ++i)
        text += (i == 0 ? "" : i + 1 == values.size() ? " and " : ", ") + std::to_string(values[i]);
    return text;
}

}  // namespace

std::string awardsText(const std::string& leagueName, const std::vector<AwardBowler>& bowlers,
                       const AwardThresholds& thresholds, const SeasonAwards& awards,
                       bool singleGamesKnown) {
    std::string out = (leagueName.empty() ? std::string("League") : leagueName) + ": awards\n";
    out += "\nHonour scores (" + std::to_string(thresholds.honourGame) + " game, " +
           std::to_string(thresholds.honourSeries) + " series)\n";
    if (awards.honours.empty()) out += "  none\n";
    for (const Award& a : awards.honours)
        out += "  " + who(bowlers[a.bowler]) + ": " + std::to_string(a.score) +
               (a.kind == AwardKind::honourGame ? " game in " : " series in ") + when(a) + "\n";

    out += "\nAchievement awards (one a category a season)\n";
    // Says why the section is empty when no single games were kept, as "none" would read as if
    // games had been judged.
    if (!singleGamesKnown) out += "  (no single games kept for any week)\n";
    else if (awards.achievements.empty()) out += "  none\n";
    for (const Award& a : awards.achievements)
        out += "  " + who(bowlers[a.bowler]) + ": " + std::to_string(a.score) + " in " + when(a) +
               ": " + categoryText(thresholds.achievements[a.category]) + "\n";

    out += "\nGame counters (games of " + listOf(thresholds.gameCounts) + " or more)";
    out += "\nSeries counters (series of " + listOf(thresholds.seriesCounts) + " or more)\n";
    if (awards.counts.empty()) out += "  none\n";
    for (const BowlerCounts& c : awards.counts) {
        // Only thresholds that were reached are written, as in "2 x 200 game, 1 x 550 series". The
        // position in a bowler's counts is the position in the thresholds.
        std::vector<std::string> parts;
        for (size_t k = 0; k < c.games.size(); ++k)
            if (c.games[k])
                parts.push_back(std::to_string(c.games[k]) + " x " + std::to_string(thresholds.gameCounts[k]) + " game");
        for (size_t k = 0; k < c.series.size(); ++k)
            if (c.series[k])
                parts.push_back(std::to_string(c.series[k]) + " x " + std::to_string(thresholds.seriesCounts[k]) +
                                " series");
        std::string line = "  " + who(bowlers[c.bowler]) + ":";
        for (size_t i = 0; i < parts.size(); ++i) line += (i ? ", " : " ") + parts[i];
        out += line + "\n";
    }

    out += "\nMost improved average\n";
    if (awards.mostImproved.empty()) out += "  nobody's average has risen\n";
    // Both averages can be read without a check here, since seasonAwards lists only bowlers who
    // have the two.
    for (size_t b : awards.mostImproved) {
        const AwardBowler& bowler = bowlers[b];
        out += "  " + who(bowler) + ": " + numberText(*bowler.firstAverage) + " to " +
               numberText(*bowler.latestAverage) + " (+" + numberText(awards.improvement) + ")\n";
    }
    return out;
}

}  // namespace tenpin
