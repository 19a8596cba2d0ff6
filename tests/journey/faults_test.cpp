// SPDX-License-Identifier: MIT
// Faults at every step of a save, a load and a report: the files on disk stay
// as they were, no temporary file is left, the error screen is shown and the
// program goes on where it should.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "league/league_file.hpp"
#include "platform/os_calls.hpp"
#include "platform/posix_file_system.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace tenpin {
namespace {

using test::CapturePrinter;
using test::FakeClock;
using test::FakeTerminal;
using test::OutOfKeys;
using test::screenText;

// Runs the program over scripted keys again and again, each time with another os call or printer
// send made to fail. A first run without a fault counts the calls; for the saves a shorter run
// tells how many come before the save, and the loops fail those after it one by one. Each failing
// run of a save or a load is followed by a comparison of the folder with its earlier contents. The
// folder must be back in its starting state before the next run, or the call numbers and the
// comparisons no longer hold.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A folder holding the demo league, entered for the test.
class Faults : public ::testing::Test {
   protected:
    void SetUp() override {
        home = std::filesystem::current_path();
        char pattern[] = "/tmp/tenpin-faults-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        std::filesystem::path demo = std::filesystem::path(TENPIN_SOURCE_DIR) / "examples/demo";
        for (const char* name : {"START.LGD", "JAN05.LGD", "JAN12.LGD", "JAN19.LGD"}) {
            std::filesystem::copy_file(demo / name, folder / name);
            // The newest week last, where the files menu's highlight starts.
            std::filesystem::last_write_time(
                folder / name,
                std::filesystem::file_time_type::clock::now() - std::chrono::hours(100 - order++));
        }
        // The program is given no path, so it works in the current directory; `home` keeps the old
        // one for TearDown.
        std::filesystem::current_path(folder);
        before = snapshot();
    }
    void TearDown() override {
        // Leaves the folder before removing it, so that the process is not left in a directory
        // that is gone.
        std::filesystem::current_path(home);
        std::filesystem::remove_all(folder);
    }
    // Maps each file name to its bytes, so one comparison of two maps finds a changed file, a
    // missing one and a temporary file left behind.
    std::map<std::string, std::string> snapshot() const {
        std::map<std::string, std::string> files;
        // The files; the backup folder is looked at by backupsIn.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (!entry.is_directory())
                files[entry.path().filename().string()] = bytesOf(entry.path());
        return files;
    }

    // Runs the program from the files menu over `keys` with the os calls given;
    // returns the screen when the keys ran out or the program ended.
    std::string run(OsCalls& calls, std::initializer_list<std::string> keys,
                    League* league = nullptr) {
        return runKeys(calls, std::vector<std::string>(keys), league);
    }
    // Builds a new Program and a new file system for each run, so nothing but the folder and
    // `league` carries over from one run to the next, and the same keys make the same os calls up
    // to the one that fails.
    std::string runKeys(OsCalls& calls, const std::vector<std::string>& keys,
                        League* league = nullptr) {
        PosixFileSystem files(calls);
        FakeTerminal terminal;
        CapturePrinter printer;
        FakeClock clock;
        Program p(terminal, files, printer, clock);
        // `league` goes both ways: it is the league in memory at the start, and below it receives
        // the one the program held at the end, also after a failure.
        if (league) p.league = *league;
        for (const auto& k : keys) terminal.keys({k});
        // Running out of keys is the usual end of a run: the exception leaves the program at the
        // screen where it waited, which is then read from `p`.
        try {
            runProgram(p, Place::filesMenu);
        } catch (const OutOfKeys&) {
        }
        if (league) *league = p.league;
        lastPlace = screenText(p);
        return lastPlace;
    }

