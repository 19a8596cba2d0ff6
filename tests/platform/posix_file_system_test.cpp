// SPDX-License-Identifier: MIT
#include "platform/posix_file_system.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tenpin {
namespace {

namespace fs = std::filesystem;

// Each test runs in a fresh temporary directory of its own.
class PosixFileSystemTest : public ::testing::Test {
   protected:
    void SetUp() override {
        // The old working directory is kept for TearDown(). The test then moves into the new
        // folder, because its file names are relative to the current directory.
        before = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "tenpin-fs-XXXXXX").string();
        // The name is completed in place, hence data(). If this fails, the test body does not run,
        // so it cannot write into the directory the tests were started from.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::current_path(dir);
    }
    void TearDown() override {
        // Leave first, then remove: otherwise the process would stand in a deleted folder and the
        // next SetUp() could not ask for its current path.
        fs::current_path(before);
        fs::remove_all(dir);
    }

    static void put(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    // A file that is missing reads as an empty string; tests that expect "" also look at the names
    // in the folder.
    static std::string get(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Every name in `path`, hidden ones included, but for the backup folder
    // (the backups are looked at by backupsIn).
    static std::set<std::string> namesIn(const fs::path& path) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(path))
            if (entry.path().filename() != PosixFileSystem::BACKUP_FOLDER)
                names.insert(entry.path().filename().string());
        return names;
    }
    // The backups in the backup folder of `path`: name to bytes.
    static std::map<std::string, std::string> backupsIn(const fs::path& path) {
        std::map<std::string, std::string> backups;
        fs::path folder = path / PosixFileSystem::BACKUP_FOLDER;
        // No backup folder counts as no backups, so this can be asked before the first save.
        if (!fs::exists(folder)) return backups;
        for (const auto& entry : fs::directory_iterator(folder))
            backups[entry.path().filename().string()] = get(entry.path().string());
        return backups;
    }

    fs::path before, dir;
    PosixFileSystem files;
};

// Carriage returns, padding blanks and bytes above 127 make any conversion of line ends or
// characters on the way to disk visible.
const std::string LEAGUE = "TUESDAY MIXED,A,B,C,D,E\r\n 1 , 2 \r\n\x8e\x99\x9a\r\n";

TEST_F(PosixFileSystemTest, ReadsTheWholeFile) {
    std::string big(300000, 'x');
    // A zero in the middle shows that the length comes from the file and not from the end of a C
    // string.
    big[123456] = '\0';
    put("BIG.LGD", big);
    // The old content must be replaced, not added to.
    std::string bytes = "left over";
    EXPECT_EQ(files.readFile("BIG.LGD", bytes), 0);
    EXPECT_EQ(bytes, big);
    EXPECT_EQ(files.readFile("EMPTY.LGD", bytes), err::FILE_NOT_FOUND);
    EXPECT_EQ(bytes, big) << "a failed read leaves the bytes alone";
}

TEST_F(PosixFileSystemTest, WritesAndReplacesLeavingNoTemporaryFile) {
    EXPECT_EQ(files.writeFileAtomic("JAN05.LGD", LEAGUE), 0);
    EXPECT_EQ(get("JAN05.LGD"), LEAGUE);
    // Shorter than what it replaces, so writing over the old file without cutting it would leave a
    // tail of LEAGUE behind.
    EXPECT_EQ(files.writeFileAtomic("JAN05.LGD", "short"), 0);
    EXPECT_EQ(get("JAN05.LGD"), "short");
    EXPECT_EQ(files.writeFileAtomic("EMPTY.LGD", ""), 0);
    EXPECT_EQ(get("EMPTY.LGD"), "");
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"JAN05.LGD", "EMPTY.LGD"}));
}

TEST_F(PosixFileSystemTest, WritesIntoAnotherDirectoryWithItsTemporaryFileThere) {
    fs::create_directory("season");
    EXPECT_EQ(files.writeFileAtomic("season/START.LGD", LEAGUE), 0);
    EXPECT_EQ(get("season/START.LGD"), LEAGUE);
    // rename() works only within one file system, so the temporary file belongs in the target's
    // folder. This listing shows that it is gone from there afterwards.
    EXPECT_EQ(namesIn(dir / "season"), (std::set<std::string>{"START.LGD"}));
    EXPECT_EQ(files.writeFileAtomic("missing/START.LGD", LEAGUE), err::FILE_NOT_FOUND);
}

// The folder taken away under the program: an unexpected error, whose
// "goto main menu" keeps the week, not "Path Not Found" and the files menu.
TEST_F(PosixFileSystemTest, SavingIntoAFolderRemovedMeanwhileIsFileNotFound) {
    fs::create_directory("gone");
    // The process keeps standing in the folder after it is removed by its full path. Creating a
    // file there then fails with ENOENT.
    fs::current_path("gone");
    fs::remove(dir / "gone");
    EXPECT_EQ(files.writeFileAtomic("JAN05.LGD", LEAGUE), err::FILE_NOT_FOUND);
}

