// SPDX-License-Identifier: MIT
#include "league/files_menu.hpp"

#include <gtest/gtest.h>

#include "league/league_file.hpp"
#include "league/league_fixtures.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// Checks the menu of league files and the prompt that changes the folder, on a fake terminal, file
// system and screen. Each test puts files and folders in place, queues keys, and calls
// showFilesMenu or changeDirectory. It then reads the text, colours, cursor and chosen Place back
// from the program. When the queued keys run out the terminal throws OutOfKeys, which freezes the
// screen as a waiting user would see it. Failures of the file system are injected through its fail
// hook, and onRead looks at screens that a later key will replace.
const std::string F1 = key::special(59);
const std::string HOME_KEY = key::special(71);
const std::string HOME = "/home/secretary";
const std::string LEAGUES = "/home/secretary/leagues";

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The shared fixture: a program whose current folder is the empty LEAGUES folder. Files must be
// put in place before the menu is called.
class FilesMenu : public ::testing::Test {
   protected:
    FilesMenu() {
        // Naming the key is enough to create the folder in the fake file system.
        t.files.dirs[HOME];
        t.files.dirs[LEAGUES];
    }

    // League files in the current directory, oldest first.
    void leagueFiles(std::initializer_list<std::string> names) {
        // The order of the put calls is the order of age, so the last name given is the newest
        // file.
        for (const std::string& name : names) t.files.put(name, goldenFile("scratch_league.LGD"));
    }
    void leagueFiles(int count) {
        // Counting from 1001 keeps the names equally long. The contents are empty because these
        // files are listed and never opened.
        for (int i = 1; i <= count; ++i) t.files.put("W" + std::to_string(1000 + i) + ".LGD", "");
    }

    // Runs the menu until the keys run out; the screen is then as the user sees it.
    void showUntilKeysRunOut() { EXPECT_THROW(showFilesMenu(p), OutOfKeys); }

    // The highlight is colour 1 on 7, the reverse of nothing else on the menu: plain entries are
    // 15 on 1.
    bool highlighted(int row, int column) {
        return foreAt(p, row, column) == 1 && backAt(p, row, column) == 7;
    }
    bool plain(int row, int column) {
        return foreAt(p, row, column) == 15 && backAt(p, row, column) == 1;
    }

    // t must stay declared before p, which is bound to a member of it.
    TestProgram t;
    Program& p = t.p;
};

TEST_F(FilesMenu, DrawsTheEntriesInTwoColumnsWithTheLastHighlighted) {
    leagueFiles({"JAN05.LGD", "JAN12.LGD", "JAN19.LGD"});
    showUntilKeysRunOut();
    // Five entries: box "01060676", rows 1 to 7, columns 6 to 75.
    EXPECT_EQ(screenRow(p, 1), "     ╔" + repeat("═", 68) + "╗");
    EXPECT_EQ(textAt(p, 2, 6, 1), "║");
    EXPECT_EQ(textAt(p, 2, 75, 1), "║");
    EXPECT_EQ(textAt(p, 2, 31, 18), "F I L E S  M E N U");
    EXPECT_EQ(foreAt(p, 2, 31), 15);
    EXPECT_EQ(backAt(p, 2, 31), 4);
    EXPECT_EQ(textAt(p, 3, 6, 1), "╠");
    // Entries fill the rows from left to right, the two fixed ones first, so league files begin at
    // entry 3 on row 5.
    EXPECT_EQ(textAt(p, 4, 20, 7), "STARTUP");
    EXPECT_EQ(textAt(p, 4, 45, 24), "CHANGE DRIVE / DIRECTORY");
    EXPECT_EQ(textAt(p, 5, 20, 9), "JAN05.LGD");
    EXPECT_EQ(textAt(p, 5, 45, 9), "JAN12.LGD");
    EXPECT_EQ(textAt(p, 6, 20, 9), "JAN19.LGD");
    EXPECT_EQ(textAt(p, 7, 6, 1), "╚");
    EXPECT_EQ(screenRow(p, 8), "");
    EXPECT_TRUE(plain(4, 20));
    EXPECT_TRUE(plain(5, 45));
    // Columns 20 and 28 are the first and last characters of JAN19.LGD, so the highlight must
    // cover the whole name.
    EXPECT_TRUE(highlighted(6, 20));
    EXPECT_TRUE(highlighted(6, 28));
    EXPECT_EQ(p.model.cursorRow, 6);
    EXPECT_EQ(p.model.cursorColumn, 20);
    // The cursor counts entries from 1: two fixed ones and three files make 5.
    EXPECT_EQ(p.menuCursor, 5);
    // The foot box and its text.
    EXPECT_EQ(textAt(p, 23, 5, 1), "╔");
    EXPECT_EQ(textAt(p, 24, 5, 1), "║");
    EXPECT_EQ(textAt(p, 24, 7, 68),
              "Use arrow keys to select file, Press Enter to accept or ESC To abort");
    EXPECT_EQ(foreAt(p, 24, 7), 15);
    EXPECT_EQ(backAt(p, 24, 7), 4);
    EXPECT_EQ(textAt(p, 25, 5, 1), "╚");
}

