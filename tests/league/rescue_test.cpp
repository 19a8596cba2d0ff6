// SPDX-License-Identifier: MIT
#include "league/rescue.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "league/league_file.hpp"
#include "league/league_fixtures.hpp"
#include "platform/posix_file_system.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

namespace fs = std::filesystem;

// Reads in binary, so the result can be compared byte for byte with what formatLeagueFile gives. A
// file that does not open yields an empty string rather than an error, so a missing file shows up
// as a failed comparison.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A league folder and a home folder of their own, on the real file system.
class Rescue : public ::testing::Test {
   protected:
    void SetUp() override {
        before = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "tenpin-rescue-XXXXXX").string();
        // mkdtemp replaces the six X's in the string's own buffer, so pattern holds the real
        // folder name after this call and must not be const.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "leagues");
        fs::create_directories(root / "home");
        fs::current_path(root / "leagues");
        const char* home = std::getenv("HOME");
        savedHome = home ? home : "";
        // The environment belongs to the whole process. HOME is pointed into the temporary tree
        // because the case whose league folder is gone expects its file there, and it must not
        // land in the home of whoever runs the tests.
        setenv("HOME", (root / "home").c_str(), 1);
    }
    void TearDown() override {
        setenv("HOME", savedHome.c_str(), 1);
        // The working folder lies inside root, so the process steps out of it before the tree is
        // removed.
        fs::current_path(before);
        fs::remove_all(root);
    }
    fs::path before, root;
    std::string savedHome;
};

struct RescueCase {
    const char* name;
    // A first character of @ makes the name a symbolic link, | a FIFO and ! a file with no
    // permissions; the mark is cut off before the name is used. An unmarked name becomes an
    // ordinary readable file.
    std::vector<std::string> taken;  // names in the league folder already
    bool folderGone;
    std::string written;  // relative to the root
};
const RescueCase RESCUES[] = {
    {"a folder of its own", {"JAN05.LGD"}, false, "leagues/RESCUE.LGD"},
    {"a rescue file there", {"RESCUE.LGD"}, false, "leagues/RESCUE2.LGD"},
    {"two there", {"RESCUE.LGD", "RESCUE2.LGD"}, false, "leagues/RESCUE3.LGD"},
    {"the folder removed meanwhile", {}, true, "home/RESCUE.LGD"},
    // Never opened, never written through: a link that leads nowhere, a FIFO,
    // a file that cannot be read.
    {"a link to nowhere there", {"@RESCUE.LGD"}, false, "leagues/RESCUE2.LGD"},
    {"a FIFO there", {"|RESCUE.LGD"}, false, "leagues/RESCUE2.LGD"},
    {"an unreadable rescue file there", {"!RESCUE.LGD"}, false, "leagues/RESCUE2.LGD"},
};

TEST_F(Rescue, TheLeagueAsItStandsGoesToANewLeagueFile) {
    for (const RescueCase& c : RESCUES) {
        SCOPED_TRACE(c.name);
        // The cases share one temporary root, so both folders are built again for each. Removing
        // leagues also leaves the process in a deleted folder, which is why current_path is set
        // again afterwards.
        fs::remove_all(root / "home");
        fs::create_directories(root / "home");
        fs::remove_all(root / "leagues");
        fs::create_directories(root / "leagues");
        fs::current_path(root / "leagues");
        for (const std::string& taken : c.taken) {
            const std::string name = taken[0] == '@' || taken[0] == '|' || taken[0] == '!'
                                         ? taken.substr(1)
                                         : taken;
            if (taken[0] == '@') {
                // Nothing creates elsewhere, so the link dangles. An existence check that follows
                // links reports such a name as free, yet the rescue must pass on to RESCUE2.LGD.
                fs::create_symlink(root / "elsewhere" / name, name);
            } else if (taken[0] == '|') {
                // A plain open of a FIFO blocks until the other end is opened, so a rescue that
                // tried to open this name would hang the test instead of failing it.
                ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
            } else {
                std::ofstream(name) << "taken " << name;
                if (taken[0] == '!') {
                    ASSERT_EQ(::chmod(name.c_str(), 0), 0);
                }
            }
        }
        // Removed after current_path was set, so the program runs with a working folder that no
        // longer exists and the file is expected in HOME.
        if (c.folderGone) fs::remove_all(root / "leagues");

        FakeTerminal terminal;
        PosixFileSystem files;
        CapturePrinter printer;
        FakeClock clock;
        Program p(terminal, files, printer, clock);
        p.league = handicapLeague();
        p.league.teams[0].grandTotal = 2345;  // a sheet posted since the last save
        p.saveState = SaveState::changed;
        EXPECT_TRUE(hasUnsavedChanges(p));

        std::string written = writeRescueFile(p);
        fs::path expected = root / c.written;
        // Both sides are resolved first, because the temporary folder may itself be reached
        // through a link and the two spellings of one path would then differ.
        EXPECT_EQ(fs::weakly_canonical(written), fs::weakly_canonical(expected));
        std::string bytes = bytesOf(expected);
        EXPECT_EQ(bytes, formatLeagueFile(p.league));
        League readBack;
        ASSERT_EQ(parseLeagueFile(bytes, readBack), 0);
        EXPECT_EQ(readBack.teams[0].grandTotal, 2345);
        for (const std::string& name : c.taken) {
            if (!c.folderGone && name[0] != '@' && name[0] != '|' && name[0] != '!') {
                EXPECT_EQ(bytesOf(root / "leagues" / name), "taken " + name);
            }
        }
        EXPECT_FALSE(fs::exists(root / "elsewhere" / "RESCUE.LGD")) << "nothing through a link";
        if (fs::exists("RESCUE.LGD") && !fs::is_fifo("RESCUE.LGD") && !fs::is_symlink("RESCUE.LGD") &&
            c.written != "leagues/RESCUE.LGD") {
            // The ordinary and the unreadable file both get here. The read permission is given
            // back first, since bytesOf may otherwise see nothing of a file with mode 0.
            fs::permissions("RESCUE.LGD", fs::perms::owner_read);
            EXPECT_EQ(bytesOf("RESCUE.LGD"), "taken RESCUE.LGD") << "never written over";
        }
        EXPECT_EQ(p.saveState, SaveState::changed) << "a rescue file is no Save Data";
    }
}