    std::filesystem::path home, folder;
    std::map<std::string, std::string> before;
    std::string lastPlace;
    // Counts the files copied by SetUp: START.LGD is dated 100 hours back, JAN05.LGD 99, JAN12.LGD
    // 98 and JAN19.LGD 97.
    int order = 0;
};

const std::initializer_list<std::string> SAVE_KEYS = {
    key::ENTER,                                                     // open JAN19.LGD
    "3",        key::ENTER,                                         // Save Data
    "J",        "A",        "N", key::ENTER, "2", "6", key::ENTER,  // as JAN26.LGD
};

struct FaultKind {
    int error;  // errno of the failing call
    // Text that must be found on the screen when the call fails.
    std::string shown;
    std::string goOn;  // the key that leaves the error screen for the main menu
};

// The texts are searched for letter by letter, "midea" and the two spaces before 70 included, so
// they must change together with the program's screens.
const FaultKind KINDS[] = {
    {ENOSPC, "Disk is full", "x"},
    {EIO, "Disk midea error", "x"},
    {EACCES, "It is error number  70", "2"},
};

// If the load makes 10 calls and load and save together 17, calls 11 to 17 are failed in turn,
// once for each kind of fault.
TEST_F(Faults, EveryStepOfASaveCanFail) {
    FailingOsCalls counting;
    run(counting, SAVE_KEYS);
    ASSERT_TRUE(std::filesystem::exists(folder / "JAN26.LGD"));
    std::string saved = bytesOf(folder / "JAN26.LGD");
    // The file of the good run is kept only as bytes to compare with; the folder must be as in
    // `before` when the failing runs start.
    std::filesystem::remove(folder / "JAN26.LGD");
    int all = counting.calls;

    // Stops where the file name would be typed, so its count takes in all calls made before the
    // save itself.
    FailingOsCalls loadOnly;
    run(loadOnly, {key::ENTER, "3", key::ENTER});
    int load = loadOnly.calls;
    // Without this check an empty range would let the loop below pass having tested nothing.
    ASSERT_LT(load, all);

    for (const FaultKind& kind : KINDS) {
        int refused = 0;
        for (int k = load + 1; k <= all; ++k) {
            FailingOsCalls failing(k, kind.error);
            std::string screen = run(failing, SAVE_KEYS);
            auto after = snapshot();
            if (after.count("JAN26.LGD")) {
                // A failure after the file was complete: it must be whole.
                EXPECT_EQ(after["JAN26.LGD"], saved) << "call " << k;
                // Taken out of the map so that the comparison with `before` at the end of the loop
                // serves both outcomes.
                after.erase("JAN26.LGD");
            } else {
                EXPECT_NE(screen.find(kind.shown), std::string::npos)
                    << "call " << k << " failing with " << kind.error << ":\n"
                    << screen;
                ++refused;
                // The first run ended with its keys, so the fault is played again from the start
                // with one key more, which must lead from the error screen to the main menu.
                FailingOsCalls again(k, kind.error);
                std::initializer_list<std::string> keys = SAVE_KEYS;
                std::vector<std::string> more(keys.begin(), keys.end());
                more.push_back(kind.goOn);
                screen = runKeys(again, more);
                EXPECT_NE(screen.find("M A I M  M E N U"), std::string::npos)
                    << "call " << k << " failing with " << kind.error << ":\n"
                    << screen;
            }
            // `after` was taken before the second run, so this judges the first failing run alone.
            EXPECT_EQ(after, before) << "call " << k << " failing with " << kind.error;
            std::filesystem::remove(folder / "JAN26.LGD");
        }
        // With load 10 and all 17, seven calls are failed and at least six of them must leave no
        // JAN26.LGD.
        EXPECT_GE(refused, all - load - 1) << "only a failure after the rename may leave the file";
    }
}

// Over JAN19.LGD, in 14 on 1: the replaced week goes to the backup folder first.
const std::initializer_list<std::string> SAVE_OVER_KEYS = {
    key::ENTER,  // open JAN19.LGD
    "8",        key::ENTER, "1", "4",        key::ENTER, "1", key::ENTER, key::ENTER,  // colours
    "3",        key::ENTER,                                                            // Save Data
    "J",        "A",        "N", key::ENTER, "1",        "9", key::ENTER,  // as JAN19.LGD
};

// Gives an empty map when there is no backup folder yet, since listing a missing directory would
// throw.
std::map<std::string, std::string> backupsIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> backups;
    std::filesystem::path backupFolder = folder / PosixFileSystem::BACKUP_FOLDER;
    if (!std::filesystem::exists(backupFolder)) return backups;
    for (const auto& entry : std::filesystem::directory_iterator(backupFolder))
        backups[entry.path().filename().string()] = bytesOf(entry.path());
    return backups;
}

