// SPDX-License-Identifier: MIT
#include "setup/setup_completion.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "setup/league_setup.hpp"
#include "setup/setup_keys.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

using Answers = std::vector<std::string>;

// Checks the end of league setup: the page-eject question, the writing of START.LGD and the
// completion screen. The narrow tests call these steps directly, while the last two feed a whole
// setup dialogue through answer() and compare the saved file byte for byte with a golden one. Keys
// are queued before a call; a call that runs out of them throws OutOfKeys and leaves its screen in
// place to be inspected. A golden file that can't be opened reads as an empty string, so it shows
// up as a failed comparison.
std::string golden(const std::string& name) {
    std::ifstream in(std::string(TENPIN_SOURCE_DIR) + "/tests/golden/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A small league as setup leaves it, ready for the completion.
void fillLeague(League& league) {
    // The page-eject test looks for this name as the second field of the saved file.
    league.leagueName = "Pins";
    league.leagueKind = 2;
    league.mixed = 1;
    league.keepAverageOn = 1;
    league.lastTeam = 1;
    league.bowlersPerTeam = 1;
    league.teams[0].name = "Tigers";
    league.teams[1].name = "Lions";
}

// The left list is taken by value, so the shared constants stay unchanged, and a chain of + keeps
// the order in which the keys are typed.
Answers operator+(Answers a, const Answers& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What the secretary types for a four-team handicap league of two bowlers a
// team: the colour page, the form, the team page and the four bowler pages.
const Answers COLOURS = {"15", "1", ""};
const Answers FORM_TEXTS = {"Thursday Pinbusters", "Ann Lee", "Bob Roy", "Hometown ABC"};
// The 4 and the 2 must agree with the lists below: four team names, and two bowler names before
// each closing y.
const Answers FORM_RULES = {"n", "80", "200", "n", "0", "4", "2", single("y")};
const Answers TEAMS = {"Tigers", "Lions", "Bears", "Eagles", single("y")};
const Answers BOWLERS = {"Ann Smith", "Bob Jones", single("y"), "Cy Young",
                         "Di Prince", single("y"), "Ed Stone",  "Flo Hart",
                         single("y"), "Gus Lane",  "Hal Moss",  single("y")};
// The same names left empty.
const Answers SAME_TEAMS = {"", "", "", "", single("y")};
// An empty string is still sent as a line, so each name field gets just an Enter.
const Answers SAME_BOWLERS = {"", "", single("y"), "", "", single("y"),
                              "", "", single("y"), "", "", single("y")};

// The page eject and the key that leaves the completion screen.
Answers completion(const std::string& pageEject) {
    // As plain strings these would each bring an Enter along, one key more than each question
    // takes.
    return {single(pageEject), single("x")};
}

TEST(SetupCompletion, CompletionScreen) {
    TestProgram t;
    t.p.league.foreColour = 14;
    t.p.league.backColour = 2;
    // With no key queued the call stops at its prompt, so the finished screen can be examined
    // before the second call below is given a key.
    EXPECT_THROW(showSetupComplete(t.p), OutOfKeys);
    const Program& p = t.p;
    EXPECT_EQ(textAt(p, 12, 25, 30), "╔" + repeated("═", 28) + "╗");
    EXPECT_EQ(textAt(p, 15, 25, 30), "╚" + repeated("═", 28) + "╝");
    EXPECT_EQ(textAt(p, 13, 32, 17), " Startup complete");
    EXPECT_EQ(textAt(p, 14, 27, 26), " File saved as 'START.LGD'");
    EXPECT_EQ(foreAt(p, 13, 33), 14);
    EXPECT_EQ(backAt(p, 14, 28), 2);
    EXPECT_EQ(textAt(p, 23, 34, 13), "Press any key");
    // The prompt keeps 15 on 4 although the league's colours are 14 on 2.
    EXPECT_EQ(foreAt(p, 23, 34), 15);
    EXPECT_EQ(backAt(p, 23, 34), 4);

    t.terminal.keys({"q"});
    EXPECT_EQ(showSetupComplete(t.p), Place::filesMenu);
}

TEST(SetupCompletion, AsksThePageEjectOnAClearScreen) {
    TestProgram t;
    writeAt(t.p, 5, 5, "left over");
    EXPECT_THROW(completeSetup(t.p), OutOfKeys);
    EXPECT_EQ(screenRow(t.p, 5), "");
    EXPECT_EQ(textAt(t.p, 23, 28, 24), "Printer page eject (Y/n)");
}

struct EjectCase {
    const char* name;
    std::string key;
    // The league's pageEject ahead of the question, and the value expected afterwards both in
    // memory and in the file.
    std::string before, after;
};
void PrintTo(const EjectCase& c, std::ostream* os) { *os << c.name; }

// Either case of y stores a capital Y. The other keys tried leave the earlier value alone, so n
// does not clear a Y.
const EjectCase EJECT_CASES[] = {
    {"LowerYSets", "y", "", "Y"},
    {"UpperYSets", "Y", "", "Y"},
    {"NLeavesEmpty", "n", "", ""},
    {"NKeepsAnEarlierY", "n", "Y", "Y"},
    {"EnterKeepsAnEarlierY", "\r", "Y", "Y"},
    {"EscapeKeepsEmpty", key::ESCAPE, "", ""},
};

class PageEject : public ::testing::TestWithParam<EjectCase> {};

TEST_P(PageEject, IsStoredInStartLgd) {
    const EjectCase& c = GetParam();
    TestProgram t;
    fillLeague(t.p.league);
    t.p.league.pageEject = c.before;
    // Starting from changed, and with an older START.LGD on disk, shows that the completion itself
    // saves and overwrites.
    t.p.saveState = SaveState::changed;
    t.files.put("START.LGD", "an older league\r\n");
    t.terminal.keys({c.key, "x"});
    EXPECT_EQ(completeSetup(t.p), Place::filesMenu);
    EXPECT_EQ(t.p.league.pageEject, c.after);
    EXPECT_EQ(t.p.leagueFileInUse, "START.LGD");
    EXPECT_EQ(t.p.saveState, SaveState::saved);
    // The page eject is the first field: "Y" gives 1 + 6 characters, "Y,Pins,", and an empty value
    // gives ",Pins,".
    EXPECT_EQ(t.files.get("START.LGD").substr(0, c.after.size() + 6), c.after + ",Pins,");
    EXPECT_EQ(textAt(t.p, 13, 32, 17), " Startup complete");
}

INSTANTIATE_TEST_SUITE_P(SetupCompletion, PageEject, ::testing::ValuesIn(EJECT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SetupCompletion, FourTeamLeagueIsWrittenAsStartLgd) {
    TestProgram t;
    t.p.menuCursor = 1;
    answer(t.terminal, COLOURS + FORM_TEXTS + FORM_RULES + TEAMS + BOWLERS + completion("y"));
    EXPECT_EQ(runLeagueSetup(t.p), Place::filesMenu);
    // Leftover keys or a bell would mean that the answers and the dialogues had got out of step.
    EXPECT_TRUE(t.terminal.pending.empty());
    EXPECT_EQ(t.terminal.bells, 0);
    EXPECT_EQ(t.files.get("START.LGD"), golden("setup_four_teams.LGD"));
}

TEST(SetupCompletion, SecondSetupKeepsNamesAndPageEject) {
    TestProgram t;
    answer(t.terminal, COLOURS + FORM_TEXTS + FORM_RULES + TEAMS + BOWLERS + completion("y"));
    EXPECT_EQ(runLeagueSetup(t.p), Place::filesMenu);
    // The same program runs setup again, so the empty names and the n must keep what the first run
    // stored for the file to match the same golden bytes.
    answer(t.terminal,
           COLOURS + FORM_TEXTS + FORM_RULES + SAME_TEAMS + SAME_BOWLERS + completion("n"));
    EXPECT_EQ(runLeagueSetup(t.p), Place::filesMenu);
    EXPECT_TRUE(t.terminal.pending.empty());
    EXPECT_EQ(t.files.get("START.LGD"), golden("setup_four_teams.LGD"));
}

}  // namespace
}  // namespace tenpin::test