TEST_F(Rescue, NoFolderThatTakesItIsSaid) {
    FakeTerminal terminal;
    MemoryFileSystem files;
    // Fails writes alone and lets other operations through, so no folder takes the file and the
    // returned path is empty.
    files.fail = [](const std::string& op, const std::string&) {
        return op == "write" ? err::DISK_FULL : 0;
    };
    CapturePrinter printer;
    FakeClock clock;
    Program p(terminal, files, printer, clock);
    p.saveState = SaveState::changed;
    EXPECT_EQ(writeRescueFile(p), "");
    EXPECT_EQ(terminal.presents, 0) << "nothing is shown";
}


// Every end of the program with unsaved changes writes the rescue file,
// but Quit's warning answered yes.
struct EndCase {
    const char* name;
    SaveState saveState;
    Place start;
    std::vector<std::string> keys;
    bool rescued;
};
const EndCase ENDS[] = {
    {"Quit, the warning answered yes", SaveState::changed, Place::mainMenu, {"7", key::ENTER, "y", key::ENTER},
     false},
    {"Quit, the warning answered no, then a hang-up", SaveState::changed, Place::mainMenu,
     {"7", key::ENTER, "n", key::ENTER}, true},
    {"Escape from the files menu", SaveState::changed, Place::filesMenu, {key::ESCAPE}, true},
    {"Escape from the files menu, nothing unsaved", SaveState::saved, Place::filesMenu,
     {key::ESCAPE}, false},
    {"a week given up at the date, then a hang-up", SaveState::saved, Place::mainMenu,
     {"1", key::ENTER, "J", "A", "N", " ", "1", "2", key::ENTER, key::ESCAPE}, true},
};

TEST(RescueAtTheEnd, EveryEndWithUnsavedChangesButQuitsYes) {
    for (const EndCase& c : ENDS) {
        SCOPED_TRACE(c.name);
        TestProgram t;
        t.p.league = handicapLeague();
        t.p.league.dateBowled = "JAN 05";
        t.p.saveState = c.saveState;
        t.p.recalcOnInput = 1;
        for (const std::string& k : c.keys) t.terminal.keys({k});
        try {
            // runProgram either returns, as after Quit, or throws when it wants a key that is not
            // there. The state left in t.p is examined the same way after both.
            runProgram(t.p, c.start);
        } catch (const OutOfKeys&) {
            // The keys ran out where the program waits: a hang-up comes there.
        }
        EXPECT_EQ(rescueDue(t.p), c.rescued);
        if (!c.rescued) continue;
        EXPECT_EQ(writeRescueFile(t.p), "/home/secretary/leagues/RESCUE.LGD");
        League rescued;
        ASSERT_EQ(parseLeagueFile(t.files.get("RESCUE.LGD"), rescued), 0);
        EXPECT_EQ(formatLeagueFile(rescued), formatLeagueFile(t.p.league));
    }
    // The week given up at the date is the league as it stood, its new date too.
    TestProgram t;
    // Plays the table's last case again with the end checked more closely: the throw proves the
    // program was still waiting, and weekGivenUp is a state apart from changed that must also call
    // for a rescue. The typed JAN 12 has to be in the file.
    t.p.league = handicapLeague();
    t.p.saveState = SaveState::saved;
    t.terminal.keys({"1", key::ENTER, "J", "A", "N", " ", "1", "2", key::ENTER, key::ESCAPE});
    EXPECT_THROW(runProgram(t.p, Place::mainMenu), OutOfKeys);
    EXPECT_EQ(t.p.saveState, SaveState::weekGivenUp);
    ASSERT_TRUE(rescueDue(t.p));
    writeRescueFile(t.p);
    League rescued;
    ASSERT_EQ(parseLeagueFile(t.files.get("RESCUE.LGD"), rescued), 0);
    EXPECT_EQ(rescued.dateBowled, "JAN 12");
}

// A name already there is never written over, whatever it is.
TEST(RescueAtTheEnd, ANameAlreadyThereIsPassedOver) {
    TestProgram t;
    t.p.league = handicapLeague();
    t.p.saveState = SaveState::changed;
    // With the first two names taken the numbering goes on to 3; the plain RESCUE.LGD counts as
    // the first.
    t.files.put("RESCUE.LGD", "an older rescue");
    t.files.put("RESCUE2.LGD", "");
    EXPECT_EQ(writeRescueFile(t.p), "/home/secretary/leagues/RESCUE3.LGD");
    EXPECT_EQ(t.files.get("RESCUE.LGD"), "an older rescue");
    EXPECT_EQ(t.files.get("RESCUE2.LGD"), "");
}

}  // namespace
}  // namespace tenpin::test
