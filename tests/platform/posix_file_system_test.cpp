#include "platform/posix_file_system.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
        before = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "tenpin-fs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(before);
        fs::remove_all(dir);
    }

    static void put(const std::string& name, const std::string& bytes) {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string get(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Every name in `path`, hidden ones included.
    static std::set<std::string> namesIn(const fs::path& path) {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(path))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path before, dir;
    PosixFileSystem files;
};

const std::string LEAGUE = "TUESDAY MIXED,A,B,C,D,E\r\n 1 , 2 \r\n\x8e\x99\x9a\r\n";

TEST_F(PosixFileSystemTest, ReadsTheWholeFile) {
    std::string big(300000, 'x');
    big[123456] = '\0';
    put("BIG.LGD", big);
    std::string bytes = "left over";
    EXPECT_EQ(files.readFile("BIG.LGD", bytes), 0);
    EXPECT_EQ(bytes, big);
    EXPECT_EQ(files.readFile("EMPTY.LGD", bytes), err::FILE_NOT_FOUND);
    EXPECT_EQ(bytes, big) << "a failed read leaves the bytes alone";
}

TEST_F(PosixFileSystemTest, WritesAndReplacesLeavingNoTemporaryFile) {
    EXPECT_EQ(files.writeFileAtomic("JAN05.LGD", LEAGUE), 0);
    EXPECT_EQ(get("JAN05.LGD"), LEAGUE);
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
    EXPECT_EQ(namesIn(dir / "season"), (std::set<std::string>{"START.LGD"}));
    EXPECT_EQ(files.writeFileAtomic("missing/START.LGD", LEAGUE), err::FILE_NOT_FOUND);
}

// The folder taken away under the program: an unexpected error, whose
// "goto main menu" keeps the week, not "Path Not Found" and the files menu.
TEST_F(PosixFileSystemTest, SavingIntoAFolderRemovedMeanwhileIsFileNotFound) {
    fs::create_directory("gone");
    fs::current_path("gone");
    fs::remove(dir / "gone");
    EXPECT_EQ(files.writeFileAtomic("JAN05.LGD", LEAGUE), err::FILE_NOT_FOUND);
}

// Records the temporary file's name as the file system creates it.
class RecordingOsCalls : public FailingOsCalls {
   public:
    using FailingOsCalls::FailingOsCalls;
    int open(const char* path, int flags, mode_t mode) override {
        if (flags & O_CREAT) created = path;
        return FailingOsCalls::open(path, flags, mode);
    }
    std::string created;
};

TEST_F(PosixFileSystemTest, TheTemporaryFileIsHiddenAndNeverALeagueFile) {
    RecordingOsCalls calls;
    PosixFileSystem recorded(calls);
    ASSERT_EQ(recorded.writeFileAtomic("JAN05.LGD", LEAGUE), 0);
    std::string name = fs::path(calls.created).filename().string();
    EXPECT_EQ(fs::path(calls.created).parent_path(), fs::path("."));
    EXPECT_EQ(name.rfind(PosixFileSystem::TEMP_PREFIX, 0), 0u) << name;
    EXPECT_NE(name.substr(name.size() - 4), ".LGD");
}

struct Failure {
    int errnoValue;
    int number;
};
const Failure FAILURES[] = {
    {ENOSPC, err::DISK_FULL}, {EIO, err::DISK_MEDIA}, {EACCES, err::PERMISSION}};

TEST_F(PosixFileSystemTest, AFailureAtAnyStepOfASaveLeavesTheOldFile) {
    put("JAN05.LGD", LEAGUE);
    FailingOsCalls counting;
    PosixFileSystem counted(counting);
    ASSERT_EQ(counted.writeFileAtomic("JAN05.LGD", "the new week"), 0);
    const int steps = counting.calls;
    ASSERT_GE(steps, 5);  // check, create, write, flush, close, rename
    put("JAN05.LGD", LEAGUE);

    for (const Failure& f : FAILURES) {
        for (int k = 1; k <= steps; ++k) {
            FailingOsCalls failing(k, f.errnoValue);
            PosixFileSystem fails(failing);
            EXPECT_EQ(fails.writeFileAtomic("JAN05.LGD", "the new week"), f.number)
                << "errno " << f.errnoValue << " at step " << k;
            EXPECT_EQ(get("JAN05.LGD"), LEAGUE) << "step " << k;
            EXPECT_EQ(namesIn(dir), std::set<std::string>{"JAN05.LGD"}) << "step " << k;
        }
        FailingOsCalls failing(0, f.errnoValue);
        PosixFileSystem fails(failing);
        ASSERT_EQ(fails.writeFileAtomic("NEW.LGD", "x"), 0);
        ASSERT_EQ(failing.calls, steps) << "a new file takes the same steps";
        for (int k = 1; k <= steps; ++k) {
            FailingOsCalls failingNew(k, f.errnoValue);
            PosixFileSystem failsNew(failingNew);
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
    const int steps = counting.calls;
    for (const Failure& f : FAILURES) {
        for (int k = 1; k <= steps; ++k) {
            FailingOsCalls failing(k, f.errnoValue);
            PosixFileSystem fails(failing);
            std::string read = "as it was";
            EXPECT_EQ(fails.readFile("JAN05.LGD", read), f.number) << "step " << k;
            EXPECT_EQ(read, "as it was");
        }
    }
}

TEST_F(PosixFileSystemTest, AReadOnlyFileIsNotReplaced) {
    put("JAN05.LGD", LEAGUE);
    FailingOsCalls refuses(1, EACCES);  // the check whether the file may be written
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
    timespec times[2] = {{0, UTIME_OMIT}, {1700000000, 123456789}};
    ASSERT_EQ(utimensat(AT_FDCWD, "jan12.lgd", times, 0), 0);

    std::vector<DirEntry> entries;
    ASSERT_EQ(files.listDirectory(entries), 0);
    std::map<std::string, int64_t> listed;
    for (const DirEntry& e : entries) listed[e.name] = e.modifiedNanos;
    EXPECT_EQ(listed.size(), 4u);
    EXPECT_TRUE(listed.count("JAN05.LGD"));
    EXPECT_TRUE(listed.count("LINK.LGD"));
    EXPECT_TRUE(listed.count(".hidden"));
    EXPECT_EQ(listed["jan12.lgd"], 1700000000123456789);
}

TEST_F(PosixFileSystemTest, NamesAreCodePage437InTheProgram) {
    put("\xc3\x89T\xc3\x89.LGD", LEAGUE);  // ÉTÉ.LGD in UTF-8
    put("BAD\xff.LGD", "a");               // no character at all
    put("\xe2\x82\xac.LGD", "b");          // the euro sign, which the code page lacks
    std::vector<DirEntry> entries;
    ASSERT_EQ(files.listDirectory(entries), 0);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "\x90T\x90.LGD");
    std::string bytes;
    EXPECT_EQ(files.readFile(entries[0].name, bytes), 0);
    EXPECT_EQ(bytes, LEAGUE);
    EXPECT_EQ(files.writeFileAtomic("\x84T\x82.LGD", "x"), 0);  // äté
    EXPECT_EQ(get("\xc3\xa4T\xc3\xa9.LGD"), "x");
}

TEST_F(PosixFileSystemTest, ChangesDirectory) {
    fs::create_directories("leagues/2026");
    put("FILE.LGD", "a");
    EXPECT_EQ(files.changeDirectory("leagues/2026"), 0);
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "leagues/2026"));
    EXPECT_EQ(files.changeDirectory(".."), 0);
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "leagues"));
    EXPECT_EQ(files.changeDirectory("nowhere"), err::PATH_NOT_FOUND);
    EXPECT_EQ(files.changeDirectory("../FILE.LGD"), err::PATH_NOT_FOUND);
    EXPECT_EQ(files.changeDirectory(""), err::PATH_NOT_FOUND);
    EXPECT_EQ(files.changeDirectory(std::string(5000, 'a')), err::BAD_FILENAME);
    EXPECT_EQ(fs::current_path(), fs::canonical(dir / "leagues"));
}