TEST_F(FilesMenu, AnEmptyDirectoryShowsTheTwoFixedEntries) {
    showUntilKeysRunOut();
    EXPECT_EQ(textAt(p, 1, 6, 1), "╔");
    EXPECT_EQ(textAt(p, 5, 6, 1), "╚");  // "01060476"
    EXPECT_EQ(textAt(p, 4, 20, 7), "STARTUP");
    // Without files the last entry is the change of directory, so that is where the highlight
    // starts.
    EXPECT_TRUE(highlighted(4, 45));
    EXPECT_EQ(p.menuCursor, 2);
}

TEST_F(FilesMenu, ThirtySixFilesFillTheScreen) {
    // Exactly the maximum: no message comes up, and the oldest file is still listed.
    leagueFiles(36);
    showUntilKeysRunOut();
    // 38 entries: box "01062276", the last entry on row 22, right column.
    EXPECT_EQ(textAt(p, 22, 6, 1), "║");
    EXPECT_EQ(textAt(p, 22, 45, 9), "W1036.LGD");
    EXPECT_TRUE(highlighted(22, 45));
    EXPECT_EQ(textAt(p, 5, 20, 9), "W1001.LGD");
}

// A season of 36 weeks and its START.LGD are 37 files: the message, then the
// newest 36, never a program that ends before its folder can be changed.
TEST_F(FilesMenu, MoreThanThirtySixFilesShowTheMessageThenTheNewestThirtySix) {
    // One file too many, a few too many and far too many must all end in the same way.
    for (int count : {37, 40, 90}) {
        TestProgram fresh;
        fresh.files.dirs[LEAGUES];
        for (int i = 1; i <= count; ++i)
            fresh.files.put("W" + std::to_string(1000 + i) + ".LGD", "");
        std::string message, first, last;
        fresh.terminal.onRead = [&] {
            // Row 12 is kept from the first read, when the message is up. The two names are
            // overwritten at each read, so they end with what the menu showed.
            if (message.empty()) message = screenRow(fresh.p, 12);
            first = textAt(fresh.p, 5, 20, 9);
            last = textAt(fresh.p, 22, 45, 9);
        };
        // The first key leaves the message and Escape leaves the menu. The check for an empty
        // queue below proves that neither screen asks for more.
        fresh.terminal.keys({"x", key::ESCAPE});
        SCOPED_TRACE(count);
        EXPECT_EQ(showFilesMenu(fresh.p), Place::endProgram);
        EXPECT_EQ(message, std::string(20, ' ') + "Too many files 36 *.LGD is the maximum");
        EXPECT_TRUE(fresh.terminal.pending.empty());
        // The menu was shown: the oldest left out, the newest last.
        EXPECT_EQ(fresh.p.menuCursor, 38);
        // With 37 files the list starts at W1002, with 90 at W1055; in both cases 36 names remain.
        EXPECT_EQ(first, "W" + std::to_string(1000 + count - 35) + ".LGD");
        EXPECT_EQ(last, "W" + std::to_string(1000 + count) + ".LGD");
    }
}

