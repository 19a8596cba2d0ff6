// SPDX-License-Identifier: MIT
#include "league/save_quit.hpp"

#include <gtest/gtest.h>

#include "league/league_file.hpp"
#include "league/league_fixtures.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

// Holds a program with the handicap league loaded and not yet saved. A test queues keys in
// t.terminal, calls saveWeek or quitProgram on p, then looks at the screen, at t.files and at the
// saveState left behind. Where a loop declares its own t, that one hides the fixture's and starts
// without files from earlier cases.
class SaveQuit : public ::testing::Test {
   protected:
    SaveQuit() {
        p.league = handicapLeague();
        p.saveState = SaveState::changed;
    }

    int filesWritten() const {
        auto dir = t.files.dirs.find(t.files.cwd);
        return dir == t.files.dirs.end() ? 0 : int(dir->second.size());
    }

    TestProgram t;
    Program& p = t.p;
};

TEST_F(SaveQuit, SaveDataAsksForTheMonthThenTheDay) {
    // With no keys queued the first question throws as soon as it reads, which leaves the screen
    // just as the user would see it while being asked.
    EXPECT_THROW(saveWeek(p), OutOfKeys);
    // 22 and 31 characters: centred from columns 29 and 24.
    EXPECT_EQ(textAt(p, 23, 29, 22), "[ Press ESC to abort ]");
    EXPECT_EQ(textAt(p, 12, 24, 31), "Enter a three character Month  ");
    EXPECT_EQ(foreAt(p, 12, 24), 15);
    EXPECT_EQ(backAt(p, 12, 24), 4);
    // The prompt takes columns 24 to 54, so the field starts at 55: the cursor block and two empty
    // places for a three character month. The day's field further down is one block and one place.
    EXPECT_EQ(textAt(p, 12, 55, 3), "█░░");
    EXPECT_EQ(foreAt(p, 12, 56), 14);
    EXPECT_EQ(backAt(p, 12, 56), 1);

    TestProgram again;
    again.terminal.line("JAN");
    EXPECT_THROW(saveWeek(again.p), OutOfKeys);
    EXPECT_EQ(textAt(again.p, 13, 34, 14), "Date Bowled █░");
    EXPECT_EQ(foreAt(again.p, 13, 34), 15);
    EXPECT_EQ(backAt(again.p, 13, 34), 4);
}

struct NameCase {
    std::string month, day, file;
};

TEST_F(SaveQuit, TheFileNameIsMadeFromTheMonthAndTheDay) {
    // A one character day gets a leading 0, so 5 gives 05. Two characters are taken as they are,
    // letters keep their case, and signs such as # and { pass.
    const NameCase cases[] = {
        {"JAN", "5", "JAN05.LGD"},  {"Jan", "5", "Jan05.LGD"},  {"FEB", "", "FEB00.LGD"},
        {"MAR", "15", "MAR15.LGD"}, {"A-Z", "_~", "A-Z_~.LGD"}, {"#1!", "{}", "#1!{}.LGD"},
    };
    for (const NameCase& c : cases) {
        TestProgram t;
        t.p.league = handicapLeague();
        t.p.saveState = SaveState::changed;
        t.terminal.line(c.month);
        t.terminal.line(c.day);
        EXPECT_EQ(saveWeek(t.p), Place::mainMenu) << c.file;
        EXPECT_EQ(t.files.get(c.file), goldenFile("handicap_league.LGD")) << c.file;
        EXPECT_EQ(t.p.leagueFileInUse, c.file);
        EXPECT_EQ(t.p.saveState, SaveState::saved) << c.file;
        EXPECT_EQ(t.p.recalcOnInput, 2) << c.file;
        EXPECT_EQ(textAt(t.p, 13, 36, 8), "Stand by") << c.file;
    }
}

TEST_F(SaveQuit, SavingAgainReplacesTheFileWithoutAQuestion) {
    t.files.put("JAN05.LGD", "last time");
    t.terminal.line("JAN");
    t.terminal.line("5");
    // Had saveWeek asked about the existing file, it would have wanted a third answer and thrown
    // OutOfKeys. The empty pending list shows that both queued answers were used.
    EXPECT_EQ(saveWeek(p), Place::mainMenu);
    EXPECT_EQ(t.files.get("JAN05.LGD"), goldenFile("handicap_league.LGD"));
    EXPECT_TRUE(t.terminal.pending.empty());
}

TEST_F(SaveQuit, StaAndRtOverwriteTheStartupFile) {
    t.files.put("START.LGD", "the first week");
    t.terminal.line("STA");
    t.terminal.line("RT");
    // The name that comes out as START.LGD is a special case: a completion message waits for one
    // key, and the result is the files menu instead of the main menu.
    t.terminal.keys({"x"});
    EXPECT_EQ(saveWeek(p), Place::filesMenu);
    EXPECT_EQ(t.files.get("START.LGD"), goldenFile("handicap_league.LGD"));
}

