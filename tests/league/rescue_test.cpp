// SPDX-License-Identifier: MIT
#include "league/rescue.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "league/league_file.hpp"
#include "league/league_fixtures.hpp"
#include "platform/posix_file_system.hpp"
#include "support/fakes.hpp"

namespace tenpin::test {
namespace {

namespace fs = std::filesystem;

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
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "leagues");
        fs::create_directories(root / "home");
        fs::current_path(root / "leagues");
        const char* home = std::getenv("HOME");
        savedHome = home ? home : "";
        setenv("HOME", (root / "home").c_str(), 1);
    }
    void TearDown() override {
        setenv("HOME", savedHome.c_str(), 1);
        fs::current_path(before);
        fs::remove_all(root);
    }
    fs::path before, root;
    std::string savedHome;
};

struct RescueCase {
    const char* name;
    std::vector<std::string> taken;  // names in the league folder already
    bool folderGone;
    std::string written;  // relative to the root
};
const RescueCase RESCUES[] = {
    {"a folder of its own", {"JAN05.LGD"}, false, "leagues/RESCUE.LGD"},
    {"a rescue file there", {"RESCUE.LGD"}, false, "leagues/RESCUE2.LGD"},
    {"two there", {"RESCUE.LGD", "RESCUE2.LGD"}, false, "leagues/RESCUE3.LGD"},
    {"the folder removed meanwhile", {}, true, "home/RESCUE.LGD"},
};

TEST_F(Rescue, TheLeagueAsItStandsGoesToANewLeagueFile) {
    for (const RescueCase& c : RESCUES) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "home");
        fs::create_directories(root / "home");
        fs::remove_all(root / "leagues");
        fs::create_directories(root / "leagues");
        fs::current_path(root / "leagues");
        for (const std::string& name : c.taken) std::ofstream(name) << "taken " << name;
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
        EXPECT_EQ(fs::weakly_canonical(written), fs::weakly_canonical(expected));
        std::string bytes = bytesOf(expected);
        EXPECT_EQ(bytes, formatLeagueFile(p.league));
        League readBack;
        ASSERT_EQ(parseLeagueFile(bytes, readBack), 0);
        EXPECT_EQ(readBack.teams[0].grandTotal, 2345);
        for (const std::string& name : c.taken) {
            if (!c.folderGone) {
                EXPECT_EQ(bytesOf(root / "leagues" / name), "taken " + name);
            }
        }
        EXPECT_EQ(p.saveState, SaveState::changed) << "a rescue file is no Save Data";
    }
}

TEST_F(Rescue, NoFolderThatTakesItIsSaid) {
    FakeTerminal terminal;
    MemoryFileSystem files;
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

}  // namespace
}  // namespace tenpin::test
