// SPDX-License-Identifier: MIT
// Journeys that open and save league files over others: each replaced file is in the backup
// folder beside it, byte for byte, and opens again as the league it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "league/league_file.hpp"
#include "platform/posix_file_system.hpp"
#include "setup/setup_completion.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace tenpin {
namespace {

namespace fs = std::filesystem;
using test::CapturePrinter;
using test::FakeClock;
using test::FakeTerminal;
using test::OutOfKeys;

// Reads in binary so that no byte is translated. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Opens the newest week (JAN19.LGD), sets the colours to `fore` on 1 and
// saves as `name` (three letters and two digits).
std::vector<std::string> colourAndSave(const std::string& fore, const std::string& name) {
    std::vector<std::string> keys = {"8", key::ENTER};
    // The terminal takes one key per string, so "14" becomes "1" and "4".
    for (char c : fore) keys.push_back(std::string(1, c));
    keys.insert(keys.end(), {key::ENTER, "1", key::ENTER, key::ENTER, "3", key::ENTER});
    // The letters and the digits go in as two answers: JAN19 is J, A, N, Enter, 1, 9, Enter.
    for (size_t i = 0; i < 3; ++i) keys.push_back(name.substr(i, 1));
    keys.push_back(key::ENTER);
    for (size_t i = 3; i < 5; ++i) keys.push_back(name.substr(i, 1));
    keys.push_back(key::ENTER);
    return keys;
}

// One way of replacing a league file. A journey either plays its saves through the files menu or,
// with setupOverStart, completes a setup; the test then compares the backups with the bytes it
// read before each replacement.
struct Journey {
    const char* name;
    std::vector<std::vector<std::string>> saves;  // each from the files menu, JAN19 opened
    bool setupOverStart;
    std::string replaced;                 // the league file replaced
    std::vector<std::string> versionsOf;  // the files whose old bytes are backed up, in order
};

// The double save uses colours 14 and then 13, so that the second save has something new to write
// over the first.
const Journey JOURNEYS[] = {
    {"Save Data over the week opened",
     {colourAndSave("14", "JAN19")},
     false,
     "JAN19.LGD",
     {"JAN19.LGD"}},
    {"Save Data over another week",
     {colourAndSave("14", "JAN12")},
     false,
     "JAN12.LGD",
     {"JAN12.LGD"}},
    {"Save Data twice over one week",
     {colourAndSave("14", "JAN19"), colourAndSave("13", "JAN19")},
     false,
     "JAN19.LGD",
     {"JAN19.LGD", "after the first save"}},
    {"Setup over START.LGD", {}, true, "START.LGD", {"START.LGD"}},
};

// Gives the test a temporary folder of four league files and makes it the current folder, so that
// the real file system can be used without touching other files.
class Backups : public ::testing::Test {
   protected:
    void SetUp() override {
        home = fs::current_path();
        // A writable array, because mkdtemp puts the folder's final name into it.
        char pattern[] = "/tmp/tenpin-backups-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        // A scratch league, opened without a question.
        fs::path league = fs::path(TENPIN_SOURCE_DIR) / "tests/golden/scratch_league.LGD";
        int order = 0;
        for (const char* name : {"START.LGD", "JAN05.LGD", "JAN12.LGD", "JAN19.LGD"}) {
            fs::copy_file(league, folder / name);
            // Spaces the files an hour apart in list order: START.LGD is 100 hours old and
            // JAN19.LGD, the newest, 97.
            fs::last_write_time(folder / name, fs::file_time_type::clock::now() -
                                                   std::chrono::hours(100 - order++));
        }
        fs::current_path(folder);
    }
    void TearDown() override {
        // Leaves the folder before deleting it, and gives later tests their old current folder
        // back.
        fs::current_path(home);
        fs::remove_all(folder);
    }
    fs::path home, folder;
};

TEST_F(Backups, EveryReplacedLeagueFileIsInTheBackupFolderByteForByte) {
    for (const Journey& j : JOURNEYS) {
        SCOPED_TRACE(j.name);
        // Backups of the journey before would otherwise be counted with this one's.
        fs::remove_all(folder / PosixFileSystem::BACKUP_FOLDER);
        std::map<std::string, std::string> before;
        for (const char* name : {"START.LGD", "JAN05.LGD", "JAN12.LGD", "JAN19.LGD"})
            before[name] = bytesOf(folder / name);

        std::vector<std::string> versions;
        PosixFileSystem files;
        FakeTerminal terminal;
        CapturePrinter printer;
        FakeClock clock;
        for (const auto& keys : j.saves) {
            // Has to be read before the program runs, since the save replaces these bytes. On a
            // second save it picks up what the first one wrote.
            versions.push_back(bytesOf(folder / j.replaced));
            // A new Program for each save, so nothing but the files on disk carries over from the
            // first to the second.
            Program p(terminal, files, printer, clock);
            terminal.keys({key::ENTER});  // JAN19.LGD, highlighted
            for (const std::string& k : keys) terminal.keys({k});
            try {
                // The run has no keys for leaving the program; it ends when the keys are used up,
                // which is why the exception is expected here.
                runProgram(p, Place::filesMenu);
            } catch (const OutOfKeys&) {
            }
            // Listing a missing folder below would throw, so the test stops here and shows the
            // screen on which the journey got stuck.
            ASSERT_TRUE(fs::exists(folder / PosixFileSystem::BACKUP_FOLDER)) << test::screenText(p);
        }
        if (j.setupOverStart) {
            versions.push_back(bytesOf(folder / "START.LGD"));
            Program p(terminal, files, printer, clock);
            ASSERT_EQ(parseLeagueFile(before["START.LGD"], p.league), 0);
            // The new name makes the league differ from the one on disk, so that the check after
            // the setup can tell that START.LGD was really rewritten.
            p.league.leagueName = "THE SECOND SEASON";
            p.saveState = SaveState::changed;
            terminal.keys({"n", "x"});
            EXPECT_EQ(completeSetup(p), Place::filesMenu);
            ASSERT_NE(bytesOf(folder / "START.LGD"), versions.back());
        }

        // The backups, oldest first by their names' times.
        std::vector<std::pair<std::string, std::string>> backups;
        for (const auto& entry : fs::directory_iterator(folder / PosixFileSystem::BACKUP_FOLDER))
            backups.push_back({entry.path().filename().string(), bytesOf(entry.path())});
        // A directory is listed in no set order. The names share the league file's name as their
        // beginning, so sorting them goes by what follows it.
        std::sort(backups.begin(), backups.end());
        // Stops on a wrong count, as the loop below uses one index for both lists.
        ASSERT_EQ(backups.size(), versions.size());
        for (size_t i = 0; i < backups.size(); ++i) {
            // A search allowed to match only at position 0, so it tests how the name begins. The
            // four files start as copies of one league, so the bytes alone would not show which
            // file a backup came from.
            EXPECT_EQ(backups[i].first.rfind(j.replaced + ".", 0), 0u) << backups[i].first;
            // Compared inside EXPECT_TRUE so that a failure prints the version's number and not
            // two whole binary files.
            EXPECT_TRUE(backups[i].second == versions[i]) << "version " << i << " byte for byte";
            League opened;
            EXPECT_EQ(parseLeagueFile(backups[i].second, opened), 0) << "it opens again";
        }
        // The oldest version must be the file as it was before the journey.
        EXPECT_TRUE(versions.front() == before[j.replaced]);
        // Nothing else was touched, and the files menu lists no backup.
        for (const auto& [name, bytes] : before) {
            if (name != j.replaced) {
                EXPECT_TRUE(bytesOf(folder / name) == bytes) << name;
            }
        }
        std::vector<DirEntry> listed;
        ASSERT_EQ(files.listDirectory(listed), 0);
        // Just the four league files: the backups in their subfolder do not count.
        EXPECT_EQ(listed.size(), 4u);

        // Puts the old bytes back so that the next journey starts from the same four leagues. Each
        // stream is a temporary, so the file is flushed and closed at the end of the statement.
        for (const auto& [name, bytes] : before)
            std::ofstream(folder / name, std::ios::binary) << bytes;
    }
}

}  // namespace
}  // namespace tenpin