TEST_F(SaveQuit, AbandonedSaveSoundsTheBellAndWritesNothing) {
    // A month shorter than three characters abandons the save when Enter is pressed, and Escape
    // abandons it at either question, even after a day has been typed. Each way rings once and
    // returns the main menu as an ordinary result.
    const std::vector<std::string> cases[] = {
        {"J", "A", key::ENTER},
        {key::ENTER},
        {key::ESCAPE},
        {"J", "A", "N", key::ESCAPE},
        {"J", "A", "N", key::ENTER, "5", key::ESCAPE},
        {"J", "A", "N", key::ENTER, key::ESCAPE},
    };
    for (const auto& keys : cases) {
        TestProgram t;
        t.p.saveState = SaveState::changed;
        for (const std::string& k : keys) t.terminal.keys({k});
        EXPECT_EQ(saveWeek(t.p), Place::mainMenu) << keys.size();
        EXPECT_EQ(t.terminal.bells, 1) << keys.size();
        EXPECT_TRUE(t.files.dirs[t.files.cwd].empty()) << keys.size();
        EXPECT_EQ(t.p.saveState, SaveState::changed) << keys.size();
    }
}

TEST_F(SaveQuit, ANameWithOtherCharactersIsABadFilename) {
    // The fields accept these characters; the refusal comes after both answers, which is why a
    // month, a day and a key for the box are queued. The rule is wider than the box's wording: the
    // table of good names above has -, _, ~, #, !, { and } in it.
    const NameCase cases[] = {
        {"J/N", "5", ""},    {"JAN", "/", ""},  {"../", "5", ""}, {"J.N", "5", ""},
        {"J N", "5", ""},    {"JAN", " 5", ""}, {"J*N", "5", ""}, {"J\\N", "5", ""},
        {"J\x82N", "5", ""}, {"J:N", "5", ""},
    };
    for (const NameCase& c : cases) {
        TestProgram t;
        t.p.saveState = SaveState::changed;
        t.terminal.line(c.month);
        t.terminal.line(c.day);
        t.terminal.keys({"x"});
        // A refused name does not return a Place. saveWeek leaves by a jump, and jumpOf hands back
        // where to; here it is Save Data itself, so the month is asked again.
        EXPECT_EQ(jumpOf([&] { saveWeek(t.p); }), Place::saveWeek) << c.month << c.day;
        EXPECT_EQ(textAt(t.p, 13, 34, 12), "Bad filename") << c.month << c.day;
        EXPECT_EQ(textAt(t.p, 14, 31, 18), "Alpha numeric only") << c.month << c.day;
        // The box stands over the writer's cleared "Stand by" screen, not over the questions.
        EXPECT_EQ(textAt(t.p, 12, 1, 24), std::string(24, ' ')) << c.month << c.day;
        EXPECT_EQ(textAt(t.p, 12, 55, 26), std::string(26, ' ')) << c.month << c.day;
        for (int row : {11, 16, 23}) EXPECT_EQ(screenRow(t.p, row), "") << row;
        EXPECT_TRUE(t.files.dirs[t.files.cwd].empty()) << c.month << c.day;
        // One folder in the map means that a name with a separator, such as ../ or J/N, did not
        // make another one.
        EXPECT_EQ(t.files.dirs.size(), 1u) << c.month << c.day;
        EXPECT_EQ(t.p.saveState, SaveState::changed) << c.month << c.day;
    }
}

TEST_F(SaveQuit, ADiskFullSaveKeepsTheOldFileAndGoesToTheMainMenu) {
    t.files.put("JAN05.LGD", "last week's league");
    // Other operations still succeed, so the save gets as far as its write. The old JAN05.LGD must
    // survive that, which means it cannot be removed or emptied before the new contents are
    // written.
    t.files.fail = [](const std::string& op, const std::string&) { return op == "write" ? 61 : 0; };
    t.terminal.line("JAN");
    t.terminal.line("05");
    t.terminal.keys({"x"});
    EXPECT_EQ(jumpOf([&] { saveWeek(p); }), Place::mainMenu);
    EXPECT_EQ(t.files.get("JAN05.LGD"), "last week's league");
    EXPECT_EQ(textAt(p, 13, 34, 12), "Disk is full");
    EXPECT_EQ(textAt(p, 14, 29, 22), "Replace disk and retry");
    EXPECT_EQ(p.saveState, SaveState::changed);
    EXPECT_EQ(p.recalcOnInput, 1);
}