// Records the temporary file's name as the file system creates it, and the
// count of the call that renamed the last file into place.
class RecordingOsCalls : public FailingOsCalls {
   public:
    using FailingOsCalls::FailingOsCalls;
    int open(const char* path, int flags, mode_t mode) override {
        // Just the last creating open is remembered; opens for reading do not touch it.
        if (flags & O_CREAT) created = path;
        return FailingOsCalls::open(path, flags, mode);
    }
    int rename(const char* from, const char* to) override {
        int result = FailingOsCalls::rename(from, to);
        // Read after the base call, so the count includes the rename itself. With several renames
        // the last one stands.
        renamedAt = calls;
        return result;
    }
    std::string created;
    int renamedAt = 0;
};

TEST_F(PosixFileSystemTest, TheTemporaryFileIsHiddenAndNeverALeagueFile) {
    // Declared before the file system that calls it, so it is destroyed after it; the test also
    // reads its record once the save is done.
    RecordingOsCalls calls;
    PosixFileSystem recorded(calls);
    ASSERT_EQ(recorded.writeFileAtomic("JAN05.LGD", LEAGUE), 0);
    std::string name = fs::path(calls.created).filename().string();
    // The same folder as JAN05.LGD, which was named without a path.
    EXPECT_EQ(fs::path(calls.created).parent_path(), fs::path("."));
    // A search that may match only at position 0, which makes it a test for the prefix.
    EXPECT_EQ(name.rfind(PosixFileSystem::TEMP_PREFIX, 0), 0u) << name;
    EXPECT_NE(name.substr(name.size() - 4), ".LGD");
}

struct Failure {
    int errnoValue;
    int number;
};
const Failure FAILURES[] = {
    {ENOSPC, err::DISK_FULL}, {EIO, err::DISK_MEDIA}, {EACCES, err::PERMISSION}};

// A first save in which nothing fails counts the calls up to the rename. Then each of these calls
// is made to fail in turn, with every errno in FAILURES, and the folder is compared with what it
// was.
TEST_F(PosixFileSystemTest, AFailureAtAnyStepOfASaveLeavesTheOldFile) {
    put("JAN05.LGD", LEAGUE);
    RecordingOsCalls counting;
    PosixFileSystem counted(counting);
    ASSERT_EQ(counted.writeFileAtomic("JAN05.LGD", "the new week"), 0);
    // Up to the rename; what follows it (the backups' tidying) is no part of
    // the replacement.
    const int steps = counting.renamedAt;
    ASSERT_GE(steps, 5);  // check, create, write, flush, close, rename
    // The counting run replaced the file and made a backup. The old bytes go back, and the backups
    // as they are now become the state that the failing saves must keep.
    put("JAN05.LGD", LEAGUE);
    const auto backups = backupsIn(dir);

    for (const Failure& f : FAILURES) {
        for (int k = 1; k <= steps; ++k) {
            // Call number k fails with the given errno. The object is new for each k because its
            // count of calls starts over.
            FailingOsCalls failing(k, f.errnoValue);
            PosixFileSystem fails(failing);
            EXPECT_EQ(fails.writeFileAtomic("JAN05.LGD", "the new week"), f.number)
                << "errno " << f.errnoValue << " at step " << k;
            EXPECT_EQ(get("JAN05.LGD"), LEAGUE) << "step " << k;
            EXPECT_EQ(namesIn(dir), std::set<std::string>{"JAN05.LGD"}) << "step " << k;
            // Both names and bytes are compared, so a failed save may neither add a backup nor
            // drop an older one.
            EXPECT_EQ(backupsIn(dir), backups) << "step " << k;
        }
        // Calls are counted from 1, so 0 lets none of them fail and this run only counts the steps
        // for a file that does not exist yet.
        RecordingOsCalls failing(0, f.errnoValue);
        PosixFileSystem fails(failing);
        ASSERT_EQ(fails.writeFileAtomic("NEW.LGD", "x"), 0);
        const int newSteps = failing.renamedAt;
        ASSERT_LE(newSteps, steps) << "a new file has no backup to make";
        for (int k = 1; k <= newSteps; ++k) {
            FailingOsCalls failingNew(k, f.errnoValue);
            PosixFileSystem failsNew(failingNew);
            // Removes the file made by the counting run. Later rounds find nothing to remove,
            // since a failed save leaves no NEW.LGD.
            fs::remove("NEW.LGD");
            EXPECT_EQ(failsNew.writeFileAtomic("NEW.LGD", "x"), f.number);
            EXPECT_EQ(namesIn(dir), std::set<std::string>{"JAN05.LGD"}) << "step " << k;
        }
    }
}

TEST_F(PosixFileSystemTest, AFailingReadIsReportedAndChangesNothing) {
    put("JAN05.LGD", LEAGUE);
    FailingOsCalls counting;
    PosixFileSystem counted(counting);
    std::string bytes;
    ASSERT_EQ(counted.readFile("JAN05.LGD", bytes), 0);
    // The whole count is used here, since a read has no rename after which failures stop
    // mattering.
    const int steps = counting.calls;
    for (const Failure& f : FAILURES) {
        for (int k = 1; k <= steps; ++k) {
            FailingOsCalls failing(k, f.errnoValue);
            PosixFileSystem fails(failing);
            // A failure half way through the file must not hand over the part already read, so the
            // string has to stay as it was.
            std::string read = "as it was";
            EXPECT_EQ(fails.readFile("JAN05.LGD", read), f.number) << "step " << k;
            EXPECT_EQ(read, "as it was");
        }
    }
}

