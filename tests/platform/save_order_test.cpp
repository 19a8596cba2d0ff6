// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os_calls.hpp"
#include "platform/posix_file_system.hpp"

namespace tenpin {
namespace {

namespace fs = std::filesystem;

// A path as the full name of what it names, so that "./x" and "x" compare equal.
std::string resolved(const char* path) {
    return fs::weakly_canonical(fs::absolute(path)).string();
}

// The real calls, each one noted with the file it is made on; a write takes
// at most `writeLimit` bytes, as a busy disk may.
class RecordingOsCalls : public PosixOsCalls {
   public:
    int open(const char* path, int flags, mode_t mode) override {
        const std::string file = resolved(path);
        int fd = PosixOsCalls::open(path, flags, mode);
        if (fd >= 0) paths[fd] = file;
        note("open", file);
        return fd;
    }
    ssize_t write(int fd, const void* buffer, size_t count) override {
        note("write", paths[fd]);
        return PosixOsCalls::write(fd, buffer, std::min(count, writeLimit));
    }
    int fsync(int fd) override {
        note("fsync", paths[fd]);
        return PosixOsCalls::fsync(fd);
    }
    int close(int fd) override {
        note("close", paths[fd]);
        return PosixOsCalls::close(fd);
    }
    int rename(const char* from, const char* to) override {
        note("rename", resolved(from) + " -> " + resolved(to));
        return PosixOsCalls::rename(from, to);
    }
    void syncDirectory(const char* path) override {
        note("syncDirectory", resolved(path));
        PosixOsCalls::syncDirectory(path);
    }

    // "call what" for each call, in order.
    std::vector<std::string> log;
    size_t writeLimit = static_cast<size_t>(-1);

   private:
    void note(const char* call, const std::string& what) {
        log.push_back(std::string(call) + " " + what);
    }
    std::map<int, std::string> paths;
};

class SaveOrder : public ::testing::Test {
   protected:
    void SetUp() override {
        before = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "tenpin-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = fs::canonical(pattern);
        fs::current_path(dir);
    }
    void TearDown() override {
        fs::current_path(before);
        fs::remove_all(dir);
    }
    static std::string contents(const std::string& name) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    fs::path before, dir;
};

// Where the first entry of `log` that starts with `prefix` stands; -1 when none.
int indexOf(const std::vector<std::string>& log, const std::string& prefix, int from = 0) {
    for (int i = from; i < int(log.size()); ++i)
        if (log[i].rfind(prefix, 0) == 0) return i;
    return -1;
}

struct SaveCase {
    const char* what;
    bool replacing;
    size_t writeLimit;
};
const SaveCase kSaves[] = {
    {"a new file in one write", false, static_cast<size_t>(-1)},
    {"a new file in short writes", false, 7},
    {"an old file replaced", true, static_cast<size_t>(-1)},
    {"an old file replaced in short writes", true, 100},
};

// Only what is on the disk may replace the old week: every byte is written,
// the temporary file is flushed to disk and closed, then renamed over the old
// file, and last the directory's new entry is flushed too.
TEST_F(SaveOrder, WriteFlushRenameThenTheDirectory) {
    const std::string bytes(1000, 'x');
    for (const SaveCase& c : kSaves) {
        SCOPED_TRACE(c.what);
        if (c.replacing)
            std::ofstream("JAN05.LGD") << "old week";
        else
            fs::remove("JAN05.LGD");
        RecordingOsCalls calls;
        calls.writeLimit = c.writeLimit;
        PosixFileSystem files(calls);
        ASSERT_EQ(files.writeFileAtomic("JAN05.LGD", bytes), 0);
        EXPECT_EQ(contents("JAN05.LGD"), bytes);
        const std::vector<std::string>& log = calls.log;
        SCOPED_TRACE(::testing::PrintToString(log));

        const int opened = indexOf(log, "open ");
        ASSERT_GE(opened, 0);
        const std::string temp = log[opened].substr(5);
        EXPECT_NE(temp, (dir / "JAN05.LGD").string()) << "never written in place";
        EXPECT_EQ(fs::path(temp).parent_path(), dir) << "the temporary file stands beside it";

        const int fsynced = indexOf(log, "fsync " + temp);
        const int closed = indexOf(log, "close " + temp);
        const int renamed = indexOf(log, "rename " + temp + " -> " + (dir / "JAN05.LGD").string());
        // The league folder itself, not the backup folder inside it.
        const int dirSynced =
            int(std::find(log.begin(), log.end(), "syncDirectory " + dir.string()) - log.begin());
        ASSERT_LT(dirSynced, int(log.size())) << "the directory is flushed";
        ASSERT_GE(fsynced, 0) << "the temporary file is flushed to disk";
        ASSERT_GE(renamed, 0);
        ASSERT_GE(dirSynced, 0) << "the directory is flushed after the rename";
        EXPECT_LT(opened, fsynced);
        EXPECT_LT(fsynced, closed);
        EXPECT_LT(closed, renamed);
        EXPECT_LT(renamed, dirSynced);

        int writes = 0;
        for (int i = 0; i < int(log.size()); ++i) {
            if (log[i] != "write " + temp) continue;
            ++writes;
            EXPECT_GT(i, opened);
            EXPECT_LT(i, fsynced) << "no byte is written after the flush";
        }
        const size_t perWrite = std::min(c.writeLimit, bytes.size());
        EXPECT_EQ(writes, int((bytes.size() + perWrite - 1) / perWrite));
    }
}

}  // namespace
}  // namespace tenpin