// A folder that may be entered but not listed: the folder error, never the
// command interpreter's message and the end of the program.
TEST_F(FilesMenu, AFolderThatCannotBeListedIsPathNotFound) {
    const struct {
        std::string answer;
        Place place;
    } cases[] = {{"x", Place::changeDirectory}, {key::ENTER, Place::changeDirectory},
                 {key::ESCAPE, Place::endProgram}};
    for (const auto& c : cases) {
        TestProgram fresh;
        fresh.files.dirs[LEAGUES];
        fresh.files.put("JAN05.LGD", "");
        // The hook is asked before each operation by name; 0 lets it go on, and another number is
        // the error it fails with.
        fresh.files.fail = [](const std::string& op, const std::string&) {
            return op == "list" ? err::PATH_NOT_FOUND : 0;
        };
        std::string message, menuRow4;
        fresh.terminal.onRead = [&] {
            // The message is caught at the first read, while row 4 is refreshed at each one and so
            // ends with the menu in the Escape case.
            if (message.empty()) message = textAt(fresh.p, 11, 33, 14);
            menuRow4 = screenRow(fresh.p, 4);
        };
        fresh.terminal.keys({c.answer});
        // Escape at the message shows the menu with no files; Escape there ends.
        if (c.place == Place::endProgram) fresh.terminal.keys({key::ESCAPE});
        SCOPED_TRACE(int(c.answer[0]));
        // Escape ends in a normal return from the menu. The other keys leave it by a jump, whose
        // target jumpOf gives back.
        if (c.place == Place::endProgram)
            EXPECT_EQ(showFilesMenu(fresh.p), c.place);
        else
            EXPECT_EQ(jumpOf([&] { showFilesMenu(fresh.p); }), c.place);
        EXPECT_EQ(message, "Path Not Found");
        EXPECT_EQ(fresh.terminal.bells, 1);
        EXPECT_TRUE(fresh.terminal.pending.empty());
        // The handler used for the listing must not stay in force once the error has been dealt
        // with.
        EXPECT_EQ(fresh.p.errorHandler, ErrorHandler::general);
        if (c.place == Place::endProgram) {
            // JAN05.LGD exists, but it could not be listed, so just the two fixed entries remain.
            EXPECT_EQ(fresh.p.menuCursor, 2);
            EXPECT_NE(menuRow4.find("CHANGE DRIVE / DIRECTORY"), std::string::npos);
        }
    }
}

TEST_F(FilesMenu, ListsLeagueFilesOldestFirstByTheirRealNames) {
    // Three of these eight are listed, in order of age and not of the alphabet. TEMP.LGD is left
    // out in either case, and so is TEMPLATE.LGD; the ending .lgd counts in small letters too, but
    // a bare LGD does not.
    leagueFiles({"FEB02.LGD", "TEMP.LGD", "temp.lgd", "TEMPLATE.LGD", "notes.txt", "jan05.lgd",
                 "LGD", "Spring league.LGD"});
    showUntilKeysRunOut();
    EXPECT_EQ(textAt(p, 5, 20, 9), "FEB02.LGD");
    EXPECT_EQ(textAt(p, 5, 45, 9), "jan05.lgd");
    EXPECT_EQ(textAt(p, 6, 20, 17), "Spring league.LGD");
    // The name fills columns 20 to 36; the rest of the left column must stay blank.
    EXPECT_EQ(textAt(p, 6, 37, 8), "        ");
    EXPECT_EQ(p.menuCursor, 5);
}

// The left column has room for 24 characters and a gap before column 45; the right one has 30, up
// to the wall at column 75.
TEST_F(FilesMenu, ALongNameIsShownCutToItsRoomAndOpenedWhole) {
    const std::string longName = "The Tuesday Night Mixed League Week 12.LGD";
    t.files.put(longName, goldenFile("handicap_league.LGD"));
    t.files.put("JAN05.LGD", goldenFile("scratch_league.LGD"));
    // Moves the highlight from JAN05.LGD onto the long name, so the cut is checked on a
    // highlighted entry as well.
    t.terminal.keys({key::LEFT});
    EXPECT_THROW(showFilesMenu(p), OutOfKeys);
    // The L of League would be the 25th character, so it is dropped.
    EXPECT_EQ(textAt(p, 5, 20, 25), "The Tuesday Night Mixed  ");
    EXPECT_EQ(textAt(p, 5, 45, 9), "JAN05.LGD");
    EXPECT_EQ(textAt(p, 5, 75, 1), "║");

    TestProgram again;
    again.files.put("X.LGD", "");
    again.files.put("A.LGD", "");
    again.files.put("B.LGD", "");
    // Put last, the long name becomes entry 6, on row 6 in the right column.
    again.files.put(longName, goldenFile("handicap_league.LGD"));
    EXPECT_THROW(showFilesMenu(again.p), OutOfKeys);
    EXPECT_EQ(textAt(again.p, 6, 45, 31), "The Tuesday Night Mixed League║");
    // A new call draws the menu again with the last entry highlighted, so Enter alone opens the
    // long name. The league's name proves that the whole file name was used, not the cut one.
    again.terminal.keys({key::ENTER});
    EXPECT_EQ(showFilesMenu(again.p), Place::refreshThenMainMenu);
    EXPECT_EQ(again.p.league.leagueName, "Tuesday Night Mixed");
}

