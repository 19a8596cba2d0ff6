// SPDX-License-Identifier: MIT
// Writes the largest league as a league file, through the program's own writer.
// Usage: tenpin_make_league FILE [WEEKS]
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "bench/largest_league.hpp"
#include "league/league_file.hpp"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [WEEKS]\n", argv[0]);
        return 2;
    }
    int weeks = argc > 2 ? std::atoi(argv[2]) : 15;
    std::string bytes = tenpin::formatLeagueFile(tenpin::bench::largestLeague(weeks));
    std::ofstream out(argv[1], std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
