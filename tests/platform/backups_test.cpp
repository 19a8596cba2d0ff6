// SPDX-License-Identifier: MIT
// The backups a save keeps, their names and order, the save's refusals, the
// rescue file's new name, and paths in the system's own bytes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "platform/os_calls.hpp"
#include "platform/posix_file_system.hpp"

namespace tenpin {
namespace {

namespace fs = std::filesystem;

// A calendar clock that stands still unless the test moves it.
class SetClock : public Clock {
   public:
    float secondsSinceMidnight() override { return 0; }
    void sleepBriefly() override {}
    int64_t secondsSinceEpoch() override { return seconds; }
    int64_t seconds = 1800999005;  // 2027-01-26 21:30:05 UTC
};

class BackupsTest : public ::testing::Test {
   protected:
    void SetUp() override {
        before = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "tenpin-backups-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::current_path(dir);
        if (const char* tz = std::getenv("TZ")) savedTz = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (savedTz)
            setenv("TZ", savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
        fs::current_path(before);
        fs::remove_all(dir);
    }
    static void put(const fs::path& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string get(const fs::path& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The backup folder's names and bytes.
    std::map<std::string, std::string> backups() const {
        std::map<std::string, std::string> found;
        fs::path folder = dir / PosixFileSystem::BACKUP_FOLDER;
        if (!fs::is_directory(folder)) return found;
        for (const auto& entry : fs::directory_iterator(folder))
            found[entry.path().filename().string()] = get(entry.path());
        return found;
    }
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename() != PosixFileSystem::BACKUP_FOLDER)
                found.insert(entry.path().filename().string());
        return found;
    }
    fs::path before, dir;
    std::optional<std::string> savedTz;
    SetClock clock;
};

// The stamp comes from the Clock port; a second and third backup within one
// second take -2 and -3.
TEST_F(BackupsTest, BackupsAreNamedByTheClockAndCountedWithinASecond) {
    PosixFileSystem files(clock);
    put("JAN05.LGD", "week 1");
    for (const char* week : {"week 2", "week 3", "week 4"})
        ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", week), 0);
    EXPECT_EQ(backups(),
              (std::map<std::string, std::string>{{"JAN05.LGD.20270126-213005", "week 1"},
                                                  {"JAN05.LGD.20270126-213005-2", "week 2"},
                                                  {"JAN05.LGD.20270126-213005-3", "week 3"}}));
    clock.seconds += 1;
    ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", "week 5"), 0);
    EXPECT_EQ(backups()["JAN05.LGD.20270126-213006"], "week 4");
}

// After the clock was once ahead (or in the hour repeated when summer time
// ends), the backups made since are still the newest: none of them is the
// one deleted, and the order made is the order listed.
TEST_F(BackupsTest, TheNewestKeptAreTheLastMadeWhateverTheClockSaid) {
    PosixFileSystem files(clock);
    put("JAN05.LGD", "save 0");
    const int64_t ahead = 1924988400;  // 2030-12-31
    for (int save = 1; save <= 25; ++save) {
        clock.seconds = save <= 20 ? ahead + save : 1800999005 + save;
        ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", "save " + std::to_string(save)), 0);
        auto kept = backups();
        int made = 0;
        for (const auto& [name, bytes] : kept) made += bytes == "save " + std::to_string(save - 1);
        EXPECT_EQ(made, 1) << "the backup just made stays, save " << save;
    }
    std::vector<BackupFile> listed;
    ASSERT_EQ(files.listBackups(".", "JAN05.LGD", listed), 0);
    ASSERT_EQ(listed.size(), size_t(PosixFileSystem::BACKUPS_KEPT));
    // Saves 5 to 24 were replaced by the later saves: their old contents 5..24.
    for (size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(get(fs::path(PosixFileSystem::BACKUP_FOLDER) / listed[i].name),
                  "save " + std::to_string(5 + i))
            << listed[i].name;
    EXPECT_EQ(listed.back().stamp, "20270126-213030");
}

// A backup is the old file itself where it may be (a hard link), a copy
// where another name shares the old file; byte for byte either way.
TEST_F(BackupsTest, TheOldFileBecomesTheBackupUnlessAnotherNameSharesIt) {
    PosixFileSystem files(clock);
    put("JAN05.LGD", "old week");
    struct stat old;
    ASSERT_EQ(::stat("JAN05.LGD", &old), 0);
    ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", "new week"), 0);
    fs::path backup = fs::path(PosixFileSystem::BACKUP_FOLDER) / "JAN05.LGD.20270126-213005";
    struct stat kept;
    ASSERT_EQ(::stat(backup.c_str(), &kept), 0);
    EXPECT_EQ(kept.st_ino, old.st_ino) << "linked, not copied";
    EXPECT_EQ(kept.st_nlink, 1u);
    EXPECT_EQ(get(backup), "old week");

    ASSERT_EQ(::link("JAN05.LGD", "SHARED.LGD"), 0);
    clock.seconds += 1;
    ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", "newer week"), 0);
    fs::path copy = fs::path(PosixFileSystem::BACKUP_FOLDER) / "JAN05.LGD.20270126-213006";
    ASSERT_EQ(::stat(copy.c_str(), &kept), 0);
    struct stat shared;
    ASSERT_EQ(::stat("SHARED.LGD", &shared), 0);
    EXPECT_NE(kept.st_ino, shared.st_ino) << "a copy, so that the other name's file stays apart";
    EXPECT_EQ(get(copy), "new week");
    EXPECT_EQ(get("SHARED.LGD"), "new week");
}

// A league file reached by another name is still a league file replaced.
TEST_F(BackupsTest, ALeagueFileReplacedByAnyNameIsBackedUp) {
    PosixFileSystem files(clock);
    put("JAN05.LGD", "the week");
    fs::create_symlink("JAN05.LGD", "current");
    ASSERT_EQ(files.writePathAtomic("current", "replaced"), 0);
    EXPECT_TRUE(fs::is_symlink("current"));
    EXPECT_EQ(get("JAN05.LGD"), "replaced");
    EXPECT_EQ(backups(),
              (std::map<std::string, std::string>{{"JAN05.LGD.20270126-213005", "the week"}}));
}

// A save over something that is no regular file never changes what it is.
TEST_F(BackupsTest, ASaveNeverTurnsAFifoOrADeviceIntoAFile) {
    PosixFileSystem files(clock);
    ASSERT_EQ(::mkfifo("FIFO.LGD", 0600), 0);
    fs::create_symlink("/dev/null", "NULL.LGD");
    EXPECT_EQ(files.writeFileAtomic("FIFO.LGD", "week"), FILE_ACCESS_ERROR);
    EXPECT_EQ(files.writeFileAtomic("NULL.LGD", "week"), FILE_ACCESS_ERROR);
    EXPECT_EQ(files.writePathAtomic("FIFO.LGD", "week"), err::NOT_A_FILE);
    EXPECT_TRUE(fs::is_fifo("FIFO.LGD"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(names(), (std::set<std::string>{"FIFO.LGD", "NULL.LGD"}));
}

// Reading never waits on a FIFO or a terminal: only a regular file is read.
TEST_F(BackupsTest, OnlyARegularFileIsReadAndNothingWaits) {
    PosixFileSystem files(clock);
    ASSERT_EQ(::mkfifo("FIFO.LGD", 0600), 0);
    fs::create_directory("FOLDER.LGD");
    std::string bytes = "as it was";
    EXPECT_EQ(files.readPath("FIFO.LGD", bytes), err::NOT_A_FILE);
    EXPECT_EQ(files.readPath("FOLDER.LGD", bytes), err::NOT_A_FILE);
    EXPECT_EQ(files.readPath("/dev/null", bytes), err::NOT_A_FILE);
    EXPECT_EQ(files.readFile("FIFO.LGD", bytes), err::TYPE_MISMATCH);
    EXPECT_EQ(bytes, "as it was");
}

// The folder refuses new files, or the backup folder cannot take the backup:
// the program's own number for each cause, and nothing changes.
class RefusingOsCalls : public PosixOsCalls {
   public:
    explicit RefusingOsCalls(std::string folder) : refused(std::move(folder)) {}
    int open(const char* path, int flags, mode_t mode) override {
        if ((flags & O_CREAT) && inRefused(path)) return fail();
        return PosixOsCalls::open(path, flags, mode);
    }
    int link(const char* from, const char* to) override {
        return inRefused(to) ? fail() : PosixOsCalls::link(from, to);
    }
    int mkdir(const char* path, mode_t mode) override {
        return inRefused(path) ? fail() : PosixOsCalls::mkdir(path, mode);
    }
    int access(const char* path, int mode) override {
        if ((mode & W_OK) && fs::weakly_canonical(path) == fs::weakly_canonical(refused))
            return fail();
        return PosixOsCalls::access(path, mode);
    }

   private:
    bool inRefused(const char* path) const {
        return fs::weakly_canonical(fs::path(path).parent_path()) == fs::weakly_canonical(refused);
    }
    static int fail() {
        errno = EACCES;
        return -1;
    }
    std::string refused;
};

TEST_F(BackupsTest, ASaveThatCannotWriteItsFolderOrKeepItsBackupSaysWhy) {
    const fs::path folder = PosixFileSystem::BACKUP_FOLDER;
    const struct {
        const char* name;
        int number;
    } cases[] = {
        {"a file where the backup folder goes", err::BACKUP_FOLDER_NOT_FOLDER},
        {"a link to nowhere there", err::BACKUP_FOLDER_NOT_FOLDER},
        {"a backup folder that refuses", err::BACKUP_FOLDER_READ_ONLY},
        {"a league folder that refuses", err::FOLDER_READ_ONLY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::remove("JAN05.LGD");
        put("JAN05.LGD", "the old week");
        std::string refused = "/nowhere";
        if (c.number == err::BACKUP_FOLDER_NOT_FOLDER && c.name[2] == 'f') put(folder, "notes");
        if (c.number == err::BACKUP_FOLDER_NOT_FOLDER && c.name[2] == 'l')
            fs::create_symlink("gone", folder);
        if (c.number == err::BACKUP_FOLDER_READ_ONLY) {
            fs::create_directory(folder);
            refused = folder.string();
        }
        if (c.number == err::FOLDER_READ_ONLY) refused = ".";
        RefusingOsCalls calls(refused);
        PosixFileSystem files(calls, clock);
        EXPECT_EQ(files.writeFileAtomic("JAN05.LGD", "the new week"), c.number);
        EXPECT_EQ(get("JAN05.LGD"), "the old week");
        EXPECT_EQ(names(), std::set<std::string>{"JAN05.LGD"}) << "no temporary file is left";
    }
    // A new file has no backup to keep: only the folder's refusal counts.
    fs::remove_all(folder);
    put(folder, "notes");
    PosixFileSystem files(clock);
    EXPECT_EQ(files.writeFileAtomic("NEW.LGD", "x"), 0);
}

// The rescue file takes a name nothing has: never over a file (readable or
// not), never through a link that leads nowhere, never into a FIFO.
TEST_F(BackupsTest, ANewFileIsNeverWrittenOverAnything) {
    PosixFileSystem files(clock);
    fs::create_directory("elsewhere");
    fs::create_symlink("elsewhere/RESCUE.LGD", "RESCUE.LGD");
    ASSERT_EQ(::mkfifo("RESCUE2.LGD", 0600), 0);
    put("RESCUE3.LGD", "an older rescue");
    ASSERT_EQ(::chmod("RESCUE3.LGD", 0), 0);
    for (const char* name : {"RESCUE.LGD", "RESCUE2.LGD", "RESCUE3.LGD"}) {
        std::string where;
        EXPECT_EQ(files.createNewFile(name, "the league", false, where), err::FILE_EXISTS) << name;
    }
    std::string where;
    ASSERT_EQ(files.createNewFile("RESCUE4.LGD", "the league", false, where), 0);
    EXPECT_EQ(fs::path(where), fs::canonical(dir) / "RESCUE4.LGD");
    EXPECT_EQ(get("RESCUE4.LGD"), "the league");
    EXPECT_FALSE(fs::exists("elsewhere/RESCUE.LGD")) << "nothing went through the link";
    EXPECT_TRUE(fs::is_fifo("RESCUE2.LGD"));
    ASSERT_EQ(::chmod("RESCUE3.LGD", 0600), 0);
    EXPECT_EQ(get("RESCUE3.LGD"), "an older rescue");
    EXPECT_EQ(names(), (std::set<std::string>{"RESCUE.LGD", "RESCUE2.LGD", "RESCUE3.LGD",
                                              "RESCUE4.LGD", "elsewhere"}));
}

// A home folder whose name code page 437 cannot hold is that folder still.
TEST_F(BackupsTest, TheHomeFolderIsTheSystemsOwnName) {
    const fs::path home = fs::canonical(dir) /
                          "\xc5\x81\xc3\xb3"
                          "d\xc5\xba \xe6\x97\xa5\xe6\x9c\xac";
    fs::create_directories(home / "season");
    const char* savedHome = std::getenv("HOME");
    std::string saved = savedHome ? savedHome : "";
    setenv("HOME", home.c_str(), 1);
    PosixFileSystem files(clock);
    EXPECT_EQ(files.changeToHome(""), 0);
    EXPECT_EQ(fs::current_path(), home);
    fs::current_path(dir);
    EXPECT_EQ(files.changeToHome("season"), 0);
    EXPECT_EQ(fs::current_path(), home / "season");
    std::string where;
    EXPECT_EQ(files.createNewFile("RESCUE.LGD", "the league", true, where), 0);
    EXPECT_EQ(where, (home / "RESCUE.LGD").string());
    EXPECT_EQ(get(home / "RESCUE.LGD"), "the league");
    fs::current_path(dir);
    if (savedHome)
        setenv("HOME", saved.c_str(), 1);
    else
        unsetenv("HOME");
}

}  // namespace
}  // namespace tenpin
