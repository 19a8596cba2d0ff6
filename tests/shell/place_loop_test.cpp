#include "shell/place_loop.hpp"

#include <gtest/gtest.h>

#include "core/program.hpp"
#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::TestProgram;

TEST(Program, StartsEmptyInWhiteOnBlue) {
    TestProgram t;
    EXPECT_EQ(t.p.league.foreColour, 15);
    EXPECT_EQ(t.p.league.backColour, 1);
    EXPECT_EQ(t.p.saveState, 2);
    EXPECT_EQ(t.p.recalcOnInput, 1);
    EXPECT_EQ(t.p.league.teams[0].bowlers[1].game1, 0);
    EXPECT_TRUE(t.p.league.leagueName.empty());
}

TEST(Program, ColoursFollowTheLeagueWhenItIsReplaced) {
    TestProgram t;
    League other;
    other.foreColour = 3;
    other.backColour = 2;
    t.p.league = other;
    userColours(t.p);
    EXPECT_EQ(t.p.currentFore, 3);
    EXPECT_EQ(t.p.currentBack, 2);
}

TEST(Program, QuitFromTheMainMenuEndsTheLoop) {
    TestProgram t;
    t.terminal.keys({"7", key::ENTER});
    runProgram(t.p, Place::mainMenu);
    EXPECT_TRUE(t.terminal.pending.empty());
}

}  // namespace
}  // namespace tenpin
