// SPDX-License-Identifier: MIT
#include "platform/output_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/ports.hpp"

namespace tenpin {
namespace {

namespace fs = std::filesystem;

// Writes reports with writeOutputFile() and writeOutputFiles() to real files, links, FIFOs,
// devices and a socket, then checks the error number, the bytes and what still stands at the name.
// Every test has its own folder, made by SetUp() and removed by TearDown(); put() and get() take
// names inside it, while kindAt() takes a full path and so can look at devices. get() reads
// through a link and kindAt() does not, which tells a link written through from one replaced by a
// file. names() shows whether anything was left behind.
class OutputFileTest : public ::testing::Test {
   protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tenpin-out-XXXXXX").string();
        // mkdtemp() writes the final name over the X's, so it needs the string's own buffer. A
        // failure here also keeps the test body from running.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string at(const std::string& name) const { return (dir / name).string(); }
    void put(const std::string& name, const std::string& bytes) const {
        std::ofstream(at(name), std::ios::binary) << bytes;
    }
    // A missing file gives an empty string as well, so compare with bytes that are not empty when
    // the file must exist.
    std::string get(const std::string& name) const {
        std::ifstream in(at(name), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // What stands at the name itself: 'f' file, 'l' link, 'p' FIFO, 'c' device, 'd' folder.
    char kindAt(const std::string& path) const {
        struct stat info;
        if (::lstat(path.c_str(), &info) < 0) return '-';
        if (S_ISLNK(info.st_mode)) return 'l';
        if (S_ISFIFO(info.st_mode)) return 'p';
        if (S_ISCHR(info.st_mode)) return 'c';
        if (S_ISDIR(info.st_mode)) return 'd';
        // A socket has no letter of its own and comes out as '?'.
        return S_ISREG(info.st_mode) ? 'f' : '?';
    }
    // Hidden names are included, so a temporary file starting with a dot would show. A set makes
    // the order of the directory irrelevant.
    std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir))
            found.insert(entry.path().filename().string());
        return found;
    }
    fs::path dir;
};

TEST_F(OutputFileTest, AFileOrANewNameIsReplacedWholeAndALinkStaysALink) {
    put("week.txt", "old");
    // Tighter than the mode a new file usually gets, so a replacement that did not copy the mode
    // would be noticed below.
    ASSERT_EQ(::chmod(at("week.txt").c_str(), 0600), 0);
    put("real.txt", "old real");
    fs::create_symlink("real.txt", dir / "link.txt");
    // later.txt does not exist yet: the write has to create it through the link.
    fs::create_symlink("later.txt", dir / "dangling.txt");
    const struct {
        const char* name;
        char kindAfter;
        const char* written;  // the file that gets the bytes
    } cases[] = {
        {"week.txt", 'f', "week.txt"},
        {"new.txt", 'f', "new.txt"},
        {"link.txt", 'l', "real.txt"},
        {"dangling.txt", 'l', "later.txt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writeOutputFile(at(c.name), std::string("bytes of ") + c.name), 0) << c.name;
        EXPECT_EQ(kindAt(at(c.name)), c.kindAfter) << c.name;
        EXPECT_EQ(get(c.written), std::string("bytes of ") + c.name) << c.name;
    }
    struct stat info;
    ASSERT_EQ(::stat(at("week.txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the replaced file's mode is kept";
    EXPECT_EQ(names(), (std::set<std::string>{"week.txt", "new.txt", "real.txt", "link.txt",
                                              "dangling.txt", "later.txt"}))
        << "no temporary file is left";
}

// A device or a FIFO is written into, as `cat > OUT` would: it stays what it is.
TEST_F(OutputFileTest, ADeviceOrAFifoIsWrittenIntoAndStaysWhatItIs) {
    fs::create_symlink("/dev/null", dir / "null.txt");
    EXPECT_EQ(writeOutputFile("/dev/null", "into the device"), 0);
    EXPECT_EQ(kindAt("/dev/null"), 'c');
    EXPECT_EQ(writeOutputFile(at("null.txt"), "through a link"), 0);
    EXPECT_EQ(kindAt(at("null.txt")), 'l');
    EXPECT_EQ(kindAt("/dev/null"), 'c');
    // On Linux every write to /dev/full fails with ENOSPC, which shows that an error while writing
    // straight into a device is reported too.
    EXPECT_EQ(writeOutputFile("/dev/full", "no room"), err::DISK_FULL);
    EXPECT_EQ(kindAt("/dev/full"), 'c');

    // The first round writes to the FIFO by its own name, the second through a link to it.
    for (const char* name : {"fifo", "fifo-link"}) {
        ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
        if (std::string(name) == "fifo-link") fs::create_symlink("fifo", dir / name);
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        // Opening a FIFO for writing waits until somebody opens it for reading, so a second
        // process has to be the reader.
        pid_t reader = fork();
        if (reader == 0) {
            // The reader copies what it gets into the pipe, as `cat fifo` would.
            close(ends[0]);
            int fd = ::open(at("fifo").c_str(), O_RDONLY);
            char buffer[256];
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                if (::write(ends[1], buffer, size_t(n)) != n) break;
            // _exit() skips the exit handlers and the output buffers copied from the parent, which
            // would otherwise run or be printed twice.
            _exit(0);
        }
        // While the parent held this end open, its read loop below would never see the end of the
        // pipe and would hang.
        close(ends[1]);
        EXPECT_EQ(writeOutputFile(at(name), "the report"), 0) << name;
        std::string got;
        char buffer[256];
        for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
            got.append(buffer, size_t(n));
        close(ends[0]);
        waitpid(reader, nullptr, 0);
        EXPECT_EQ(got, "the report") << name;
        EXPECT_EQ(kindAt(at("fifo")), 'p') << name;
        EXPECT_EQ(kindAt(at(name)), std::string(name) == "fifo" ? 'p' : 'l') << name;
        // In the first round there is no link and the call does nothing. Both names must be gone
        // before the next round, or mkfifo() fails.
        fs::remove(at("fifo-link"));
        fs::remove(at("fifo"));
    }
}

TEST_F(OutputFileTest, AFolderALeagueFileAndASocketAreRefused) {
    fs::create_directory(dir / "folder");
    fs::create_symlink("folder", dir / "folder-link.txt");
    put("JAN05.LGD", "the league");
    fs::create_symlink("JAN05.LGD", dir / "week.txt");
    // NEW.LGD does not exist, so the refusal has to come from the name the link leads to and not
    // from a file found there.
    fs::create_symlink("NEW.LGD", dir / "new.txt");
    int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string socketPath = at("socket.txt");
    // sun_path is a short fixed array. Staying strictly below its size leaves room for the closing
    // zero that address{} put there.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const struct {
        const char* name;
        int number;
        char kindAfter;
    } cases[] = {
        {"folder", err::IS_A_FOLDER, 'd'},
        {"folder-link.txt", err::IS_A_FOLDER, 'l'},
        {"JAN05.LGD", err::LEAGUE_FILE, 'f'},
        {"week.txt", err::LEAGUE_FILE, 'l'},  // the name leads to a league file
        {"new.txt", err::LEAGUE_FILE, 'l'},   // and would make one
        {"socket.txt", err::NOT_A_FILE, '?'},
    };
    // Taken once everything is set up, so whatever a refused write makes or removes shows as a
    // difference.
    const std::set<std::string> before = names();
    for (const auto& c : cases) {
        EXPECT_EQ(writeOutputFile(at(c.name), "a report"), c.number) << c.name;
        // The socket has no kind worth comparing; the list of names at the end still shows that it
        // was not removed.
        if (c.kindAfter != '?') {
            EXPECT_EQ(kindAt(at(c.name)), c.kindAfter) << c.name;
        }
    }
    ::close(sock);
    EXPECT_EQ(get("JAN05.LGD"), "the league");
    EXPECT_EQ(names(), before) << "nothing is made or left";
}

// Several outputs go in together: a failure at any one leaves every old file.
TEST_F(OutputFileTest, SeveralFilesAreAllOrNothing) {
    for (const char* name : {"a.csv", "b.csv", "c.csv"}) put(name, std::string("old ") + name);
    // The entry that cannot be written stands last, after two existing files and a new one, so a
    // function that replaced files one by one would already have changed those.
    std::vector<std::pair<std::string, std::string>> files = {{at("a.csv"), "new a"},
                                                              {at("b.csv"), "new b"},
                                                              {at("new.csv"), "new"},
                                                              {at("missing/d.csv"), "new d"}};
    std::string failed;
    EXPECT_EQ(writeOutputFiles(files, failed), err::FILE_NOT_FOUND);
    EXPECT_EQ(failed, at("missing/d.csv"));
    EXPECT_EQ(get("a.csv"), "old a.csv");
    EXPECT_EQ(get("b.csv"), "old b.csv");
    EXPECT_EQ(names(), (std::set<std::string>{"a.csv", "b.csv", "c.csv"}));

    // Only the failing entry is exchanged, so the same list now goes through and new.csv appears.
    files.back() = {at("c.csv"), "new c"};
    EXPECT_EQ(writeOutputFiles(files, failed), 0);
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(get(std::string(name) + ".csv"), std::string("new ") + name);
    EXPECT_EQ(names(), (std::set<std::string>{"a.csv", "b.csv", "c.csv", "new.csv"}));
}

}  // namespace
}  // namespace tenpin