TEST_F(FilesMenu, ALeagueFileRewrittenMovesToTheEnd) {
    leagueFiles({"JAN05.LGD", "JAN12.LGD"});
    // Writing a file again makes it the newest, although its name was there first.
    t.files.put("JAN05.LGD", "newer");
    showUntilKeysRunOut();
    EXPECT_EQ(textAt(p, 5, 20, 9), "JAN12.LGD");
    EXPECT_EQ(textAt(p, 5, 45, 9), "JAN05.LGD");
}

TEST_F(FilesMenu, ARightColumnNameFromADigitIsDrawnOnlyOnceHighlighted) {
    // 1988.LGD becomes entry 4, in the right column, where a name starting with a digit is at
    // first left blank.
    leagueFiles({"A.LGD", "1988.LGD", "B.LGD"});
    showUntilKeysRunOut();
    EXPECT_EQ(textAt(p, 5, 20, 5), "A.LGD");
    EXPECT_EQ(textAt(p, 5, 45, 8), "        ");
    // Each call starts again at the last entry, B.LGD, so one Left reaches 1988.LGD and the
    // highlight draws it.
    t.terminal.keys({key::LEFT});
    showUntilKeysRunOut();
    EXPECT_EQ(textAt(p, 5, 45, 8), "1988.LGD");
    EXPECT_TRUE(highlighted(5, 45));
    // Two Lefts pass over the name and go on to A.LGD. Once drawn, it stays, in plain colours.
    t.terminal.keys({key::LEFT, key::LEFT});
    showUntilKeysRunOut();
    EXPECT_EQ(textAt(p, 5, 45, 8), "1988.LGD");
    EXPECT_TRUE(plain(5, 45));
    EXPECT_TRUE(highlighted(5, 20));
}

// One key press in the menu: the highlight goes from one entry to another, both counted from 1.
struct MoveCase {
    int files;  // entries N = files + 2
    int from;
    std::string key;
    int to;
};

// All rows follow one rule for N entries. Left and Right step by 1 and Up and Down by 2; a result
// above N has N taken off, and one below 1 has N added. With N = 7, Down from 7 gives 9 - 7 = 2
// and Up from 1 gives -1 + 7 = 6. With N = 2, Up and Down come back to the same entry.
const MoveCase kMoves[] = {
    // N = 6: Up and Down keep the column.
    {4, 1, key::UP, 5},
    {4, 2, key::UP, 6},
    {4, 5, key::UP, 3},
    {4, 6, key::DOWN, 2},
    {4, 5, key::DOWN, 1},
    {4, 3, key::DOWN, 5},
    {4, 1, key::LEFT, 6},
    {4, 4, key::LEFT, 3},
    {4, 6, key::RIGHT, 1},
    {4, 3, key::RIGHT, 4},
    // N = 7: the wrap-around changes column.
    {5, 1, key::UP, 6},
    {5, 2, key::UP, 7},
    {5, 4, key::UP, 2},
    {5, 7, key::DOWN, 2},
    {5, 6, key::DOWN, 1},
    {5, 2, key::DOWN, 4},
    {5, 1, key::LEFT, 7},
    {5, 7, key::RIGHT, 1},
    {5, 6, key::RIGHT, 7},
    // Only the two fixed entries.
    {0, 2, key::UP, 2},
    {0, 2, key::DOWN, 2},
    {0, 1, key::UP, 1},
    {0, 1, key::DOWN, 1},
    {0, 1, key::LEFT, 2},
    {0, 2, key::RIGHT, 1},
    // One league file.
    {1, 3, key::DOWN, 2},
    {1, 3, key::UP, 1},
    {1, 1, key::UP, 2},
    {1, 2, key::UP, 3},
    {1, 2, key::DOWN, 1},
    {1, 1, key::DOWN, 3},
    {1, 3, key::RIGHT, 1},
    {1, 1, key::LEFT, 3},
    // Two league files.
    {2, 4, key::DOWN, 2},
    {2, 3, key::DOWN, 1},
    {2, 1, key::UP, 3},
    {2, 2, key::UP, 4},
    {2, 2, key::RIGHT, 3},
    // 35 league files: N = 37, the last alone on row 22.
    {35, 37, key::DOWN, 2},
    {35, 36, key::DOWN, 1},
    {35, 1, key::UP, 36},
    {35, 2, key::UP, 37},
    {35, 37, key::UP, 35},
    {35, 37, key::RIGHT, 1},
    {35, 1, key::LEFT, 37},
    {35, 36, key::RIGHT, 37},
    // 36 league files: N = 38.
    {36, 38, key::DOWN, 2},
    {36, 37, key::DOWN, 1},
    {36, 1, key::UP, 37},
    {36, 2, key::UP, 38},
    {36, 38, key::LEFT, 37},
};

