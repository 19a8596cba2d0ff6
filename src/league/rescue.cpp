// SPDX-License-Identifier: MIT
#include "league/rescue.hpp"

#include "league/league_file.hpp"

namespace tenpin {

namespace {

constexpr int RESCUE_NAMES = 99;

// A name in `folder` ("" for the current one) that no file has yet; empty
// when there is none. A name that cannot be read for another reason is
// taken all the same: it may hold a league.
std::string freeRescueName(Program& p, const std::string& folder) {
    for (int n = 1; n <= RESCUE_NAMES; ++n) {
        std::string name = folder + "RESCUE" + (n == 1 ? "" : std::to_string(n)) + ".LGD";
        std::string bytes;
        if (p.files.readFile(name, bytes) == err::FILE_NOT_FOUND) return name;
    }
    return {};
}

}  // namespace

bool hasUnsavedChanges(const Program& p) {
    return p.saveState != 2;
}

std::string writeRescueFile(Program& p) {
    const std::string bytes = formatLeagueFile(p.league);
    std::string home = p.files.homeDirectory();
    if (!home.empty() && home.back() != '/') home += '/';
    for (const std::string& folder : {std::string(), home}) {
        std::string name = freeRescueName(p, folder);
        if (name.empty() || p.files.writeFileAtomic(name, bytes) != 0) continue;
        return folder.empty() ? p.files.currentDirectory() + "/" + name : name;
    }
    return {};
}

}  // namespace tenpin
