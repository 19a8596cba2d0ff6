// SPDX-License-Identifier: MIT
// Fakes of the platform ports and a Program built over them, for tests.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/program.hpp"

namespace tenpin::test {

// Thrown when a test's keys run out, so that a test can never hang.
struct OutOfKeys : std::runtime_error {
    OutOfKeys() : std::runtime_error("the test ran out of keys") {}
};

class FakeTerminal : public Terminal {
   public:
    void present(const ScreenCells& screen) override;
    std::string readKey() override;
    void bell() override { ++bells; }

    // Queues keys: each argument is one key (use key::UP and the like).
    void keys(std::initializer_list<std::string> ks);
    // Queues each character of `text` as one key.
    void type(const std::string& text);
    // Queues `text` then Enter.
    void line(const std::string& text);

    std::deque<std::string> pending;
    int bells = 0;
    int presents = 0;
    ScreenCells lastPresented;
    // Called before each key is handed out (tests may look at the screen).
    std::function<void()> onRead;
    // Called with each frame the program sends.
    std::function<void(const ScreenCells&)> onPresent;
};

// Moves on by `step` seconds at every reading.
class FakeClock : public Clock {
   public:
    float secondsSinceMidnight() override;
    void sleepBriefly() override { ++sleeps; }
    // Stands still unless a test moves it: 2027-01-26 21:30:05 UTC.
    int64_t secondsSinceEpoch() override { return epochSeconds; }
    int64_t epochSeconds = 1800999005;
    double now = 36000;  // 10:00
    double step = 0.25;
    int readings = 0;
    int sleeps = 0;
};

class CapturePrinter : public Printer {
   public:
    int send(const std::string& bytes) override;
    int endJob() override;
    void abandonJob() override;
    std::string current;            // the job being printed
    std::vector<std::string> jobs;  // finished jobs
    int sends = 0;
    int failAtSend = 0;  // the k-th send (1-based) fails with 24; 0 never
    bool failEndJob = false;
};

// Files in memory; the modification time is the order of writing.
class MemoryFileSystem : public FileSystem {
   public:
    int readFile(const std::string& name, std::string& bytes) override;
    int writeFileAtomic(const std::string& name, const std::string& bytes) override;
    int listDirectory(std::vector<DirEntry>& entries) override;
    int changeDirectory(const std::string& path) override;
    int changeToHome(const std::string& below) override;
    int createNewFile(const std::string& name, const std::string& bytes, bool inHome,
                      std::string& where) override;
    std::string home = "/home/secretary";

    void put(const std::string& name, const std::string& bytes);
    bool has(const std::string& name) const;
    std::string get(const std::string& name) const;

    std::string cwd = "/home/secretary/leagues";
    std::map<std::string, std::map<std::string, std::pair<std::string, int64_t>>>
        dirs;  // dir -> name -> (bytes, time)
    int64_t clock = 0;
    // When set, an operation ("read", "write", "list", "cd") with its name
    // returns this error number instead of 0.
    std::function<int(const std::string& op, const std::string& name)> fail;
};

// A Program over fresh fakes.
struct TestProgram {
    FakeTerminal terminal;
    MemoryFileSystem files;
    CapturePrinter printer;
    FakeClock clock;
    Program p{terminal, files, printer, clock};
};

// A screen row (1..25) as UTF-8, trailing blanks removed.
std::string screenRow(const Program& p, int row);
// The 80 code page 437 characters of a row.
std::string rawRow(const Program& p, int row);
// Foreground (0..15) and background of a cell.
int foreAt(const Program& p, int row, int column);
int backAt(const Program& p, int row, int column);
bool blinkAt(const Program& p, int row, int column);
// The text of `length` cells from row, column, as UTF-8.
std::string textAt(const Program& p, int row, int column, int length);
// The whole screen, one line a row, trailing blanks removed.
std::string screenText(const Program& p);

// Runs `body`, which must jump; returns the place it jumped to.
Place jumpOf(const std::function<void()>& body);

}  // namespace tenpin::test