// Whether a run got as far as replacing the week is told by the bytes of JAN19.LGD, as the name
// exists before and after. The colours are changed first so that the old and the new week differ.
TEST_F(Faults, EveryStepOfASaveOverAWeekCanFailAndKeepsTheBackups) {
    // An older backup of the week, which nothing may touch.
    std::filesystem::create_directory(folder / PosixFileSystem::BACKUP_FOLDER);
    std::ofstream(folder / PosixFileSystem::BACKUP_FOLDER / "JAN19.LGD.20270112-190000")
        << "an older JAN19";
    const std::string oldWeek = bytesOf(folder / "JAN19.LGD");
    const auto files = snapshot();
    const auto backups = backupsIn(folder);

    FailingOsCalls counting;
    League saved;
    run(counting, SAVE_OVER_KEYS, &saved);
    const std::string newWeek = bytesOf(folder / "JAN19.LGD");
    ASSERT_TRUE(newWeek != oldWeek);
    ASSERT_TRUE(newWeek == formatLeagueFile(saved));
    auto afterSave = backupsIn(folder);
    // The older backup made above and the one the save has just made of the replaced week.
    ASSERT_EQ(afterSave.size(), 2u);
    int all = counting.calls;
    // Undoes the good run: the old week goes back and the backup folder again holds the older
    // backup alone, as recorded in `files` and `backups`.
    std::ofstream(folder / "JAN19.LGD", std::ios::binary) << oldWeek;
    std::filesystem::remove_all(folder / PosixFileSystem::BACKUP_FOLDER);
    std::filesystem::create_directory(folder / PosixFileSystem::BACKUP_FOLDER);
    std::ofstream(folder / PosixFileSystem::BACKUP_FOLDER / "JAN19.LGD.20270112-190000")
        << "an older JAN19";

    FailingOsCalls loadOnly;
    std::initializer_list<std::string> keys = SAVE_OVER_KEYS;
    // The last seven keys are the file name, J A N ENTER 1 9 ENTER; without them the run stops
    // after Save Data is chosen. The 7 must follow any change to SAVE_OVER_KEYS.
    std::vector<std::string> upToSave(keys.begin(), keys.end() - 7);
    runKeys(loadOnly, upToSave);
    int load = loadOnly.calls;
    ASSERT_LT(load, all);

    for (const FaultKind& kind : KINDS) {
        int refused = 0;
        for (int k = load + 1; k <= all; ++k) {
            FailingOsCalls failing(k, kind.error);
            League league;
            std::string screen = run(failing, SAVE_OVER_KEYS, &league);
            auto nowBackups = backupsIn(folder);
            // A missing JAN19.LGD reads as an empty string and so falls to the other branch, where
            // the snapshot comparison reports it.
            if (bytesOf(folder / "JAN19.LGD") == newWeek) {
                // Failing after the rename: the week and its backup are whole.
                EXPECT_EQ(nowBackups.size(), 2u) << "call " << k;
                EXPECT_TRUE(nowBackups["JAN19.LGD.20270112-190000"] == "an older JAN19")
                    << "call " << k;
                int oldKept = 0;
                // Counts the backups that hold the replaced week; the older one has other bytes,
                // so exactly one must match.
                for (const auto& [name, bytes] : nowBackups) oldKept += bytes == oldWeek;
                EXPECT_EQ(oldKept, 1) << "call " << k;
            } else {
                ++refused;
                EXPECT_TRUE(snapshot() == files) << "call " << k << " failing with " << kind.error;
                EXPECT_TRUE(nowBackups == backups)
                    << "call " << k << " failing with " << kind.error;
                EXPECT_NE(screen.find(kind.shown), std::string::npos)
                    << "call " << k << " failing with " << kind.error << ":\n"
                    << screen;
                EXPECT_TRUE(formatLeagueFile(league) == newWeek)
                    << "the league in memory is still the week to save, call " << k;
            }
            // Puts the old week back and removes only the backups this run added, so the next call
            // is failed from the same start.
            std::ofstream(folder / "JAN19.LGD", std::ios::binary) << oldWeek;
            for (const auto& [name, bytes] : nowBackups)
                if (!backups.count(name))
                    std::filesystem::remove(folder / PosixFileSystem::BACKUP_FOLDER / name);
        }
        // With load 20 and all 40, twenty calls are failed and at least 17 of them must leave the
        // old week in place.
        EXPECT_GE(refused, all - load - 3) << "only the steps after the rename may succeed";
    }
}