TEST_F(PosixFileSystemTest, TheListingFailsOnlyForARealFailure) {
    put("A.LGD", "a");
    FailingOsCalls listFails(1, EIO);
    PosixFileSystem failing(listFails);
    std::vector<DirEntry> entries{{"OLD", 1}};
    EXPECT_EQ(failing.listDirectory(entries), err::DISK_MEDIA);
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
    for (auto [reason, number] : {std::pair{EIO, err::DISK_MEDIA}, {EACCES, err::PERMISSION}}) {
        FailingOsCalls failing(2, reason);
        PosixFileSystem fails(failing);
        EXPECT_EQ(fails.listDirectory(entries), number) << std::strerror(reason);
    }
}

TEST_F(PosixFileSystemTest, LinksThatLeadNowhereAreLeftOutOfTheListing) {
    put("JAN05.LGD", "a");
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
    std::string savedHome = saved ? saved : "";
    setenv("HOME", "/home/secretary", 1);
    EXPECT_EQ(files.homeDirectory(), "/home/secretary");
    setenv("HOME", "", 1);
    std::string account = files.homeDirectory();
    EXPECT_FALSE(account.empty());
    EXPECT_EQ(account[0], '/');
    if (saved)
        setenv("HOME", savedHome.c_str(), 1);
    else
        unsetenv("HOME");
}

struct ErrnoCase {
    int errnoValue;
    FileAction action;
    int number;
};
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

TEST(ErrorNumberTest, OperatingSystemFailuresInTheProgramsNumbers) {
    for (const ErrnoCase& c : ERRNOS)
        EXPECT_EQ(errorNumberOf(c.errnoValue, c.action), c.number) << std::strerror(c.errnoValue);
}

}  // namespace
}  // namespace tenpin