TEST_F(PosixFileSystemTest, AReadOnlyFileIsNotReplaced) {
    put("JAN05.LGD", LEAGUE);
    FailingOsCalls refuses(1, EACCES);  // the check whether the file may be written
    // Hides the fixture's member of the same name, so the save below goes through the refusing
    // calls. Renaming over a file needs write permission on the folder only, and without the check
    // a read-only file would be replaced.
    PosixFileSystem files(refuses);
    EXPECT_EQ(files.writeFileAtomic("JAN05.LGD", "x"), err::PERMISSION);
    EXPECT_EQ(get("JAN05.LGD"), LEAGUE);
    if (geteuid() != 0) {  // the superuser may write anything
        fs::permissions("JAN05.LGD", fs::perms::owner_read);
        PosixFileSystem real;
        EXPECT_EQ(real.writeFileAtomic("JAN05.LGD", "x"), err::PERMISSION);
        EXPECT_EQ(get("JAN05.LGD"), LEAGUE);
    }
}

TEST_F(PosixFileSystemTest, ListsRegularFilesWithTheirTimes) {
    put("JAN05.LGD", "a");
    put("jan12.lgd", "b");
    put(".hidden", "c");
    fs::create_directory("FOLDER.LGD");
    fs::create_symlink("JAN05.LGD", "LINK.LGD");
    fs::create_symlink("nowhere", "BROKEN.LGD");
    fs::create_directory_symlink("FOLDER.LGD", "DIRLINK.LGD");
    // Only the modification time is set; UTIME_OMIT leaves the time of access alone.
    timespec times[2] = {{0, UTIME_OMIT}, {1700000000, 123456789}};
    ASSERT_EQ(utimensat(AT_FDCWD, "jan12.lgd", times, 0), 0);

    std::vector<DirEntry> entries;
    ASSERT_EQ(files.listDirectory(entries), 0);
    std::map<std::string, int64_t> listed;
    for (const DirEntry& e : entries) listed[e.name] = e.modifiedNanos;
    // The two plain files, the hidden one and the link to a file. The folder, the link to it and
    // the broken link are left out.
    EXPECT_EQ(listed.size(), 4u);
    EXPECT_TRUE(listed.count("JAN05.LGD"));
    EXPECT_TRUE(listed.count("LINK.LGD"));
    EXPECT_TRUE(listed.count(".hidden"));
    // Seconds and nanoseconds in one number: 1700000000 * 1000000000 + 123456789.
    EXPECT_EQ(listed["jan12.lgd"], 1700000000123456789);
}

TEST_F(PosixFileSystemTest, NamesAreCodePage437InTheProgram) {
    put("\xc3\x89T\xc3\x89.LGD", LEAGUE);  // ÉTÉ.LGD in UTF-8
    put("BAD\xff.LGD", "a");               // no character at all
    put("\xe2\x82\xac.LGD", "b");          // the euro sign, which the code page lacks
    std::vector<DirEntry> entries;
    ASSERT_EQ(files.listDirectory(entries), 0);
    // The other two names have no form in the code page, so the program could not name these files
    // again to open them; they are left out without an error.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "\x90T\x90.LGD");
    std::string bytes;
    // The listed name goes straight back in, which proves that the conversion works in both
    // directions: 0x90 to the UTF-8 bytes C3 89 and back.
    EXPECT_EQ(files.readFile(entries[0].name, bytes), 0);
    EXPECT_EQ(bytes, LEAGUE);
    EXPECT_EQ(files.writeFileAtomic("\x84T\x82.LGD", "x"), 0);  // äté
    EXPECT_EQ(get("\xc3\xa4T\xc3\xa9.LGD"), "x");
}

TEST_F(PosixFileSystemTest, ChangesDirectory) {
    fs::create_directories("leagues/2026");
    put("FILE.LGD", "a");
    EXPECT_EQ(files.changeDirectory("leagues/2026"), 0);
    // The temporary directory may itself lie behind a link, and the current path comes back with
    // links resolved, so the expected path is resolved too.
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "leagues/2026"));
    EXPECT_EQ(files.changeDirectory(".."), 0);
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "leagues"));
    EXPECT_EQ(files.changeDirectory("nowhere"), err::PATH_NOT_FOUND);
    // The path exists but is a file, which counts as a missing path just like a name that is not
    // there.
    EXPECT_EQ(files.changeDirectory("../FILE.LGD"), err::PATH_NOT_FOUND);
    EXPECT_EQ(files.changeDirectory(""), err::PATH_NOT_FOUND);
    // Longer than a file name may be, so the system answers ENAMETOOLONG and not that the folder
    // is missing.
    EXPECT_EQ(files.changeDirectory(std::string(5000, 'a')), err::BAD_FILENAME);
    // None of the refused changes moved the program out of the last folder it reached.
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "leagues"));
}