TEST_F(Faults, EveryStepOfALoadCanFail) {
    FailingOsCalls counting;
    run(counting, {key::ENTER});
    int load = counting.calls;
    ASSERT_GT(load, 0);

    // The program starts with JAN05 in memory while the menu opens JAN19.LGD, so a load that fails
    // halfway and changes the league shows in the formatted bytes.
    std::string bytes = bytesOf(folder / "JAN05.LGD");
    League earlier;
    ASSERT_EQ(parseLeagueFile(bytes, earlier), 0);
    for (const FaultKind& kind : KINDS) {
        for (int k = 1; k <= load; ++k) {
            FailingOsCalls failing(k, kind.error);
            League league = earlier;
            std::string screen = run(failing, {key::ENTER}, &league);
            EXPECT_EQ(formatLeagueFile(league), bytes) << "call " << k << ":\n" << screen;
            EXPECT_EQ(snapshot(), before) << "call " << k;
            // Which screen is right depends on the call that failed, so any of these texts will
            // do.
            bool shown = screen.find(kind.shown) != std::string::npos ||
                         screen.find("COMMAND.COM") != std::string::npos ||
                         screen.find("It is error number") != std::string::npos ||
                         // A folder that cannot be listed: "Path Not Found", and
                         // the key goes on to the change of folder.
                         (kind.error == EACCES &&
                          screen.find("Enter Drive A: B: C: or Path") != std::string::npos);
            EXPECT_TRUE(shown) << "call " << k << " failing with " << kind.error << ":\n" << screen;
        }
    }
}

// The printer failing at every piece of both reports.
TEST(PrinterFaults, EverySendOfBothReportsCanFail) {
    std::string bytes =
        bytesOf(std::filesystem::path(TENPIN_SOURCE_DIR) / "examples/demo/JAN19.LGD");
    for (const char* report : {"2", "5"}) {
        int sends = 0;
        {
            test::TestProgram t;
            ASSERT_EQ(parseLeagueFile(bytes, t.p.league), 0);
            // No OutOfKeys is caught here, so the keys must end the program themselves: after the
            // report, 7 and ENTER do it from the main menu.
            t.terminal.keys({report, key::ENTER, "x", "7", key::ENTER});
            runProgram(t.p, Place::refreshThenMainMenu);
            ASSERT_EQ(t.printer.jobs.size(), 1u);
            sends = t.printer.sends;
        }
        for (int k = 1; k <= sends; ++k) {
            test::TestProgram t;
            ASSERT_EQ(parseLeagueFile(bytes, t.p.league), 0);
            t.printer.failAtSend = k;
            t.terminal.keys({report, key::ENTER, "x"});
            // Looks at the screen when the program asks for a key and none is left, which is when
            // it should be waiting on the printer error.
            t.terminal.onRead = [&] {
                if (t.terminal.pending.empty()) {
                    EXPECT_NE(screenText(t.p).find("Printer not online"), std::string::npos)
                        << report << " failing at send " << k;
                    t.printer.failAtSend = 0;
                    // A key, the main menu, and the report again prints whole.
                    t.terminal.keys({"x", report, key::ENTER, "x", "7", key::ENTER});
                    // Done once only; the later reads belong to the second, good print.
                    t.terminal.onRead = nullptr;
                }
            };
            runProgram(t.p, Place::refreshThenMainMenu);
            EXPECT_EQ(t.p.printerEcho, 0);
            // Only the repeated report may count as a job; the one that failed must leave none.
            ASSERT_EQ(t.printer.jobs.size(), 1u) << report << " failing at send " << k;
        }
    }
}

}  // namespace
}  // namespace tenpin