// A save that cannot write its folder or keep its backup names the cause in
// the disk messages' box and goes back to the main menu, the week unsaved.
TEST_F(SaveQuit, ASaveThatCannotKeepItsBackupOrWriteItsFolderSaysWhy) {
    const struct {
        int number;
        const char* cause;
    } cases[] = {
        {err::BACKUP_FOLDER_NOT_FOLDER, "No .tenpin-backup folder"},
        {err::BACKUP_FOLDER_READ_ONLY, ".tenpin-backup read only"},
        {err::FOLDER_READ_ONLY, "Folder is read only"},
    };
    // All three cases run on the fixture's one program, so each failed save must also leave it
    // able to ask and fail again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        t.files.put("JAN05.LGD", "last week's league");
        const int number = c.number;
        t.files.fail = [number](const std::string& op, const std::string&) {
            return op == "write" ? number : 0;
        };
        t.terminal.line("JAN");
        t.terminal.line("05");
        t.terminal.keys({"x"});
        EXPECT_EQ(jumpOf([&] { saveWeek(p); }), Place::mainMenu);
        EXPECT_EQ(t.files.get("JAN05.LGD"), "last week's league");
        EXPECT_NE(screenRow(p, 13).find(c.cause), std::string::npos) << screenRow(p, 13);
        EXPECT_NE(screenRow(p, 14).find("Data has not been saved"), std::string::npos);
        // The bytes are the UTF-8 form of ╔, the box's upper left corner. textAt counts columns,
        // so a width of 1 returns all three.
        EXPECT_EQ(textAt(p, 12, 25, 1), "\xe2\x95\x94") << "in the disk messages' box";
        EXPECT_EQ(p.saveState, SaveState::changed);
        EXPECT_TRUE(t.terminal.pending.empty());
    }
}

TEST_F(SaveQuit, QuitEndsAtOnceWhenNothingIsUnsaved) {
    p.saveState = SaveState::saved;
    EXPECT_EQ(quitProgram(p), Place::endProgram);
    // Each of the 25 screen rows ends in a newline, so this is an empty screen. No key is queued
    // either, so a question would have thrown.
    EXPECT_EQ(screenText(p), std::string(25, '\n'));
    EXPECT_EQ(t.terminal.presents, 0);
}

TEST_F(SaveQuit, TheUnsavedDataWarningStandsOnRow24) {
    EXPECT_THROW(quitProgram(p), OutOfKeys);
    EXPECT_EQ(screenRow(p, 23), "");
    EXPECT_EQ(textAt(p, 24, 1, 76),
              " Warning!!! Data has not been save and will be lost, Continue anyway (y/N)  ");
    EXPECT_EQ(foreAt(p, 24, 1), 15);
    EXPECT_EQ(backAt(p, 24, 1), 4);
    // The text fills columns 1 to 76, so the cursor block stands at 77, and the model's cursor
    // position must agree with it.
    EXPECT_EQ(textAt(p, 24, 77, 1), "█");
    EXPECT_EQ(foreAt(p, 24, 77), 14);
    EXPECT_TRUE(blinkAt(p, 24, 77));
    EXPECT_EQ(p.model.cursorRow, 24);
    EXPECT_EQ(p.model.cursorColumn, 77);
}

struct QuitCase {
    SaveState saveState;
    std::vector<std::string> keys;
    Place place;
};

TEST_F(SaveQuit, QuitEndsOnYesAndGoesBackOnAnythingElse) {
    // The typed letter decides, not the key that ends the field: y then Escape still quits, though
    // Escape abandons Save Data. Escape, Enter or an arrow with nothing typed counts as no.
    const QuitCase cases[] = {
        {SaveState::changed, {"y", key::ENTER}, Place::endProgram},
        {SaveState::weekGivenUp, {"Y", key::ENTER}, Place::endProgram},
        {SaveState::changed, {"y", key::ESCAPE}, Place::endProgram},
        {SaveState::changed, {"n", key::ENTER}, Place::mainMenu},
        {SaveState::weekGivenUp, {key::ENTER}, Place::mainMenu},
        {SaveState::changed, {key::ESCAPE}, Place::mainMenu},
        {SaveState::changed, {"j", key::ENTER}, Place::mainMenu},
        {SaveState::changed, {key::UP}, Place::mainMenu},
    };
    for (const QuitCase& c : cases) {
        TestProgram t;
        t.p.saveState = c.saveState;
        for (const std::string& k : c.keys) t.terminal.keys({k});
        EXPECT_EQ(quitProgram(t.p), c.place) << c.keys[0];
        bool cleared = screenText(t.p) == std::string(25, '\n');
        EXPECT_EQ(cleared, c.place == Place::endProgram) << c.keys[0];
        // Answering yes does not mark the league as saved; the state is left as it was on either
        // way out.
        EXPECT_EQ(t.p.saveState, c.saveState);
    }
}

