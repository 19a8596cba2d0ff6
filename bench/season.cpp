// SPDX-License-Identifier: MIT
// A whole season of the largest league in one process, through its keys: the
// league opened from the files menu, then every week typed, both sheets
// printed and the week saved, and Quit. Prints one line of JSON: the weeks,
// keys and seconds it took and the process's peak resident memory.
// Usage: tenpin_season [WEEKS]
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/largest_league.hpp"
#include "bench/replay_terminal.hpp"
#include "league/league_file.hpp"
#include "platform/posix_file_system.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace {

using namespace tenpin;

// A printer that takes every report and keeps none of it.
class NullPrinter : public Printer {
   public:
    int send(const std::string& bytes) override {
        sent += long(bytes.size());
        return 0;
    }
    int endJob() override {
        ++jobs;
        return 0;
    }
    void abandonJob() override {}
    long sent = 0;
    long jobs = 0;
};

long statusKib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field) + 1);
    return -1;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& keys) {
    to.insert(to.end(), keys.begin(), keys.end());
}

}  // namespace

int main(int argc, char** argv) {
    int weeks = argc > 1 ? std::atoi(argv[1]) : 33;
    const char* const MONTHS[] = {"SEP", "OCT", "NOV", "DEC", "JAN", "FEB",
                                  "MAR", "APR", "MAY", "JUN", "JUL", "AUG"};

    char name[] = "tenpin-season-XXXXXX";
    if (mkdtemp(name) == nullptr) return 1;
    std::filesystem::path dir = std::filesystem::absolute(name);
    std::filesystem::current_path(dir);
    {
        std::ofstream start("START.LGD", std::ios::binary);
        start << formatLeagueFile(bench::largestLeague(0));
    }

    bench::ReplayTerminal terminal;
    PosixFileSystem files;
    NullPrinter printer;
    test::FakeClock clock;
    Program p(terminal, files, printer, clock);

    int week = 0;
    long keys = 0;
    terminal.load({key::ENTER});  // the files menu: the one league file
    terminal.refill = [&] {
        keys += long(terminal.keys.size());
        std::vector<std::string> next;
        if (week == weeks) {
            next = {"7", key::ENTER};
        } else {
            ++week;
            next = bench::weekKeys(p.league, week);
            append(next, {"2", key::ENTER, key::ENTER});  // standing sheet
            append(next, {"5", key::ENTER, key::ENTER});  // games with handicap
            append(next, bench::saveKeys(MONTHS[(week - 1) / 4 % 12], 1 + 7 * ((week - 1) % 4)));
        }
        terminal.load(next);
    };

    auto started = std::chrono::steady_clock::now();
    bool ended = true;
    try {
        startProgram(p);
    } catch (const bench::KeysDone&) {
        ended = false;
    }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    keys += long(terminal.next);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    bool complete = ended && week == weeks && terminal.bells == 0 &&
                    p.league.teams[0].gamesBowled == float(3 * weeks);
    std::printf(
        "{\"weeks\": %d, \"keys\": %ld, \"seconds\": %.4f, \"maxrss_kib\": %ld, "
        "\"vmhwm_kib\": %ld, \"printed_bytes\": %ld, \"print_jobs\": %ld, \"bells\": %ld, "
        "\"complete\": %s}\n",
        week, keys, seconds, usage.ru_maxrss, statusKib("VmHWM"), printer.sent, printer.jobs,
        terminal.bells, complete ? "true" : "false");

    std::error_code ignored;
    std::filesystem::current_path(dir.parent_path(), ignored);
    std::filesystem::remove_all(dir, ignored);
    return complete ? 0 : 1;
}