TEST_F(PosixFileSystemTest, TheListingFailsOnlyForARealFailure) {
    put("A.LGD", "a");
    FailingOsCalls listFails(1, EIO);
    PosixFileSystem failing(listFails);
    // A stale entry that a successful listing has to clear away; the checks for an empty list
    // below rely on it.
    std::vector<DirEntry> entries{{"OLD", 1}};
    EXPECT_EQ(failing.listDirectory(entries), err::DISK_MEDIA);
    // The first call lists the folder and the second looks at its only file, so the number picks
    // which of the two fails.
    FailingOsCalls gone(2, ENOENT);  // the file went between listing and looking
    PosixFileSystem racing(gone);
    EXPECT_EQ(racing.listDirectory(entries), 0);
    EXPECT_TRUE(entries.empty());
    // A link that cannot be followed is left out, whatever the reason.
    for (int reason : {ELOOP, ENOTDIR}) {
        FailingOsCalls unfollowed(2, reason);
        PosixFileSystem links(unfollowed);
        EXPECT_EQ(links.listDirectory(entries), 0) << std::strerror(reason);
        EXPECT_TRUE(entries.empty()) << std::strerror(reason);
    }
    // A folder that may be entered but not listed is a folder error.
    for (int reason : {EACCES, EPERM}) {
        FailingOsCalls unlisted(1, reason);
        PosixFileSystem folder(unlisted);
        EXPECT_EQ(folder.listDirectory(entries), err::PATH_NOT_FOUND) << std::strerror(reason);
    }
    // EACCES means something else here than above: on the listing itself it is a folder error, on
    // a single file it is a permission error that ends the listing.
    for (auto [reason, number] : {std::pair{EIO, err::DISK_MEDIA}, {EACCES, err::PERMISSION}}) {
        FailingOsCalls failing(2, reason);
        PosixFileSystem fails(failing);
        EXPECT_EQ(fails.listDirectory(entries), number) << std::strerror(reason);
    }
}

// The same outcomes as the made-up errors of the test before, this time from real links: ELOOP,
// ENOTDIR and ENOENT from the system itself.
TEST_F(PosixFileSystemTest, LinksThatLeadNowhereAreLeftOutOfTheListing) {
    put("JAN05.LGD", "a");
    // The first argument is what the link points to, the second is the name of the link.
    fs::create_symlink("LOOP.LGD", "LOOP.LGD");  // a link to itself
    fs::create_symlink("loop", "loop");
    fs::create_symlink("JAN05.LGD/x", "THROUGH.LGD");  // through a file
    fs::create_symlink("gone", "DANGLING.LGD");
    std::vector<DirEntry> entries;
    ASSERT_EQ(files.listDirectory(entries), 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "JAN05.LGD");
}

TEST_F(PosixFileSystemTest, HomeDirectoryFromTheEnvironmentOrTheAccount) {
    const char* saved = std::getenv("HOME");
    // Copied because a later setenv() may invalidate the pointer; afterwards saved only tells
    // whether the variable existed.
    std::string savedHome = saved ? saved : "";
    setenv("HOME", "/home/secretary", 1);
    EXPECT_EQ(files.homeDirectory(), "/home/secretary");
    // An empty HOME counts as none, and the directory comes from the user's account.
    setenv("HOME", "", 1);
    std::string account = files.homeDirectory();
    EXPECT_FALSE(account.empty());
    EXPECT_EQ(account[0], '/');
    // The environment belongs to the whole process, so later tests would otherwise run with the
    // changed HOME.
    if (saved)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

// --- backups of the league files replaced ---

TEST_F(PosixFileSystemTest, AReplacedLeagueFileIsKeptByteForByteInTheBackupFolder) {
    put("JAN05.LGD", LEAGUE);
    put("notes.txt", "old notes");
    ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", "week two"), 0);
    // The second backup would get the same time in its name as the first. It must find another
    // name and not overwrite it.
    ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", "week three"), 0);  // within the same second
    ASSERT_EQ(files.writeFileAtomic("JAN12.LGD", "new"), 0);
    ASSERT_EQ(files.writeFileAtomic("notes.txt", "new notes"), 0);
    EXPECT_EQ(get("JAN05.LGD"), "week three");
    auto backups = backupsIn(dir);
    // Four saves but two backups: only the two that replaced JAN05.LGD count.
    ASSERT_EQ(backups.size(), 2u) << "a new file and a file that is no league file have none";
    std::vector<std::string> kept;
    for (const auto& [name, bytes] : backups) kept.push_back(bytes);
    // Sorted by content, so the check does not depend on how the two backup names compare. LEAGUE
    // comes first, as capitals sort before small letters.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{LEAGUE, "week two"}));
    for (const auto& [name, bytes] : backups) {
        // JAN05.LGD.YYYYMMDD-HHMMSS, and -2 after it for the second in a second.
        ASSERT_GE(name.size(), 25u) << name;
        // "JAN05.LGD." takes positions 0 to 9 and the eight digits of the date 10 to 17, so the
        // dash is at 18. With the time the shortest name has 10 + 15 = 25 characters.
        EXPECT_EQ(name.substr(0, 10), "JAN05.LGD.") << name;
        EXPECT_EQ(name[18], '-') << name;
    }
    EXPECT_EQ(namesIn(dir), (std::set<std::string>{"JAN05.LGD", "JAN12.LGD", "notes.txt"}));
}

TEST_F(PosixFileSystemTest, TheNewestTwentyBackupsOfEachNameAreKept) {
    fs::create_directory(PosixFileSystem::BACKUP_FOLDER);
    fs::path folder = dir / PosixFileSystem::BACKUP_FOLDER;
    // With the save below there are 26 backups of this name. Twenty stay: the new one and days 7
    // to 25, so days 1 to 6 go.
    for (int day = 1; day <= 25; ++day) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "202601%02d-190000", day);
        put((folder / ("JAN05.LGD." + std::string(stamp))).string(), "day " + std::to_string(day));
    }
    put((folder / "JAN12.LGD.20260101-190000").string(), "other name");
    put((folder / "README").string(), "not a backup");
    put("JAN05.LGD", LEAGUE);
    ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", "new"), 0);
    auto backups = backupsIn(dir);
    int jan05 = 0;
    // The comparison adds 1 for each name that begins with the prefix. The other league's backup
    // and README do not count towards the limit.
    for (const auto& [name, bytes] : backups) jan05 += name.rfind("JAN05.LGD.", 0) == 0;
    EXPECT_EQ(jan05, PosixFileSystem::BACKUPS_KEPT);
    for (int day = 1; day <= 6; ++day)  // the oldest six made room
        EXPECT_FALSE(backups.count("JAN05.LGD.202601" + std::string(day < 10 ? "0" : "") +
                                   std::to_string(day) + "-190000"))
            << day;
    EXPECT_TRUE(backups.count("JAN05.LGD.20260107-190000"));
    EXPECT_EQ(backups["JAN12.LGD.20260101-190000"], "other name");
    EXPECT_EQ(backups["README"], "not a backup");
    int newest = 0;
    // The backup made by this save is the one holding LEAGUE, so making room must not have removed
    // it.
    for (const auto& [name, bytes] : backups) newest += bytes == LEAGUE;
    EXPECT_EQ(newest, 1);
}