int entryRow(int k) {
    // Two entries share a row: 1 and 2 are on row 4, 5 and 6 on row 6, and 38 on row 3 + 39 / 2 =
    // 22.
    return 3 + (k + 1) / 2;
}
int entryColumn(int k) {
    // Odd entries stand in the left column, even ones in the right.
    return k % 2 == 1 ? 20 : 45;
}

TEST(FilesMenuPicker, ArrowKeysMoveTheHighlightAsTheTableSays) {
    for (const MoveCase& c : kMoves) {
        TestProgram t;
        Program& p = t.p;
        // The names start with a letter, because a right-column name starting with a digit would
        // not be drawn at once.
        for (int i = 1; i <= c.files; ++i) t.files.put("F" + std::to_string(i) + "XYZ.LGD", "");
        int n = c.files + 2;
        // Left steps back from the last entry one by one.
        for (int k = n; k > c.from; --k) t.terminal.keys({key::LEFT});
        t.terminal.keys({c.key});
        EXPECT_THROW(showFilesMenu(p), OutOfKeys);
        std::string where = std::to_string(n) + " entries, from " + std::to_string(c.from);
        EXPECT_EQ(p.menuCursor, c.to) << where;
        EXPECT_EQ(foreAt(p, entryRow(c.to), entryColumn(c.to)), 1) << where;
        EXPECT_EQ(backAt(p, entryRow(c.to), entryColumn(c.to)), 7) << where;
        EXPECT_EQ(p.model.cursorRow, entryRow(c.to)) << where;
        EXPECT_EQ(p.model.cursorColumn, entryColumn(c.to)) << where;
        // When the key leads back to the same entry it stays highlighted, so the check for plain
        // colours would fail there.
        if (c.from != c.to) {
            EXPECT_EQ(foreAt(p, entryRow(c.from), entryColumn(c.from)), 15) << where;
            EXPECT_EQ(backAt(p, entryRow(c.from), entryColumn(c.from)), 1) << where;
        }
    }
}

TEST_F(FilesMenu, EscapeEndsTheProgramOnAClearedScreen) {
    leagueFiles({"JAN05.LGD"});
    t.terminal.keys({key::ESCAPE});
    EXPECT_EQ(showFilesMenu(p), Place::endProgram);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(screenRow(p, row), "") << row;
    // Leaving the program restores 7 on 0 both on the screen and as the current colours, unlike a
    // choice from the menu, which leaves 15 on 1.
    EXPECT_EQ(foreAt(p, 4, 20), 7);
    EXPECT_EQ(backAt(p, 4, 20), 0);
    EXPECT_EQ(p.currentFore, 7);
    EXPECT_EQ(p.currentBack, 0);
}

TEST_F(FilesMenu, OtherCharacterKeysSoundTheBell) {
    t.terminal.keys({"x", " ", "3"});
    showUntilKeysRunOut();
    // Each of the three keys rings once, a digit and a space included, and the highlight stays
    // where it was.
    EXPECT_EQ(t.terminal.bells, 3);
    EXPECT_EQ(p.menuCursor, 2);
}

