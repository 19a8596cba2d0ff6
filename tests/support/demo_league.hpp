// SPDX-License-Identifier: MIT
// The demo league of examples/demo, made by typing it into the program.
#pragma once

#include <filesystem>
#include <string>

namespace tenpin::test {

// Sets up the demo league and bowls its three weeks in `folder` (which must
// exist and be empty). Returns empty, or what went wrong.
std::string makeDemoLeague(const std::filesystem::path& folder);

}  // namespace tenpin::test
