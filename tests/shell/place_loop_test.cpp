// SPDX-License-Identifier: MIT
#include "shell/place_loop.hpp"

#include <gtest/gtest.h>

#include "core/program.hpp"
#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::TestProgram;

// Covers the program's starting state and the loop that moves between places. The state tests look
// at a fresh TestProgram or swap its league; the loop tests queue just enough keys to reach an
// exit, so a loop that asked for more would not return normally.
TEST(Program, StartsEmptyInWhiteOnBlue) {
    TestProgram t;
    EXPECT_EQ(t.p.league.foreColour, 15);
    EXPECT_EQ(t.p.league.backColour, 1);
    EXPECT_EQ(t.p.saveState, SaveState::saved);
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
    // The current colours are taken from the league by this call, so it has to follow the
    // replacement.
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

// Started with or without the title: the first key is read at the files menu
// either way; only the title screen waits on the clock.
TEST(Program, StartsAtTheFilesMenuWithOrWithoutTheTitle) {
    for (bool showTitle : {true, false}) {
        TestProgram t;
        std::vector<std::string> screensAtKeys;
        // Records row 2 at each key read; a single entry proves that Escape at the files menu was
        // the first and last key asked for.
        t.terminal.onRead = [&] { screensAtKeys.push_back(test::screenRow(t.p, 2)); };
        t.terminal.keys({key::ESCAPE});
        RunOptions options;
        options.showTitle = showTitle;
        startProgram(t.p, options);
        ASSERT_EQ(screensAtKeys.size(), 1u) << showTitle;
        EXPECT_NE(screensAtKeys[0].find("F I L E S  M E N U"), std::string::npos)
            << showTitle << ": " << screensAtKeys[0];
        EXPECT_EQ(t.clock.sleeps > 0, showTitle);
    }
}

}  // namespace
}  // namespace tenpin
