// SPDX-License-Identifier: MIT
// The committed demo league is what the program makes when it is typed in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "support/demo_league.hpp"

namespace tenpin {
namespace {

// Makes the demo league afresh in a temporary folder and compares it, byte for byte, with the
// files kept under examples/demo, so a change in what the program writes shows up here as a
// difference.
std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(DemoLeague, IsWhatTypingItInMakes) {
    char pattern[] = "/tmp/tenpin-demo-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::filesystem::path folder = pattern;
    ASSERT_EQ(test::makeDemoLeague(folder), "");
    std::filesystem::path committed = std::filesystem::path(TENPIN_SOURCE_DIR) / "examples/demo";
    for (const char* name : {"START.LGD", "JAN05.LGD", "JAN12.LGD", "JAN19.LGD", "JAN05.sheets.json",
                             "JAN12.sheets.json", "JAN19.sheets.json"}) {
        // Checked by itself because bytesOf gives an empty string for a file it cannot open, so
        // two missing files would compare as equal.
        EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
        EXPECT_EQ(bytesOf(folder / name), bytesOf(committed / name))
            << name << " differs: run `make demo` and look at the change";
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tenpin
