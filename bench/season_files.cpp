// SPDX-License-Identifier: MIT
// The league files of a whole season of the largest league, typed through the
// program's keys week by week and saved as the secretary saves them, left in
// a folder for `tenpin history` and `tenpin publish` to read.
// Usage: tenpin_season_files DIR [WEEKS]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/largest_league.hpp"
#include "bench/replay_terminal.hpp"
#include "league/league_file.hpp"
#include "platform/posix_file_system.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

int main(int argc, char** argv) {
    using namespace tenpin;
    if (argc < 2) {
        std::fprintf(stderr, "usage: tenpin_season_files DIR [WEEKS]\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path dir = fs::absolute(argv[1]);
    const int weeks = argc > 2 ? std::atoi(argv[2]) : 34;
    const char* const MONTHS[] = {"SEP", "OCT", "NOV", "DEC", "JAN", "FEB",
                                  "MAR", "APR", "MAY", "JUN", "JUL", "AUG"};
    fs::create_directories(dir);
    fs::current_path(dir);
    std::ofstream("START.LGD", std::ios::binary) << formatLeagueFile(bench::largestLeague(0));

    bench::ReplayTerminal terminal;
    PosixFileSystem files;
    test::CapturePrinter printer;
    test::FakeClock clock;
    Program p(terminal, files, printer, clock);
    int week = 0;
    std::vector<std::string> saved{"START.LGD"};
    terminal.load({key::ENTER});  // the files menu: the one league file
    terminal.refill = [&] {
        std::vector<std::string> next;
        if (week == weeks) {
            next = {"7", key::ENTER};
        } else {
            ++week;
            next = bench::weekKeys(p.league, week);
            std::string month = MONTHS[(week - 1) / 4 % 12];
            int day = 1 + 7 * ((week - 1) % 4);
            for (const std::string& k : bench::saveKeys(month, day)) next.push_back(k);
            saved.push_back(month + (day < 10 ? "0" : "") + std::to_string(day) + ".LGD");
        }
        terminal.load(next);
    };
    try {
        startProgram(p);
    } catch (const bench::KeysDone&) {
        std::fprintf(stderr, "tenpin_season_files: the keys ran out in week %d\n", week);
        return 1;
    }
    // A week a day apart, oldest first, as the files menu orders them.
    auto when = fs::file_time_type::clock::now() - std::chrono::hours(24 * (weeks + 1));
    for (const std::string& name : saved) {
        if (!fs::exists(name)) {
            std::fprintf(stderr, "tenpin_season_files: %s was not saved\n", name.c_str());
            return 1;
        }
        fs::last_write_time(name, when);
        when += std::chrono::hours(24);
    }
    std::printf("%d league files in %s\n", int(saved.size()), dir.c_str());
    return week == weeks && terminal.bells == 0 ? 0 : 1;
}
