// SPDX-License-Identifier: MIT
// Hand-made league files of the fuzzers' seeds, taken through a whole week:
// what the program shows, prints and saves stays a number it can read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "league/league_file.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::OutOfKeys;
using test::TestProgram;

std::string seed(const std::string& name) {
    std::ifstream in(std::filesystem::path(TENPIN_SOURCE_DIR) / "fuzz/seeds" / name,
                     std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

bool holdsNoNumber(const std::string& text) {
    static const std::regex NOT_A_NUMBER("(^|[^a-z])(inf|nan)([^a-z]|$)", std::regex::icase);
    return !std::regex_search(text, NOT_A_NUMBER);
}

void bowlLanes(TestProgram& t) {
    t.terminal.line("1");
    t.terminal.line("JAN 12");
    t.terminal.line("y");
    t.terminal.line("1");
    t.terminal.line("2");
    t.terminal.keys({"y"});
    for (int lane = 0; lane < 2; ++lane) t.terminal.keys({key::ENTER, key::ESCAPE, "Y"});
}

// Opens the league, bowls a week of two lanes (unless `bowl` is false),
// saves it as JAN12.LGD and prints both reports; every screen is kept.
void bowlAWeek(TestProgram& t, std::vector<std::string>& screens, bool bowl) {
    t.terminal.onRead = [&] { screens.push_back(test::screenText(t.p)); };
    t.terminal.keys({key::ENTER});  // the league file, highlighted
    if (bowl) bowlLanes(t);
    t.terminal.line("3");
    t.terminal.line("JAN");
    t.terminal.line("12");
    for (const char* report : {"2", "5"}) {
        t.terminal.line(report);
        t.terminal.keys({"x"});
    }
    try {
        runProgram(t.p, Place::filesMenu);
    } catch (const OutOfKeys&) {
    }
}

TEST(HandMadeFiles, AnAverageBeyondANumbersRangeIsSavedAndReadBack) {
    // A handicap beyond 16 bits makes the week's totals an overflow (error 6):
    // that league is only saved and printed.
    const struct {
        const char* name;
        bool bowl;
    } cases[] = {{"HUGE.LGD", true}, {"EXTREME.LGD", false}};
    for (const auto& [name, bowl] : cases) {
        SCOPED_TRACE(name);
        TestProgram t;
        t.files.put(name, seed(name));
        std::vector<std::string> screens;
        bowlAWeek(t, screens, bowl);
        EXPECT_TRUE(t.terminal.pending.empty());
        ASSERT_TRUE(t.files.has("JAN12.LGD"));
        const std::string saved = t.files.get("JAN12.LGD");
        EXPECT_TRUE(holdsNoNumber(saved)) << saved;
        League back;
        ASSERT_EQ(parseLeagueFile(saved, back), 0) << saved;
        EXPECT_EQ(formatLeagueFile(back), saved);
        ASSERT_EQ(t.printer.jobs.size(), 2u);
        for (const std::string& job : t.printer.jobs) EXPECT_TRUE(holdsNoNumber(job)) << job;
        for (const std::string& screen : screens) EXPECT_TRUE(holdsNoNumber(screen)) << screen;
    }
}

// An empty file (error 62, "Try to continue") leaves a league whose teams
// have no bowlers: a week of it is typed into sheets without rows.
TEST(HandMadeFiles, AWeekAfterAnEmptyFileTypesIntoNoRow) {
    TestProgram t;
    t.files.put("EMPTY.LGD", "");
    t.terminal.keys({key::ENTER, "1"});  // open it; "1...Try to continue"
    t.terminal.line("1");
    t.terminal.line("JAN 5");
    t.terminal.line("y");
    t.terminal.line("1");
    t.terminal.keys({"y", key::ENTER});
    for (int i = 0; i < 20; ++i) t.terminal.line("150");
    t.terminal.keys({"Y"});
    std::string menu;
    t.terminal.onRead = [&] { menu = test::screenText(t.p); };
    try {
        runProgram(t.p, Place::filesMenu);
    } catch (const OutOfKeys&) {
    }
    EXPECT_NE(menu.find("M A I M  M E N U"), std::string::npos) << menu;
    for (const Team& team : t.p.league.teams)
        for (const Bowler& row : team.bowlers) EXPECT_EQ(row.game1, 0) << team.name;
    for (const Sub& sub : t.p.league.subs) EXPECT_EQ(sub.game1, 0) << sub.name;
}

// The boxes shown while the program works (a load, the end of a week, the
// sorting, a save) reach the terminal before the work, not only at the next
// wait, so that a slow disk or link shows them.
TEST(HandMadeFiles, TheStatusBoxesAreSentWhileTheProgramWorks) {
    TestProgram t;
    t.files.put("HUGE.LGD", seed("HUGE.LGD"));
    std::vector<std::string> frames;
    t.terminal.onPresent = [&](const ScreenCells& cells) {
        std::string text;
        for (const auto& row : cells.cells)
            for (const Cell& cell : row) text += char(cell.ch);
        frames.push_back(text);
    };
    std::vector<std::string> screens;
    bowlAWeek(t, screens, true);
    for (const char* box : {"Please Stand By", "Data  from", "Stand by", "Sorting"}) {
        int seen = 0;
        for (const std::string& frame : frames) seen += frame.find(box) != std::string::npos;
        EXPECT_GT(seen, 0) << box;
    }
    // "Stand by" both at the end of the week and for the save.
    int standBy = 0;
    for (const std::string& frame : frames) standBy += frame.find("Stand by") != std::string::npos;
    EXPECT_GE(standBy, 2);
}

// A name far longer than its field (a 5,000-character team name) is cut to
// the field on screen, where it would otherwise fill it.
TEST(HandMadeFiles, ANameLongerThanItsFieldIsCutToItOnScreen) {
    TestProgram t;
    t.files.put("LONGNAME.LGD", seed("LONGNAME.LGD"));
    std::vector<std::string> screens;
    t.terminal.onRead = [&] { screens.push_back(test::screenText(t.p)); };
    t.terminal.keys({key::ENTER});
    bowlLanes(t);
    t.terminal.line("4");  // Edit Scores: a bowler of team 1, the roster
    t.terminal.line("2");
    t.terminal.line("1");
    try {
        runProgram(t.p, Place::filesMenu);
    } catch (const OutOfKeys&) {
    }
    EXPECT_TRUE(t.terminal.pending.empty());
    bool sheetSeen = false;
    for (const std::string& screen : screens) {
        EXPECT_EQ(screen.find(std::string(31, 'T')), std::string::npos) << screen;
        EXPECT_EQ(screen.find(std::string(21, 'B')), std::string::npos) << screen;
        EXPECT_EQ(screen.find(std::string(21, 'U')), std::string::npos) << screen;
        sheetSeen |= screen.find("[ " + std::string(30, 'T') + " ]") != std::string::npos;
    }
    EXPECT_TRUE(sheetSeen);
}

}  // namespace
}  // namespace tenpin
