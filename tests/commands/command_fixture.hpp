// SPDX-License-Identifier: MIT
// A command's test: a temporary folder for its files and its captured output.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command_io.hpp"

namespace tenpin::test {

class CommandTest : public ::testing::Test {
   protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tenpin-command-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir);
    }

    // Writes the file `name` in the folder; returns its path.
    std::string put(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
    std::string get(const std::string& name) {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // The names in the folder, sorted.
    std::vector<std::string> names() {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir))
            found.push_back(entry.path().filename().string());
        std::sort(found.begin(), found.end());
        return found;
    }

    // The demo's weeks copied into `to` (made on the way), with their kept
    // sheets or without.
    void copyDemoWeeks(const std::filesystem::path& to, bool sheets) {
        const std::string demo = std::string(TENPIN_SOURCE_DIR) + "/examples/demo/";
        std::filesystem::create_directories(to);
        for (const char* week : {"START", "JAN05", "JAN12", "JAN19"}) {
            std::filesystem::copy_file(demo + week + ".LGD", to / (std::string(week) + ".LGD"));
            const std::string kept = std::string(week) + ".sheets.json";
            if (sheets && std::filesystem::exists(demo + kept)) std::filesystem::copy_file(demo + kept, to / kept);
        }
    }

    std::filesystem::path dir;
    std::ostringstream out, err;
    CommandIo io{out, err, false, true};
};

}  // namespace tenpin::test
