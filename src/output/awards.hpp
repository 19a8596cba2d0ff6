// SPDX-License-Identifier: MIT
// The season's awards from each bowler's nights: honour scores, achievement
// awards judged by the average before the night, game and series counters,
// and the most improved average.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tenpin {

// One night of one bowler: the week, the average entering it, the series,
// and the single games when the week's kept sheets hold them.
struct AwardNight {
    int week = 0;            // 1 for the season's first week
    std::string weekLabel;   // the week's file name before .LGD (JAN19)
    std::optional<float> averageBefore;  // none: no average yet that night
    int series = 0;
    std::optional<std::array<int, 3>> games;
};

struct AwardBowler {
    std::string name;  // UTF-8
    std::string team;  // UTF-8; empty for a substitute
    std::vector<AwardNight> nights;  // in bowled order
    std::optional<float> firstAverage, latestAverage;  // for the most improved
};

// An achievement category: a game from `low` to `high` by a bowler whose
// average before the night was at most `averageAtMost` (none: any average).
struct AchievementCategory {
    int low = 0, high = 0;
    std::optional<int> averageAtMost;
};

struct AwardThresholds {
    int honourGame = 300;
    int honourSeries = 800;
    std::vector<AchievementCategory> achievements = {
        {300, 300, std::nullopt}, {275, 299, 200}, {250, 274, 180}, {225, 249, 160},
        {200, 224, 145},          {175, 199, 130}, {150, 174, 110}, {125, 149, 90}};
    std::vector<int> gameCounts = {200, 225, 250};
    std::vector<int> seriesCounts = {550, 600, 700};
};

enum class AwardKind { honourGame, honourSeries, achievement };

struct Award {
    AwardKind kind = AwardKind::honourGame;
    size_t bowler = 0;  // index into the bowlers given
    int week = 0;
    std::string weekLabel;
    int game = 0;  // 1..3; 0 for a series
    int score = 0;
    std::optional<float> averageBefore;
    size_t category = 0;  // for an achievement: its index in the thresholds
};

struct BowlerCounts {
    size_t bowler = 0;
    std::vector<int> games;   // per game threshold, games at or above it
    std::vector<int> series;  // per series threshold
};

struct SeasonAwards {
    std::vector<Award> honours;       // in bowled order
    std::vector<Award> achievements;  // in bowled order; one per bowler per category
    std::vector<BowlerCounts> counts;  // bowlers with any count, in the bowlers' order
    std::vector<size_t> mostImproved;  // the bowlers whose average rose most
    float improvement = 0;
};

// The awards of the season's bowlers.
SeasonAwards seasonAwards(const std::vector<AwardBowler>& bowlers, const AwardThresholds& thresholds);

// The awards as text (UTF-8): each line says the week, the game and the
// average it was judged by.
std::string awardsText(const std::string& leagueName, const std::vector<AwardBowler>& bowlers,
                       const AwardThresholds& thresholds, const SeasonAwards& awards,
                       bool singleGamesKnown);

}  // namespace tenpin
