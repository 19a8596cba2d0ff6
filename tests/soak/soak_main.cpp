// SPDX-License-Identifier: MIT
// Drives the whole program in-process with random keys from a printed seed:
// no crash, no sanitizer report, no hang, and every league file written
// reads back.
//
//   tenpin_soak [keys] [seed] [league-folder]
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "league/league_file.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

using namespace tenpin;
using namespace tenpin::test;

namespace {

// Keys weighted toward what the dialogues take; every other code mixed in.
std::string randomKey(std::mt19937& rng) {
    // Used for 40 of every 100 draws; Enter is listed twice to come up twice as often as the
    // others here. Digits take 45, arbitrary bytes 10 and special keys 5.
    static const std::string common[] = {
        key::ENTER, key::ENTER, key::ESCAPE, key::UP,        key::DOWN, key::LEFT, key::RIGHT, "y",
        "n",        "Y",        "N",         key::BACKSPACE, "-",       ",",       " "};
    int kind = int(rng() % 100);
    if (kind < 45) return std::string(1, char('0' + rng() % 10));
    if (kind < 85) return common[rng() % std::size(common)];
    // The byte runs from 1 to 255. Zero is left out because it is the first byte of a two-byte
    // special key.
    if (kind < 95) return std::string(1, char(rng() % 256 == 0 ? 1 : 1 + rng() % 255));
    return key::special(int(rng() % 256));
}

void loadFolder(MemoryFileSystem& files, const std::filesystem::path& folder) {
    // No folder, or one that doesn't exist, just means starting with no files loaded.
    if (folder.empty() || !std::filesystem::exists(folder)) return;
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the files go in the same way for each run
    // on the same folder.
    std::sort(names.begin(), names.end());
    for (const auto& path : names) {
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        files.put(path.filename().string(), bytes);
    }
}

}  // namespace

// Plays the program over and over until the wanted number of keys is used up, checking the league
// files after each run that ends by itself. Returns 0 when they all read back and 1 when one did
// not; the watchdog ends the process with 2 if the program stops asking for keys.
int main(int argc, char** argv) {
    long total = argc > 1 ? std::atol(argv[1]) : 200000;
    unsigned seed =
        argc > 2 ? unsigned(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}();
    std::filesystem::path folder = argc > 3 ? argv[3] : "";
    std::printf("soak: %ld keys, seed %u\n", total, seed);
    // Flushed at once so that the seed is known even if the process crashes.
    std::fflush(stdout);

    std::mt19937 rng(seed);
    TestProgram t;
    loadFolder(t.files, folder);

    // These are shared between the main thread, which reads keys, and the watchdog, hence atomic.
    std::atomic<long> sent{0};
    std::atomic<int64_t> lastRead{std::chrono::steady_clock::now().time_since_epoch().count()};
    std::atomic<bool> done{false};
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            auto now = std::chrono::steady_clock::now().time_since_epoch().count();
            if (now - lastRead > std::chrono::nanoseconds(std::chrono::seconds(1)).count()) {
                std::fprintf(stderr, "soak: no key asked for a second after key %ld (seed %u)\n",
                             sent.load(), seed);
                // The main thread is stuck and can't be joined, so the process ends without
                // unwinding or destructors.
                std::_Exit(2);
            }
        }
    });

    // Supplies one key at a time, when the queue is empty. Once the total is reached nothing is
    // added and the read ends in OutOfKeys.
    t.terminal.onRead = [&] {
        lastRead = std::chrono::steady_clock::now().time_since_epoch().count();
        if (t.terminal.pending.empty() && sent < total) {
            t.terminal.pending.push_back(randomKey(rng));
            ++sent;
        }
    };

    int runs = 0;
    int failures = 0;
    while (sent < total) {
        // The same program and files carry over from run to run, so later runs start from what
        // earlier ones left.
        ++runs;
        // Too many saved weeks would end every run at the files menu.
        auto& dir = t.files.dirs[t.files.cwd];
        while (dir.size() > 30) dir.erase(dir.begin());
        try {
            runProgram(t.p, Place::filesMenu);
        } catch (const OutOfKeys&) {
            break;
        }
        // Every league file on disk reads back.
        for (const auto& [name, file] : t.files.dirs[t.files.cwd]) {
            League league;
            // The length test comes first because substr would throw for names shorter than four
            // characters. A parse result of 0 means success.
            if (name.size() > 4 && name.substr(name.size() - 4) == ".LGD" &&
                parseLeagueFile(file.first, league) != 0) {
                std::fprintf(stderr, "soak: %s does not read back (seed %u)\n", name.c_str(), seed);
                ++failures;
            }
        }
    }
    // The thread must be told to stop and then joined, since destroying a joinable thread
    // terminates the process.
    done = true;
    watchdog.join();
    std::printf("soak: %ld keys in %d runs, %d bells, seed %u\n", sent.load(), runs,
                t.terminal.bells, seed);
    return failures == 0 ? 0 : 1;
}
