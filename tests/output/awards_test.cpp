// SPDX-License-Identifier: MIT
#include "output/awards.hpp"

#include <gtest/gtest.h>

namespace tenpin {
namespace {

// The series is summed from the three games, so the two can't disagree: {300, 279, 250} gives 829.
// The average is the one held before the night's games, and nullopt means none yet.
AwardNight night(int week, std::optional<float> average, std::array<int, 3> games) {
    return {week, "W" + std::to_string(week), average, games[0] + games[1] + games[2], games};
}

// One game judged against the achievement categories: which it wins.
struct AchievementCase {
    int score;
    std::optional<float> average;
    std::vector<std::string> won;  // categories as "LOW-HIGH"
};

// Gives a category the same form as the strings in AchievementCase, so a failed comparison prints
// readable ranges.
std::string rangeOf(const AchievementCategory& c) {
    return std::to_string(c.low) + "-" + std::to_string(c.high);
}

// Each limit is tried from both sides. A score of 299 on 200 wins 275-299, while 299 on 201 wins
// nothing, so the average limit is inclusive. Both ends of a range belong to it, and 124 falls
// below the lowest one.
const AchievementCase kAchievements[] = {
    {300, 230, {"300-300"}},
    {300, 195, {"300-300"}},  // 275-299 ends below it
    {299, 200, {"275-299"}},
    {299, 201, {}},
    {275, 200, {"275-299"}},
    {274, 180, {"250-274"}},
    {274, 181, {}},
    {250, 180, {"250-274"}},
    {249, 160, {"225-249"}},
    {225, 161, {}},
    {224, 145, {"200-224"}},
    {200, 146, {}},
    {199, 130, {"175-199"}},
    {175, 131, {}},
    {174, 110, {"150-174"}},
    {150, 111, {}},
    {149, 90, {"125-149"}},
    {125, 91, {}},
    {124, 50, {}},
    {260, std::nullopt, {}},  // no average yet: judged by none
};

TEST(Awards, AGameWinsTheCategoryItsScoreAndAverageFall) {
    AwardThresholds thresholds;
    for (const AchievementCase& c : kAchievements) {
        SCOPED_TRACE(std::to_string(c.score) + " on " + (c.average ? std::to_string(*c.average) : "none"));
        // The two games of 100 are below every category tried above, so only game 1 can win.
        std::vector<AwardBowler> bowlers{{"ANN", "PIN PALS", {night(2, c.average, {c.score, 100, 100})}, {}, {}}};
        SeasonAwards awards = seasonAwards(bowlers, thresholds);
        std::vector<std::string> won;
        // An award holds its category as an index, so it must be looked up in the same thresholds
        // that were given to seasonAwards.
        for (const Award& a : awards.achievements) won.push_back(rangeOf(thresholds.achievements[a.category]));
        EXPECT_EQ(won, c.won);
        for (const Award& a : awards.achievements) {
            EXPECT_EQ(a.game, 1);
            EXPECT_EQ(a.week, 2);
            EXPECT_EQ(a.averageBefore, c.average);
        }
    }
}

// Categories of a league's own may overlap and come in any order: a game wins
// each one it falls in, in the thresholds' order, one a category a season.
TEST(Awards, OverlappingCategoriesAreEachWonInTheirOrder) {
    AwardThresholds thresholds;
    // Each entry is low, high and the highest average allowed, where nullopt sets no limit.
    thresholds.achievements = {{200, 250, std::nullopt}, {100, 300, 150}, {225, 230, std::nullopt}, {0, 99, std::nullopt}};
    std::vector<AwardBowler> bowlers{
        {"CY", "", {night(1, 140, {228, 90, 240}), night(2, 150, {229, 95, 100})}, {}, {}}};
    SeasonAwards awards = seasonAwards(bowlers, thresholds);
    std::vector<std::pair<size_t, int>> won;  // category, score
    for (const Award& a : awards.achievements) won.push_back({a.category, a.score});
    // 228 falls in the first three categories, its average of 140 being within the 150 of the
    // second. 90 takes the last. 240 and the games of week 2 add nothing, because every category
    // they fit is already won.
    EXPECT_EQ(won, (std::vector<std::pair<size_t, int>>{{0, 228}, {1, 228}, {2, 228}, {3, 90}}));
}

TEST(Awards, OneAwardACategoryASeasonTheFirstThatWins) {
    // 205 fits 200-224 on the same average as 210 but comes second. 215 comes on an average of
    // 150, above that category's limit of 145.
    std::vector<AwardBowler> bowlers{{"BOB", "", {night(1, 140, {210, 205, 100}), night(2, 150, {215, 180, 100})}, {}, {}}};
    SeasonAwards awards = seasonAwards(bowlers, {});
    ASSERT_EQ(awards.achievements.size(), 1u);
    EXPECT_EQ(awards.achievements[0].score, 210);
    EXPECT_EQ(awards.achievements[0].week, 1);
}

TEST(Awards, HonourScoresAndCountersByTheirThresholds) {
    // The last two values of a bowler are the averages that improvement is measured between: 200
    // to 215 for CY. EVA's night is written out because night() always fills in the games.
    std::vector<AwardBowler> bowlers{
        {"CY", "STRIKERS", {night(1, 220, {300, 279, 250}), night(3, 230, {225, 199, 200})}, 200, 215},
        {"DOT", "STRIKERS", {night(1, 150, {150, 150, 150})}, 150, 150},
        {"EVA", "", {{2, "W2", 160, 610, std::nullopt}}, 160, 175}};
    SeasonAwards awards = seasonAwards(bowlers, {});
    ASSERT_EQ(awards.honours.size(), 2u);
    EXPECT_EQ(awards.honours[0].kind, AwardKind::honourGame);
    EXPECT_EQ(awards.honours[0].score, 300);
    EXPECT_EQ(awards.honours[1].kind, AwardKind::honourSeries);
    EXPECT_EQ(awards.honours[1].score, 829);
    // DOT reaches no counted game or series and gets no entry, so entry 1 belongs to EVA, bowler
    // 2. Entries must be matched by their bowler index, not by position.
    ASSERT_EQ(awards.counts.size(), 2u);
    // The counts are cumulative: a 300 is counted under every threshold. Of CY's six games only
    // 199 misses the first, 200 also misses the second, and 225 misses the third.
    EXPECT_EQ(awards.counts[0].games, (std::vector<int>{5, 4, 3}));
    EXPECT_EQ(awards.counts[0].series, (std::vector<int>{2, 2, 1}));
    // A series from the league files' totals counts, with no single games.
    EXPECT_EQ(awards.counts[1].bowler, 2u);
    EXPECT_EQ(awards.counts[1].games, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(awards.counts[1].series, (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(awards.mostImproved, (std::vector<size_t>{0, 2}));  // both rose 15
    EXPECT_EQ(awards.improvement, 15);

    AwardThresholds lower;
    lower.honourGame = 279;
    lower.honourSeries = 600;
    lower.gameCounts = {150};
    lower.seriesCounts = {450};
    SeasonAwards more = seasonAwards(bowlers, lower);
    EXPECT_EQ(more.honours.size(), 5u);  // 300, 279, the series of 829, 624 and 610
    EXPECT_EQ(more.counts.size(), 3u);
    // With the lower thresholds DOT has an entry, which moves EVA to position 2. Three games of
    // exactly 150 all count, and each list has one number because one threshold was set.
    EXPECT_EQ(more.counts[1].games, std::vector<int>{3});
    EXPECT_EQ(more.counts[1].series, std::vector<int>{1});
}

TEST(Awards, TheTextSaysTheWeekTheGameAndTheAverage) {
    std::vector<AwardBowler> bowlers{{"CY", "STRIKERS", {night(4, 140, {205, 100, 100})}, 140, 141}};
    SeasonAwards awards = seasonAwards(bowlers, {});
    std::string text = awardsText("LEAGUE", bowlers, {}, awards, true);
    EXPECT_NE(text.find("  CY (STRIKERS): 205 in game 1 of week 4 (W4), average 140 before it: "
                        "200-224 game, average 145 or below\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Most improved average\n  CY (STRIKERS): 140 to 141 (+1)\n"), std::string::npos);
    // The line ends right after the first count, so thresholds that no game reached are left out
    // of the text.
    EXPECT_NE(text.find("  CY (STRIKERS): 1 x 200 game\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace tenpin
