// Any bytes at all, taken as keys, drive the whole program from the files menu
// over the demo league: it must not crash, hang or write a league file that
// does not read back. A 0 byte and the next one form a special key.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "league/league_file.hpp"
#include "shell/place_loop.hpp"
#include "support/fakes.hpp"

namespace {

using namespace tenpin;

std::map<std::string, std::string> demoFiles() {
    std::map<std::string, std::string> files;
    std::filesystem::path demo = std::filesystem::path(TENPIN_SOURCE_DIR) / "examples/demo";
    for (const char* name : {"START.LGD", "JAN05.LGD", "JAN12.LGD", "JAN19.LGD"}) {
        std::ifstream in(demo / name, std::ios::binary);
        files[name] = std::string((std::istreambuf_iterator<char>(in)), {});
    }
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto demo = demoFiles();
    test::TestProgram t;
    for (const char* name : {"START.LGD", "JAN05.LGD", "JAN12.LGD", "JAN19.LGD"})
        t.files.put(name, demo.at(name));
    for (size_t i = 0; i < size; ++i) {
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
    for (const auto& [name, file] : t.files.dirs[t.files.cwd]) {
        League league;
        if (name.size() > 4 && name.substr(name.size() - 4) == ".LGD" &&
            parseLeagueFile(file.first, league) != 0)
            std::abort();
    }
    return 0;
}