// The keys to press, the entry they end on, and the place the menu returns.
struct ChoiceCase {
    std::vector<std::string> keys;
    int cursor;
    Place place;
};

TEST_F(FilesMenu, TheFixedEntriesLeadToSetupAndTheChangeOfDirectory) {
    // F1 and the Home key choose the highlighted entry just as Enter does. Home doesn't move to
    // the first entry: pressed alone, it takes entry 2.
    const ChoiceCase cases[] = {
        {{key::ENTER}, 2, Place::changeDirectory},
        {{key::LEFT, key::ENTER}, 1, Place::leagueSetup},
        {{key::LEFT, F1}, 1, Place::leagueSetup},
        {{HOME_KEY}, 2, Place::changeDirectory},
    };
    for (const ChoiceCase& c : cases) {
        TestProgram t;
        for (const std::string& k : c.keys) t.terminal.keys({k});
        EXPECT_EQ(showFilesMenu(t.p), c.place);
        EXPECT_EQ(t.p.menuCursor, c.cursor);
        // Twenty-five bare line ends are a blank screen, so the menu is wiped before the next
        // place draws.
        EXPECT_EQ(screenText(t.p), std::string(25, '\n'));
        EXPECT_EQ(t.p.currentFore, 15);
        EXPECT_EQ(t.p.currentBack, 1);
    }
}

TEST_F(FilesMenu, ChoosingALeagueFileLoadsItWithPleaseStandBy) {
    leagueFiles({"JAN05.LGD"});
    // Put last, it is the highlighted entry 4, so Enter alone loads it. It holds another league
    // than JAN05.LGD, and the name below shows which one was read.
    t.files.put("FEB09.LGD", goldenFile("handicap_league.LGD"));
    t.terminal.keys({key::ENTER});
    EXPECT_EQ(showFilesMenu(p), Place::refreshThenMainMenu);
    EXPECT_EQ(p.menuCursor, 4);
    EXPECT_EQ(p.league.leagueName, "Tuesday Night Mixed");
    // Box "10291350": rows 10 to 14, columns 29 to 49.
    EXPECT_EQ(textAt(p, 10, 29, 1), "╔");
    EXPECT_EQ(textAt(p, 14, 49, 1), "╝");
    EXPECT_EQ(textAt(p, 11, 32, 15), "Please Stand By");
    EXPECT_EQ(textAt(p, 12, 35, 10), "Data  from");
    EXPECT_EQ(textAt(p, 13, 36, 6), "FEB 09");
    EXPECT_EQ(foreAt(p, 13, 36), 15);
    EXPECT_EQ(backAt(p, 13, 36), 1);
}

TEST_F(FilesMenu, DataFromShowsTheMonthAndDayOfTheNameBeforeItsExtension) {
    struct Case {
        std::string name;
        std::string shown;  // row 13, columns 36 to 41
    };
    const Case cases[] = {
        {"JAN05.LGD", "JAN 05"},  {"jan05.lgd", "jan 05"},
        {"JAN5.LGD", "JAN 5 "},   {"FEB.LGD", "FEB   "},
        {"AB.LGD", "AB    "},     {"A.LGD", "A     "},
        {"JUNE15.LGD", "JUN E1"}, {"Spring league.LGD", "Spr in"},
    };
    for (const Case& c : cases) {
        TestProgram t;
        t.files.put(c.name, goldenFile("handicap_league.LGD"));
        t.terminal.keys({key::ENTER});
        EXPECT_EQ(showFilesMenu(t.p), Place::refreshThenMainMenu) << c.name;
        EXPECT_EQ(textAt(t.p, 13, 36, 6), c.shown) << c.name;
        // An error while reading is written on from the same place for every name.
        EXPECT_EQ(t.p.model.cursorRow, 13) << c.name;
        // The six columns from 36 are written in full even for a short name, so the cursor ends at
        // 36 + 6 = 42.
        EXPECT_EQ(t.p.model.cursorColumn, 42) << c.name;
        EXPECT_EQ(t.p.league.leagueName, "Tuesday Night Mixed") << c.name;
    }
}

