// SPDX-License-Identifier: MIT
// Any bytes at all, taken as keys, drive the whole program from the files menu:
// it must not crash, hang or write a league file that does not read back. The
// first byte chooses the league the folder holds (the demo, or one of the
// seeds that hurt: an empty file, teams without bowlers, the largest league,
// hand-made edge files); the rest are keys, a 0 byte and the next one forming
// a special key. The reproducers under fuzz/keys/ start from these seeds.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/league_file.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace {

using namespace tenpin;

using Folder = std::vector<std::pair<std::string, std::string>>;

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The folders a run may start in, chosen by the input's first byte. A new
// seed goes at the end, so that the reproducers keep their folder.
std::vector<Folder> startingFolders() {
    const std::filesystem::path source(TENPIN_SOURCE_DIR);
    std::vector<Folder> folders;
    Folder demo;
    for (const char* name : {"START.LGD", "JAN05.LGD", "JAN12.LGD", "JAN19.LGD"})
        demo.emplace_back(name, bytesOf(source / "examples/demo" / name));
    folders.push_back(demo);
    for (const char* name : {"EMPTY.LGD", "NOBOWLER.LGD", "full.LGD", "HUGE.LGD", "EXTREME.LGD",
                             "LONGNAME.LGD", "smallest.LGD", "handicap.LGD", "scratch.LGD"}) {
        const std::filesystem::path path = source / "fuzz/seeds" / name;
        if (!std::filesystem::exists(path)) std::abort();  // a seed went missing
        folders.push_back({{name, bytesOf(path)}});
    }
    return folders;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Folder> folders = startingFolders();
    if (size == 0) return 0;
    const Folder& folder = folders[data[0] % folders.size()];
    test::TestProgram t;
    for (const auto& [name, bytes] : folder) t.files.put(name, bytes);
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == 0 && i + 1 < size) {
            t.terminal.pending.push_back(key::special(data[++i]));
        } else {
            t.terminal.pending.push_back(std::string(1, char(data[i])));
        }
    }
    // Each ending of the program starts it again, until the keys run out.
    for (int runs = 0; runs < 64; ++runs) {
        try {
            runProgram(t.p, Place::filesMenu);
        } catch (const test::OutOfKeys&) {
            break;
        }
        if (t.terminal.pending.empty()) break;
    }
    // Every league file the program wrote reads back; a seed may not.
    for (const auto& [name, file] : t.files.dirs[t.files.cwd]) {
        bool seeded = false;
        for (const auto& [seedName, bytes] : folder) seeded |= seedName == name && bytes == file.first;
        League league;
        if (!seeded && name.size() > 4 && name.substr(name.size() - 4) == ".LGD" &&
            parseLeagueFile(file.first, league) != 0)
            std::abort();
    }
    return 0;
}
