// SPDX-License-Identifier: MIT
// Writes the largest league as a league file, through the program's own writer,
// and with SCORES the centre's score file of its next week.
// Usage: tenpin_make_league FILE [WEEKS [SCORES]]
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench/largest_league.hpp"
#include "league/league_file.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [WEEKS [SCORES]]\n", argv[0]);
        return 2;
    }
    int weeks = argc > 2 ? std::atoi(argv[2]) : 15;
    const tenpin::League league = tenpin::bench::largestLeague(weeks);
    auto write = [](const char* path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.close();
        if (!out) std::perror(path);
        return bool(out);
    };
    if (!write(argv[1], tenpin::formatLeagueFile(league))) return 1;
    if (argc > 3 && !write(argv[3], tenpin::bench::weekScoreFile(league, weeks + 1))) return 1;
    return 0;
}