TEST_F(FilesMenu, AFileThatIsNoLeagueFileLeavesTheLeague) {
    t.files.put("JUNK.LGD", "not a league\r\n");
    // A known league is loaded beforehand, so that any change made by the failed read would show.
    p.league = handicapLeague();
    // Enter opens the file, and the second key answers the error screen.
    t.terminal.keys({key::ENTER, "1"});
    EXPECT_EQ(showFilesMenu(p), Place::refreshThenMainMenu);
    EXPECT_NE(screenText(p).find("It is error number  13"), std::string::npos);
    // Both leagues are compared in their file form, which covers everything that would be saved.
    // The failed read must leave the loaded one as it was.
    EXPECT_EQ(formatLeagueFile(p.league), formatLeagueFile(handicapLeague()));
}

TEST_F(FilesMenu, ANameOfAnyLengthIsOpenedByItsRealName) {
    t.files.put("Tuesday night league.lgd", goldenFile("handicap_league.LGD"));
    t.terminal.keys({key::ENTER});
    EXPECT_EQ(showFilesMenu(p), Place::refreshThenMainMenu);
    EXPECT_EQ(p.league.leagueName, "Tuesday Night Mixed");
    // The first three characters and the next two, whatever the name means.
    EXPECT_EQ(textAt(p, 13, 36, 6), "Tue sd");
}

TEST_F(FilesMenu, AFailedListingShowsTheCommandInterpreterScreen) {
    struct Case {
        int error;
        const char* shown;
    };
    // Unlike a path that isn't found, these errors do not offer the menu again: after one key the
    // program ends.
    const Case cases[] = {
        {70, "You must have COMMAND.COM available to this program."},
        {7, "Not enough memory to run this program,"},
    };
    for (const Case& c : cases) {
        TestProgram t;
        t.files.fail = [&](const std::string& op, const std::string&) {
            // The hook fails just the listing; each other operation goes through.
            return op == "list" ? c.error : 0;
        };
        t.terminal.keys({"x"});
        EXPECT_EQ(jumpOf([&] { showFilesMenu(t.p); }), Place::endProgram);
        EXPECT_NE(screenText(t.p).find(c.shown), std::string::npos);
        // The general handler must be back in force even when the listing ends in a jump.
        EXPECT_EQ(t.p.errorHandler, ErrorHandler::general);
    }
}

TEST_F(FilesMenu, TheGeneralHandlerIsInForceWhileTheMenuWaits) {
    std::vector<ErrorHandler> seen;
    t.terminal.onRead = [&] { seen.push_back(p.errorHandler); };
    t.terminal.keys({key::LEFT});
    showUntilKeysRunOut();
    // There are two reads: one takes Left, and the next finds no key and throws. onRead runs
    // before the throw, so both are seen.
    EXPECT_EQ(seen, std::vector<ErrorHandler>(2, ErrorHandler::general));
}

// Has the same folders and helpers as the menu's tests, under a name of its own in the results.
class ChangeDirectory : public FilesMenu {};

TEST_F(ChangeDirectory, AsksForThePath) {
    EXPECT_THROW(changeDirectory(p), OutOfKeys);
    EXPECT_EQ(textAt(p, 10, 10, 11), "Enter Path ");
    EXPECT_EQ(textAt(p, 23, 30, 20), "Press <ESC> to abort");
    EXPECT_EQ(textAt(p, 24, 26, 28), "Enter Drive A: B: C: or Path");
    // The empty input field is 40 columns wide: the cursor block and 39 shaded cells.
    EXPECT_EQ(textAt(p, 10, 21, 40), "█" + repeat("░", 39));
}

// What is typed at the prompt, key by key or as whole text, and the folder that must be current
// afterwards.
struct PathCase {
    std::vector<std::string> keys;
    std::string cwd;
};

