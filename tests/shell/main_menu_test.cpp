#include "shell/main_menu.hpp"

#include <gtest/gtest.h>

#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::backAt;
using test::foreAt;
using test::screenRow;
using test::textAt;
using test::TestProgram;

TEST(MainMenu, DrawsTheBoxAndChoices) {
    TestProgram t;
    t.terminal.keys({"3", key::ENTER});
    EXPECT_EQ(showMainMenu(t.p), Place::saveWeek);
    Program& p = t.p;
    EXPECT_EQ(textAt(p, 2, 15, 50), "╔" + [] { std::string s; for (int i = 0; i < 48; ++i) s += "═"; return s; }() + "╗");
    EXPECT_EQ(textAt(p, 5, 15, 1), "╠");
    EXPECT_EQ(textAt(p, 4, 32, 17), "M A I M  M E N U ");
    EXPECT_EQ(foreAt(p, 4, 32), 15);
    EXPECT_EQ(backAt(p, 4, 32), 4);
    const char* lines[] = {"1... Input Scores", "2... Print Standing Sheet", "3... Save Data",
                           "4... Edit Scores", "5... Print Games With Handicap",
                           "6... Change Hi Game", "7... Quit", "8... Change Colors"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(textAt(p, 6 + 2 * i, 30, int(strlen(lines[i]))), lines[i]);
    EXPECT_EQ(textAt(p, 22, 27, 23), "[ Enter Choice (1-8) :3");
    EXPECT_EQ(textAt(p, 22, 50, 3), ": ]");
    EXPECT_EQ(backAt(p, 6, 30), 1);
    EXPECT_EQ(backAt(p, 1, 1), 0);  // outside the box is black
    EXPECT_EQ(backAt(p, 22, 27), 4);
}

TEST(MainMenu, WrongAnswersRingAndAskAgainWithAnEmptyField) {
    struct Case { std::vector<std::string> keys; };
    const Case cases[] = {
        {{"9", key::ENTER}}, {{"0", key::ENTER}}, {{"a", key::ENTER}}, {{" ", key::ENTER}},
        {{key::ENTER}}, {{key::UP}}, {{key::ESCAPE}}, {{"3", key::UP}}, {{"3", key::ESCAPE}},
        {{key::special(59)}}, {{"-", "1", key::ENTER}},
    };
    for (const auto& c : cases) {
        TestProgram t;
        for (const auto& k : c.keys) t.terminal.keys({k});
        t.terminal.onRead = [&] {
            if (t.terminal.pending.size() == 2) {
                EXPECT_EQ(textAt(t.p, 22, 27, 26), "[ Enter Choice (1-8) :█: ]");
            }
        };
        t.terminal.keys({"3", key::ENTER});
        EXPECT_EQ(showMainMenu(t.p), Place::saveWeek);
        EXPECT_EQ(t.terminal.bells, 1) << c.keys[0];
    }
}

}  // namespace
}  // namespace tenpin