// --- what a save keeps of the file it replaces ---

mode_t modeOf(const std::string& name) {
    struct stat info;
    // A file that cannot be looked at gives 0, which no test here expects as a mode. Links are
    // followed, and the mask keeps the set-user, set-group and sticky bits with the permissions.
    return ::stat(name.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(PosixFileSystemTest, ASaveKeepsTheModeOfTheFileItReplaces) {
    // The umask can be read only by setting it, so it is set to 0 and put back at once.
    mode_t mask = umask(0);
    umask(mask);
    for (mode_t mode : {0600, 0640, 0660, 0664, 0604, 0755}) {
        // Backups from the round before would spoil the count of one below and the choice of
        // begin().
        fs::remove_all(PosixFileSystem::BACKUP_FOLDER);
        put("JAN05.LGD", LEAGUE);
        // chmod() is not subject to the umask, so the file has exactly this mode whatever the
        // umask is.
        ASSERT_EQ(::chmod("JAN05.LGD", mode), 0);
        ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", "new"), 0) << std::oct << mode;
        EXPECT_EQ(modeOf("JAN05.LGD"), mode) << std::oct << mode;
        EXPECT_EQ(get("JAN05.LGD"), "new");
        // The backup is never easier to read than the file it keeps.
        auto backups = backupsIn(dir);
        ASSERT_EQ(backups.size(), 1u);
        fs::path backup = dir / PosixFileSystem::BACKUP_FOLDER / backups.begin()->first;
        // The umask is taken off as well: with a umask of 022, a file of mode 0664 keeps 0664
        // while its backup gets 0644.
        EXPECT_EQ(modeOf(backup.string()), mode & ~mask) << std::oct << mode;
    }
    ASSERT_EQ(files.writeFileAtomic("NEW.LGD", "x"), 0);
    EXPECT_EQ(modeOf("NEW.LGD"), 0666 & ~mask) << "a new file as the umask has it";
}

TEST_F(PosixFileSystemTest, ASaveKeepsTheOwnerAndGroupWhereTheProgramMaySetThem) {
    put("JAN05.LGD", LEAGUE);
    ASSERT_EQ(::chmod("JAN05.LGD", 0600), 0);
    // Only the superuser can give a file to an arbitrary user, so for others this half is passed
    // over. The ids need not belong to any account.
    if (geteuid() == 0) {
        ASSERT_EQ(::chown("JAN05.LGD", 12345, 23456), 0);
        ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", "new"), 0);
        struct stat info;
        ASSERT_EQ(::stat("JAN05.LGD", &info), 0);
        EXPECT_EQ(info.st_uid, 12345u);
        EXPECT_EQ(info.st_gid, 23456u);
        // The mode is checked together with the owner, because the file must not open up to others
        // while changing hands.
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        // The backup is its owner's to read too.
        auto backups = backupsIn(dir);
        ASSERT_EQ(backups.size(), 1u);
        fs::path backup = dir / PosixFileSystem::BACKUP_FOLDER / backups.begin()->first;
        ASSERT_EQ(::stat(backup.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, 12345u);
        EXPECT_EQ(info.st_gid, 23456u);
        EXPECT_EQ(info.st_mode & 07777, 0600u);
    }
    // A user who may not give a file away still saves, with the mode kept.
    class NoGiving : public PosixOsCalls {
       public:
        int fchown(int, uid_t, gid_t) override {
            // The answer the system gives an ordinary user. Made up here, it also covers this case
            // when the tests run as the superuser.
            errno = EPERM;
            return -1;
        }
    } noGiving;
    PosixFileSystem user(noGiving);
    if (geteuid() == 0) {
        // Another owner than the program's own, so the save has one to restore and runs into the
        // refusal.
        ASSERT_EQ(::chown("JAN05.LGD", 12345, 23456), 0);
    }
    ASSERT_EQ(user.writeFileAtomic("JAN05.LGD", "newer"), 0);
    EXPECT_EQ(get("JAN05.LGD"), "newer");
    EXPECT_EQ(modeOf("JAN05.LGD"), 0600u);
}

struct LinkCase {
    const char* name;
    std::string linkTarget;  // what JAN05.LGD points to
    std::string realFile;    // the file that must get the new bytes
};
// The X in the third row stands for the name of the test's folder, which is known only at run time
// and put in by the test.
const LinkCase LINKS[] = {
    {"beside it", "REAL.LGD", "REAL.LGD"},
    {"in another folder", "season/REAL.LGD", "season/REAL.LGD"},
    {"up and across", "../" + std::string("X") + "/season/REAL.LGD", "season/REAL.LGD"},
    {"through a second link", "HOP.LGD", "season/REAL.LGD"},
};

TEST_F(PosixFileSystemTest, ASaveGoesThroughASymbolicLinkToTheFileItNames) {
    for (const LinkCase& c : LINKS) {
        SCOPED_TRACE(c.name);
        // Each round starts from nothing. The folder made again under the same path is a new one,
        // so the process has to enter it once more; it would otherwise still stand in the removed
        // one.
        fs::remove_all(dir);
        fs::create_directories(dir / "season");
        fs::current_path(dir);
        std::string target = c.linkTarget;
        // The first four characters, "../X", give way to the real name: "../X/season/REAL.LGD"
        // becomes "../" plus the folder's name plus "/season/REAL.LGD".
        if (target.rfind("../X/", 0) == 0)
            target = "../" + dir.filename().string() + target.substr(4);
        put(c.realFile, LEAGUE);
        // Made in each round, though only the last row goes through it. JAN05.LGD then leads to
        // HOP.LGD and that one to the real file.
        fs::create_symlink("season/REAL.LGD", "HOP.LGD");
        fs::create_symlink(target, "JAN05.LGD");
        ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", "new"), 0);
        EXPECT_TRUE(fs::is_symlink("JAN05.LGD"));
        // The link is still there and its text unchanged, so it was not made anew with a resolved
        // path.
        EXPECT_EQ(fs::read_symlink("JAN05.LGD"), target);
        EXPECT_EQ(get(c.realFile), "new");
        fs::path realFolder = (dir / c.realFile).parent_path();
        EXPECT_EQ(backupsIn(realFolder).size(), 1u) << "the backup is beside the file replaced";
        EXPECT_EQ(backupsIn(realFolder).begin()->second, LEAGUE);
        // Both ends of the link are searched, as a temporary file could have been left beside the
        // link or beside the real file.
        for (const fs::path& folder : {dir, dir / "season"})
            for (const std::string& name : namesIn(folder))
                EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
    // An absolute link; a link to a file not there yet creates it.
    fs::create_directory(dir / "later");
    fs::create_symlink(dir / "season/REAL.LGD", "ABS.LGD");
    fs::create_symlink("later/NEW.LGD", "DANGLING.LGD");
    EXPECT_EQ(files.writeFileAtomic("ABS.LGD", "absolute"), 0);
    EXPECT_EQ(get("season/REAL.LGD"), "absolute");
    // later/NEW.LGD does not exist; the save makes it where the link points and keeps the link.
    EXPECT_EQ(files.writeFileAtomic("DANGLING.LGD", "created"), 0);
    EXPECT_TRUE(fs::is_symlink("DANGLING.LGD"));
    EXPECT_EQ(get("later/NEW.LGD"), "created");
    // Links round in a loop name no file: the name itself becomes the file.
    fs::create_symlink("LOOP.LGD", "LOOP.LGD");
    // Following the links would never end, so the rename goes over the link itself.
    EXPECT_EQ(files.writeFileAtomic("LOOP.LGD", "loop"), 0);
    EXPECT_FALSE(fs::is_symlink("LOOP.LGD"));
    EXPECT_EQ(get("LOOP.LGD"), "loop");
}

// --- file systems that cannot flush, and files no league can be ---

// Every fsync answers `answer`.
class FsyncAnswers : public PosixOsCalls {
   public:
    explicit FsyncAnswers(int answer) : answer(answer) {}
    int fsync(int) override {
        // The descriptor is ignored, so a flush of a folder gets this answer as well as one of a
        // file.
        errno = answer;
        return -1;
    }
    int answer;
};

TEST_F(PosixFileSystemTest, AFileSystemThatCannotFlushStillSaves) {
    // EINVAL and ENOTSUP say that flushing is not possible there, and the save goes on. EIO and
    // ENOSPC say that the bytes may not have reached the disk, and the save must fail with the old
    // file in place.
    const std::pair<int, int> answers[] = {
        {EINVAL, 0}, {ENOTSUP, 0}, {EIO, err::DISK_MEDIA}, {ENOSPC, err::DISK_FULL}};
    for (auto [answer, number] : answers) {
        put("JAN05.LGD", LEAGUE);
        FsyncAnswers calls(answer);
        PosixFileSystem flushless(calls);
        EXPECT_EQ(flushless.writeFileAtomic("JAN05.LGD", "new"), number) << std::strerror(answer);
        EXPECT_EQ(get("JAN05.LGD"), number == 0 ? "new" : LEAGUE) << std::strerror(answer);
        EXPECT_EQ(namesIn(dir), std::set<std::string>{"JAN05.LGD"});
    }
}

// Counts the reads made.
class CountingReads : public PosixOsCalls {
   public:
    ssize_t read(int fd, void* buffer, size_t count) override {
        // Counted before the real call, so a read that fails would count too.
        ++reads;
        return PosixOsCalls::read(fd, buffer, count);
    }
    int reads = 0;
};

TEST_F(PosixFileSystemTest, AFileFarLargerThanAnyLeagueIsRefusedUnread) {
    const struct {
        const char* name;
        int64_t size;
        int number;
    } sizes[] = {
        {"at the limit", PosixFileSystem::MAX_READ_BYTES, 0},
        {"a byte over", PosixFileSystem::MAX_READ_BYTES + 1, err::TYPE_MISMATCH},
        {"a gigabyte", int64_t(1) << 30, err::TYPE_MISMATCH},
    };
    for (const auto& c : sizes) {
        // Opening for writing cuts the file of the round before to nothing, and truncate() then
        // stretches it to the wanted size.
        put("BIG.LGD", "");
        ASSERT_EQ(::truncate("BIG.LGD", c.size), 0);  // sparse: nothing is written
        CountingReads calls;
        PosixFileSystem counted(calls);
        std::string bytes = "as it was";
        EXPECT_EQ(counted.readFile("BIG.LGD", bytes), c.number) << c.name;
        if (c.number == 0) {
            // The limit itself is still allowed; one byte more is not.
            EXPECT_EQ(int64_t(bytes.size()), c.size) << c.name;
        } else {
            // No read at all: the refusal comes from the file's size, before memory is filled.
            EXPECT_EQ(calls.reads, 0) << c.name;
            EXPECT_EQ(bytes, "as it was") << c.name;
        }
    }
    // A file without a size, read without end.
    std::string bytes;
    // The device reports no size that could be refused beforehand, so the limit has to hold while
    // reading too, or this call would not return.
    EXPECT_EQ(files.readFile("/dev/zero", bytes), err::TYPE_MISMATCH);
}

// --- left-over temporary files and the one program per folder ---

pid_t endedProcess() {
    pid_t child = fork();
    if (child == 0) _exit(0);
    // Until it is waited for, an ended child still exists as a zombie and its number would look
    // like that of a running process.
    waitpid(child, nullptr, 0);
    return child;
}

TEST_F(PosixFileSystemTest, TemporaryFilesOfEndedProgramsAreRemovedOnEnteringAFolder) {
    const std::string ended = std::to_string(endedProcess());
    // The parent is another process than this one and is normally still running, which makes its
    // number fit for a save under way elsewhere.
    const std::string running = std::to_string(getppid());
    const std::string own = std::to_string(getpid());
    // Besides the running program's file these are near misses: no number, no counter, a letter
    // after the ending, no prefix. The cleaning must match the whole name, or it could delete a
    // user's file.
    const std::set<std::string> kept = {
        "JAN05.LGD",
        ".tenpin-" + running + "-1.tmp",  // a save under way in another program
        ".tenpin-x-1.tmp",
        ".tenpin-" + ended + ".tmp",
        ".tenpin-" + ended + "-1.tmpx",
        ended + "-1.tmp",
    };
    // The process's own number counts as stale because this program has made no temporary file
    // yet; such a file comes from an earlier process with the same number.
    const std::set<std::string> stale = {
        ".tenpin-" + ended + "-1.tmp", ".tenpin-" + ended + "-27.tmp",
        ".tenpin-" + own + "-3.tmp",  // a process of this number before us
    };
    fs::create_directories(dir / "other" / PosixFileSystem::BACKUP_FOLDER);
    for (const fs::path& folder : {dir, dir / "other"}) {
        for (const std::string& name : kept) put((folder / name).string(), "x");
        for (const std::string& name : stale) put((folder / name).string(), "x");
        put((folder / PosixFileSystem::BACKUP_FOLDER / (".tenpin-" + ended + "-2.tmp")).string(),
            "x");
        put((folder / PosixFileSystem::BACKUP_FOLDER / "JAN05.LGD.20260105-190000").string(), "x");
    }
    // put() makes no folders, so the top folder gets its backup folder here and the same two files
    // as the other one.
    fs::create_directories(dir / PosixFileSystem::BACKUP_FOLDER);
    put((dir / PosixFileSystem::BACKUP_FOLDER / (".tenpin-" + ended + "-2.tmp")).string(), "x");
    put((dir / PosixFileSystem::BACKUP_FOLDER / "JAN05.LGD.20260105-190000").string(), "x");

    // The starting folder is cleaned by holdFolder(), the next one by changeDirectory(): both ways
    // of entering a folder are covered.
    ASSERT_EQ(files.holdFolder(), 0);  // at start
    ASSERT_EQ(files.changeDirectory("other"), 0);
    for (const fs::path& folder : {dir, dir / "other"}) {
        SCOPED_TRACE(folder.string());
        std::set<std::string> expected = kept;
        // The subfolder stands in the top folder's list only. The backup folders are left out by
        // namesIn() and looked at separately.
        expected.insert("other");
        if (folder != dir) expected.erase("other");
        EXPECT_EQ(namesIn(folder), expected);
        // The temporary file inside the backup folder is gone too, and the real backup next to it
        // stays.
        EXPECT_EQ(backupsIn(folder).size(), 1u);
        EXPECT_TRUE(backupsIn(folder).count("JAN05.LGD.20260105-190000"));
    }
}

TEST_F(PosixFileSystemTest, OneProgramPerFolder) {
    fs::create_directories("second");
    fs::create_directories("third");
    // Two objects in one process play two programs. The hold must therefore belong to the object
    // and not to the process. The current directory, however, is shared by both.
    PosixFileSystem first, another;
    ASSERT_EQ(first.holdFolder(), 0);
    EXPECT_EQ(first.holdFolder(), 0) << "its own folder again";
    EXPECT_EQ(first.changeDirectory("."), 0) << "its own folder again";
    EXPECT_EQ(another.holdFolder(), err::FOLDER_IN_USE);

    // Moves the whole process, so relative paths from here on start at second, for the first
    // object as well.
    EXPECT_EQ(another.changeDirectory("second"), 0);
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "second"));
    EXPECT_EQ(another.changeDirectory(dir.string()), err::FOLDER_IN_USE);
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "second")) << "it stays where it was";
    // Seen from second, this path leads back to second itself, which the other object holds.
    EXPECT_EQ(first.changeDirectory("../second"), err::FOLDER_IN_USE);

    // Leaving a folder lets it go.
    const std::string second = (dir / "second").string(), third = (dir / "third").string();
    // From here the folders change hands in a chain: the first object goes to third and frees the
    // top folder, the other takes that and frees second, then the first takes second and frees
    // third. Each step works only if the one before let go.
    EXPECT_EQ(first.changeDirectory(third), 0);
    EXPECT_EQ(another.changeDirectory(dir.string()), 0);
    EXPECT_EQ(first.changeDirectory(second), 0) << "the second copy left it";
    {
        // Takes third and goes out of scope at the end of the block; its destructor has to release
        // the folder for the last check.
        PosixFileSystem ended;
        ASSERT_EQ(ended.changeDirectory(third), 0);
    }
    EXPECT_EQ(first.changeDirectory(third), 0) << "an ended program holds none";
}

