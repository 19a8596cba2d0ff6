// SPDX-License-Identifier: MIT
// Makes the demo league again: tenpin_make_demo <empty folder>
#include <cstdio>

#include "support/demo_league.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tenpin_make_demo FOLDER\n");
        return 2;
    }
    std::string problem = tenpin::test::makeDemoLeague(argv[1]);
    if (!problem.empty()) std::fprintf(stderr, "%s\n", problem.c_str());
    return problem.empty() ? 0 : 1;
}