TEST_F(SaveQuit, TheWarningLeavesTheAnswerForTheCaller) {
    t.terminal.keys({"y", key::ENTER});
    EXPECT_TRUE(askDiscardChanges(p));
    // The answer stays in p.fieldText after the call, and the second question replaces it instead
    // of adding to it.
    EXPECT_EQ(p.fieldText, "y");
    t.terminal.keys({"n", key::ENTER});
    EXPECT_FALSE(askDiscardChanges(p));
    EXPECT_EQ(p.fieldText, "n");
}

// Second passes through Save Data and Quit, from the main menu on, as the
// user meets them.
class SaveQuitAgain : public SaveQuit {
   protected:
    // Runs the program from the main menu; true when it ended before the keys ran out.
    bool run() {
        try {
            runProgram(p, Place::mainMenu);
        } catch (const OutOfKeys&) {
            return false;
        }
        return true;
    }
    // Counts the keys read while Quit's warning stands on the screen.
    void countWarnings() {
        t.terminal.onRead = [this] {
            if (textAt(p, 24, 1, 11) == " Warning!!!") ++warnings;
        };
    }
    // Counts keys read and not warnings shown: one warning answered with n and Enter adds 2.
    int warnings = 0;
};

TEST_F(SaveQuitAgain, ARefusedNameAsksTheMonthAgainAndTheNextNameIsSaved) {
    t.terminal.keys({"3", key::ENTER});
    t.terminal.line("J/N");
    t.terminal.line("5");
    t.terminal.keys({"x"});
    t.terminal.line("JAN");
    t.terminal.line("5");
    t.terminal.keys({"7", key::ENTER});
    EXPECT_TRUE(run());
    EXPECT_EQ(t.files.get("JAN05.LGD"), goldenFile("handicap_league.LGD"));
    EXPECT_EQ(filesWritten(), 1);
    EXPECT_EQ(p.saveState, SaveState::saved);
    EXPECT_EQ(screenText(p), std::string(25, '\n'));
}

TEST_F(SaveQuitAgain, AFailedSaveKeepsQuitsQuestionUntilASaveSucceeds) {
    int writes = 0;
    t.files.fail = [&](const std::string& op, const std::string&) {
        // The && keeps other operations out of the count, so it is the first write that fails, and
        // later ones go through.
        return op == "write" && ++writes == 1 ? 61 : 0;
    };
    countWarnings();
    const std::vector<std::string> save = {"3", key::ENTER, "J", "A",
                                           "N", key::ENTER, "5", key::ENTER};
    for (const std::string& k : save) t.terminal.keys({k});
    t.terminal.keys({"x", "7", key::ENTER, "n", key::ENTER});
    EXPECT_FALSE(run());
    EXPECT_FALSE(t.files.has("JAN05.LGD"));
    EXPECT_EQ(warnings, 2);  // the "n" and the Enter
    EXPECT_EQ(p.saveState, SaveState::changed);
    EXPECT_NE(screenText(p).find("M A I M  M E N U"), std::string::npos);

    // The program is started a second time on the same state. The save works now, Quit asks
    // nothing and the count stays at 2.
    for (const std::string& k : save) t.terminal.keys({k});
    t.terminal.keys({"7", key::ENTER});
    EXPECT_TRUE(run());
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(t.files.get("JAN05.LGD"), goldenFile("handicap_league.LGD"));
}

TEST_F(SaveQuitAgain, SavingAsStartTwiceShowsTheCompletionEachTime) {
    p.league = scratchLeague();
    int completions = 0;
    // The message is up for one key in each pass, the x, so two passes make two counts.
    t.terminal.onRead = [&] {
        if (textAt(p, 13, 33, 16) == "Startup complete") ++completions;
    };
    for (int pass = 1; pass <= 2; ++pass) {
        t.terminal.keys({"3", key::ENTER});
        t.terminal.line("STA");
        t.terminal.line("RT");
        // The completion's key, then the files menu: Enter opens START.LGD,
        // highlighted last, and after the second pass Escape ends the program.
        t.terminal.keys({"x", pass == 1 ? key::ENTER : key::ESCAPE});
    }
    EXPECT_TRUE(run());
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(t.terminal.bells, 0);
    EXPECT_EQ(t.files.get("START.LGD"), goldenFile("scratch_league.LGD"));
    EXPECT_EQ(filesWritten(), 1);
    EXPECT_EQ(p.saveState, SaveState::saved);
}

}  // namespace
}  // namespace tenpin::test