struct ErrnoCase {
    int errnoValue;
    FileAction action;
    int number;
};
// The action matters as well as the errno: ENOENT is a missing file when opening or creating one,
// but a missing path when changing to a folder or listing it.
const ErrnoCase ERRNOS[] = {
    {ENOSPC, FileAction::readOrWrite, err::DISK_FULL},
    {EDQUOT, FileAction::readOrWrite, err::DISK_FULL},
    {EIO, FileAction::readOrWrite, err::DISK_MEDIA},
    {ENAMETOOLONG, FileAction::openFile, err::BAD_FILENAME},
    {ENOENT, FileAction::openFile, err::FILE_NOT_FOUND},
    {ENOENT, FileAction::createFile, err::FILE_NOT_FOUND},
    {ENOENT, FileAction::changeDirectory, err::PATH_NOT_FOUND},
    {ENOTDIR, FileAction::changeDirectory, err::PATH_NOT_FOUND},
    {ENOENT, FileAction::listDirectory, err::PATH_NOT_FOUND},
    {EACCES, FileAction::openFile, err::PERMISSION},
    {EPERM, FileAction::readOrWrite, err::PERMISSION},
    {EROFS, FileAction::openFile, err::PERMISSION},
    {EMFILE, FileAction::openFile, err::TOO_MANY_FILES},
    {ENFILE, FileAction::openFile, err::TOO_MANY_FILES},
    {ENOMEM, FileAction::readOrWrite, err::OUT_OF_MEMORY},
    {EISDIR, FileAction::readOrWrite, FILE_ACCESS_ERROR},
};

// A plain TEST without the fixture, since the numbers are worked out from the arguments and no
// folder is needed.
TEST(ErrorNumberTest, OperatingSystemFailuresInTheProgramsNumbers) {
    for (const ErrnoCase& c : ERRNOS)
        EXPECT_EQ(errorNumberOf(c.errnoValue, c.action), c.number) << std::strerror(c.errnoValue);
}

}  // namespace
}  // namespace tenpin
