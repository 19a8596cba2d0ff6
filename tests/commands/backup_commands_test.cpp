// SPDX-License-Identifier: MIT
// tenpin backups and tenpin restore over a real folder of league files.
#include "commands/backup_commands.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "output/output_fixtures.hpp"
#include "platform/posix_file_system.hpp"

namespace tenpin {
namespace {

namespace fs = std::filesystem;
using test::fileBytes;

// Tests the backups and restore commands in-process on real files. Each test gets a fresh
// temporary folder with a backup folder inside, fills it with copies of the demo's weeks under
// stamped names, and calls a command through run, which captures both output streams. The checks
// then compare the exit status, the text and the bytes on disk. The modification times set by the
// backup helper stand for the order in which backups were made, which may differ from the stamps
// in their names.
class BackupCommands : public ::testing::Test {
   protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tenpin-restore-XXXXXX").string();
        // mkdtemp writes the folder's real name over the X's in this buffer, so dir can be taken
        // from pattern only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        backups = dir / PosixFileSystem::BACKUP_FOLDER;
        fs::create_directory(backups);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The path starts at the source folder fixed at build time, so the tests find the demo from
    // any working directory.
    static std::string demo(const char* week) {
        return fileBytes(std::string(TENPIN_SOURCE_DIR) + "/examples/demo/" + week + ".LGD");
    }
    // A backup named NAME holding the demo's WEEK, made `order`-th.
    void backup(const std::string& name, const char* week, int order) {
        std::ofstream(backups / name, std::ios::binary) << demo(week);
        // A higher order is a later time: order 1 is 99 hours ago and order 3 is 97 hours ago.
        // Keep orders below 100 so that the times stay in the past, before any backup a command
        // makes during the test.
        fs::last_write_time(backups / name,
                            fs::file_time_type::clock::now() - std::chrono::hours(100 - order));
    }
    int run(int (*command)(const std::vector<std::string>&, CommandIo&),
            std::vector<std::string> args) {
        // Cleared before each command, so a check sees the text of the last run alone.
        out.str("");
        err.str("");
        return command(args, io);
    }
    fs::path dir, backups;
    std::ostringstream out, err;
    // Declared after out and err because it is built from them and the commands write to them
    // through it.
    CommandIo io{out, err, false, true};
};

// Newest first in the order they were made, whatever their time stamps say.
TEST_F(BackupCommands, BackupsListsTheNewestMadeFirst) {
    std::ofstream(dir / "JAN19.LGD", std::ios::binary) << demo("JAN19");
    backup("JAN19.LGD.20270120-190000", "JAN12", 1);
    backup("START.LGD.20270101-120000", "START", 2);
    backup("JAN19.LGD.20261231-235959", "JAN05", 3);  // made after, with the clock set back
    // Has the newest modification time of the four, yet the expected table leaves it out: its name
    // is not a league file's name with a stamp.
    backup("notes.txt", "JAN05", 4);
    ASSERT_EQ(run(backupsCommand, {dir.string()}), 0) << err.str();
    // The sizes are read from the demo files, so the table still matches when a demo week changes
    // length.
    const std::string bytes12 = std::to_string(demo("JAN12").size());
    const std::string bytes05 = std::to_string(demo("JAN05").size());
    const std::string bytesStart = std::to_string(demo("START").size());
    // REPLACED comes from the stamp in the name and WEEK from the league inside: the backup
    // stamped 2027-01-20 holds JAN12 and so shows JAN 12 2027. START has no week to show and gets
    // a dash.
    EXPECT_EQ(out.str(),
              "FILE       REPLACED             WEEK         BYTES\n"
              "JAN19.LGD  2026-12-31 23:59:59  JAN 5 2027   " +
                  bytes05 +
                  "\n"
                  "START.LGD  2027-01-01 12:00:00  -            " +
                  bytesStart +
                  "\n"
                  "JAN19.LGD  2027-01-20 19:00:00  JAN 12 2027  " +
                  bytes12 + "\n");
    EXPECT_EQ(err.str(), "");

    fs::remove_all(backups);
    ASSERT_EQ(run(backupsCommand, {dir.string()}), 0);
    EXPECT_EQ(out.str(), "No backups in " + (backups).string() + "\n");
    // A folder without backups is a normal answer with status 0, a folder that does not exist is a
    // failure with status 1, and a second folder is wrong usage with status 2.
    EXPECT_EQ(run(backupsCommand, {(dir / "nowhere").string()}), 1);
    EXPECT_EQ(err.str(), "tenpin: " + (dir / "nowhere").string() + ": no such folder\n");
    EXPECT_EQ(run(backupsCommand, {"a", "b"}), 2);
}

struct RestoreCase {
    const char* name;
    std::vector<std::string> at;  // --at and its TIME, or nothing
    const char* put;              // the demo week that comes back
};
// The test makes JAN12 first, START second under the same second with -2 added, and JAN05 last
// under an older stamp. Without a time the order of making decides, so JAN05 comes back. The full
// time picks the name without a suffix, JAN12, while the day alone matches both backups of
// 2027-01-20 and takes the later made, START.
const RestoreCase RESTORES[] = {
    {"the newest made", {}, "JAN05"},
    {"a time as listed", {"--at", "2027-01-20 19:00:00"}, "JAN12"},
    {"a stamp as named", {"--at=20270120-190000-2"}, "START"},
    {"the newest of a day", {"--at", "2027-01-20"}, "START"},
};

// The backup comes back byte for byte; the file it replaces is kept first.
TEST_F(BackupCommands, RestorePutsABackupBackAndKeepsTheFileItReplaces) {
    for (const RestoreCase& c : RESTORES) {
        SCOPED_TRACE(c.name);
        // Each restore adds a backup of its own, so the folder is emptied to give every case the
        // same three.
        fs::remove_all(backups);
        fs::create_directory(backups);
        backup("JAN19.LGD.20270120-190000", "JAN12", 1);
        backup("JAN19.LGD.20270120-190000-2", "START", 2);
        backup("JAN19.LGD.20261231-235959", "JAN05", 3);
        std::ofstream(dir / "JAN19.LGD", std::ios::binary) << demo("JAN19");
        std::vector<std::string> args = {(dir / "JAN19.LGD").string()};
        args.insert(args.end(), c.at.begin(), c.at.end());
        ASSERT_EQ(run(restoreCommand, args), 0) << err.str();
        EXPECT_EQ(fileBytes(dir / "JAN19.LGD"), demo(c.put));
        std::vector<BackupFile> kept;
        PosixFileSystem files;
        ASSERT_EQ(files.listBackups(dir.string(), "JAN19.LGD", kept), 0);
        // The three made above and the JAN19 file that the restore replaced. The list runs from
        // oldest to newest, so that one is at the back.
        ASSERT_EQ(kept.size(), 4u);
        EXPECT_EQ(fileBytes(backups / kept.back().name), demo("JAN19"))
            << "the replaced file is the newest backup";
        EXPECT_NE(
            out.str().find("the file it replaced is " + (backups / kept.back().name).string()),
            std::string::npos)
            << out.str();
    }
}

TEST_F(BackupCommands, RestoreRefusesWhatItCannotPutBack) {
    std::ofstream(dir / "JAN19.LGD", std::ios::binary) << demo("JAN19");
    const std::string name = (dir / "JAN19.LGD").string();
    EXPECT_EQ(run(restoreCommand, {name}), 1);
    EXPECT_EQ(err.str(), "tenpin: " + name + ": no backup of it in " + backups.string() + "\n");

    // A backup that exists but does not read as a league is refused as well, with status 1.
    std::ofstream(backups / "JAN19.LGD.20270120-190000") << "no league";
    EXPECT_EQ(run(restoreCommand, {name}), 1);
    EXPECT_NE(err.str().find("not put back"), std::string::npos) << err.str();
    EXPECT_EQ(run(restoreCommand, {name, "--at", "2026-05"}), 1);
    EXPECT_NE(err.str().find("no backup of it made at 2026-05"), std::string::npos) << err.str();

    // The full-screen program works in the folder: nothing is replaced under it.
    backup("JAN19.LGD.20270120-190001", "JAN12", 5);
    // Holds the folder from here to the end of the test, as a running program would. The valid
    // backup just made is now the newest, so the hold is the only reason left to refuse.
    PosixFileSystem program;
    ASSERT_EQ(program.holdFolderAt(dir.string()), 0);
    EXPECT_EQ(run(restoreCommand, {name}), 1);
    EXPECT_EQ(err.str(),
              "tenpin: " + dir.string() + ": another copy of tenpin is using this folder\n");
    EXPECT_EQ(fileBytes(dir / "JAN19.LGD"), demo("JAN19"));

    // Wrong usage is status 2, even while the folder is held: no file at all, a name that is not a
    // league file's, and --at without its time.
    EXPECT_EQ(run(restoreCommand, {}), 2);
    EXPECT_EQ(run(restoreCommand, {(dir / "notes.txt").string()}), 2);
    EXPECT_EQ(run(restoreCommand, {name, "--at"}), 2);
}

// A league file deleted by mistake comes back from its newest backup.
TEST_F(BackupCommands, RestoreBringsBackADeletedFile) {
    backup("JAN19.LGD.20270120-190000", "JAN12", 1);
    ASSERT_EQ(run(restoreCommand, {(dir / "JAN19.LGD").string()}), 0) << err.str();
    EXPECT_EQ(fileBytes(dir / "JAN19.LGD"), demo("JAN12"));
    // The whole output is compared: with no file to replace, no line about a kept one may follow.
    EXPECT_EQ(out.str(),
              (dir / "JAN19.LGD").string() + ": the backup of 2027-01-20 19:00:00 is put back\n");
}

}  // namespace
}  // namespace tenpin
