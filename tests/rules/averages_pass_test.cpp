// SPDX-License-Identifier: MIT
#include "rules/average_rules.hpp"

#include <gtest/gtest.h>

#include "rules/rules_fixtures.hpp"

namespace tenpin {
namespace {

using test::smallLeague;

// Answers as scripted, noting each question in the order asked.
class ScriptedAnswers : public AveragesAnswers {
   public:
    // Only B1-1 gets an answer. No value means the question stays open, and the bowler's sex then
    // remains 0.
    std::optional<float> sexOf(const Bowler& bowler) override {
        asked.push_back("sex " + bowler.name);
        return bowler.name == "B1-1" ? std::optional<float>(2) : std::nullopt;
    }
    // A choice is a mode and an average: mode 2 keeps the 150 given with it, mode 1 goes by the
    // calculated average. No value leaves the mode at 0.
    std::optional<AverageChoice> averageChoiceOf(const std::string& name) override {
        asked.push_back("average " + name);
        if (name == "B1-1") return AverageChoice{2, 150};
        if (name == "SUB") return AverageChoice{1, 0};
        return std::nullopt;
    }
    std::vector<std::string> asked;
};

// A mixed league in its keep period: each bowler's sex then average, then the subs.
TEST(AveragesPass, TheAnswersAreAskedInOrderAndTakenIn) {
    League league = smallLeague(2, 2);
    league.mixed = 2;
    league.keepAverageOn = 2;
    league.keepAverageGames = 9;
    // With the sex already known, only the average is asked for this bowler.
    league.teams[0].bowlers[2].sex = 1;
    league.teams[1].bowlers[1].averageMode = 1;  // decided: not asked
    // Nine games reach the limit of nine, so the pass sets mode 1 by itself and works out 1620 / 9
    // = 180. The sex is still asked.
    league.teams[1].bowlers[2].gamesBowled = 9;  // past the period: calculated
    league.teams[1].bowlers[2].totalPins = 1620;
    league.subCount = 1;
    league.subs[1].name = "SUB";
    ScriptedAnswers answers;
    runAveragesPass(league, answers);
    EXPECT_EQ(answers.asked,
              (std::vector<std::string>{"sex B1-1", "average B1-1", "average B1-2", "sex B2-1",
                                        "sex B2-2", "average SUB"}));
    const Bowler& kept = league.teams[0].bowlers[1];
    EXPECT_EQ(kept.sex, 2);
    EXPECT_EQ(kept.averageMode, 2);
    EXPECT_EQ(kept.average, 150);
    // Both handicaps in this test fit 90 % of the distance to 200: 50 * 0.9 = 45 here and 20 * 0.9
    // = 18 for the calculated average of 180.
    EXPECT_EQ(kept.handicap, 45);
    EXPECT_EQ(league.teams[0].bowlers[2].averageMode, 0);
    EXPECT_EQ(league.teams[1].bowlers[1].sex, 0);
    EXPECT_EQ(league.teams[1].bowlers[2].averageMode, 1);
    EXPECT_EQ(league.teams[1].bowlers[2].average, 180);
    EXPECT_EQ(league.teams[1].bowlers[2].handicap, 18);
    EXPECT_EQ(league.subs[1].averageMode, 1);
}

TEST(AveragesPass, NoAnswersCountsTheAveragesLeftUndecided) {
    League league = smallLeague(2, 2);
    league.keepAverageOn = 2;
    league.keepAverageGames = 9;
    league.teams[0].bowlers[1].averageMode = 2;
    NoAnswers answers;
    runAveragesPass(league, answers);
    // Two teams of two make four bowlers, and the one already in mode 2 is not counted.
    EXPECT_EQ(answers.undecided, 3);
}

}  // namespace
}  // namespace tenpin