TEST_F(ChangeDirectory, MakesThePathCurrent) {
    // A relative path starts from the current folder. C: in either case and the tilde lead to the
    // home folder, and a tilde may begin a longer path. Escape drops what was typed and stays.
    const PathCase cases[] = {
        {{"old", key::ENTER}, LEAGUES + "/old"},
        {{"/srv/bowling", key::ENTER}, "/srv/bowling"},
        {{"C:", key::ENTER}, HOME},
        {{"c:", key::ENTER}, HOME},
        {{"~", key::ENTER}, HOME},
        {{"~/old", key::ENTER}, HOME + "/old"},
        {{"old", key::ESCAPE}, LEAGUES},
    };
    for (const PathCase& c : cases) {
        TestProgram t;
        // A path is accepted when its folder exists, so each target in the table has to be made
        // first.
        for (const std::string& dir :
             {HOME, LEAGUES, LEAGUES + "/old", HOME + "/old", std::string("/srv/bowling")})
            t.files.dirs[dir];
        for (const std::string& k : c.keys) {
            // Longer text is typed as characters. A single character, or a string that begins with
            // a zero byte, goes in as one key.
            if (k.size() > 1 && k[0] != '\0')
                t.terminal.type(k);
            else
                t.terminal.keys({k});
        }
        EXPECT_EQ(changeDirectory(t.p), Place::filesMenu) << c.keys[0];
        EXPECT_EQ(t.files.cwd, c.cwd) << c.keys[0];
    }
}

// A path that can't be entered, the key that answers the message, and where that key leads.
struct NotFoundCase {
    std::string typed;
    std::string answer;
    Place place;
};

TEST_F(ChangeDirectory, APathThatDoesNotExistIsPathNotFound) {
    // Escape gives up and goes to the files menu; another key, Enter included, asks for the path
    // again. Drive letters other than C: are not found, whether typed large or small.
    const NotFoundCase cases[] = {
        {"nowhere", key::ESCAPE, Place::filesMenu}, {"nowhere", "x", Place::changeDirectory},
        {"A:", key::ESCAPE, Place::filesMenu},      {"b:", key::ENTER, Place::changeDirectory},
        {"D:", key::ESCAPE, Place::filesMenu},      {"~nobody", key::ESCAPE, Place::filesMenu},
        {"", key::ESCAPE, Place::filesMenu},
    };
    for (const NotFoundCase& c : cases) {
        TestProgram t;
        t.files.dirs[LEAGUES];
        t.terminal.line(c.typed);
        t.terminal.keys({c.answer});
        EXPECT_EQ(jumpOf([&] { changeDirectory(t.p); }), c.place) << c.typed;
        EXPECT_EQ(textAt(t.p, 11, 33, 14), "Path Not Found") << c.typed;
        EXPECT_EQ(textAt(t.p, 24, 29, 22), "Press any key to retry") << c.typed;
        EXPECT_EQ(t.terminal.bells, 1) << c.typed;
        // A failed change must leave the current folder as it was.
        EXPECT_EQ(t.files.cwd, LEAGUES) << c.typed;
    }
}

// Another copy of the program works in the folder asked for: one line in a
// box, then the files menu of the folder the program stays in.
TEST_F(ChangeDirectory, AFolderInUseByAnotherCopyIsRefusedInOneLine) {
    // All three answers lead to the same place. Unlike a path that isn't found, there is no retry
    // here.
    for (const std::string& answer : {std::string("x"), key::ESCAPE, key::ENTER}) {
        TestProgram t;
        t.files.dirs[LEAGUES];
        // The folder does exist, so the refusal can come from nothing but the injected error.
        t.files.dirs[LEAGUES + "/shared"];
        t.files.fail = [](const std::string& op, const std::string&) {
            return op == "cd" ? err::FOLDER_IN_USE : 0;
        };
        t.terminal.line("shared");
        t.terminal.keys({answer});
        std::string shown;
        t.terminal.onRead = [&] { shown = screenText(t.p); };
        // The place comes back as a plain return value, with no jump to catch.
        EXPECT_EQ(changeDirectory(t.p), Place::filesMenu) << answer;
        EXPECT_EQ(textAt(t.p, 12, 18, 43), "Another copy of tenpin is using this folder");
        EXPECT_EQ(textAt(t.p, 13, 34, 13), "Press any key");
        // Opposite corners of the box: it reaches from row 11, column 16 to row 14, column 62.
        EXPECT_EQ(textAt(t.p, 11, 16, 1), "\u2554") << "in a box";
        EXPECT_EQ(textAt(t.p, 14, 62, 1), "\u255d");
        EXPECT_EQ(t.terminal.bells, 1);
        EXPECT_TRUE(t.terminal.pending.empty()) << "one key leaves it";
        // The refusal must come without a move: the program goes on in the folder it had.
        EXPECT_EQ(t.files.cwd, LEAGUES);
    }
}

}  // namespace
}  // namespace tenpin::test
