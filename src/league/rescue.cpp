// SPDX-License-Identifier: MIT
#include "league/rescue.hpp"

#include "league/league_file.hpp"

namespace tenpin {

namespace {

constexpr int RESCUE_NAMES = 99;

std::string rescueName(int n) {
    return "RESCUE" + (n == 1 ? std::string() : std::to_string(n)) + ".LGD";
}

}  // namespace

bool hasUnsavedChanges(const Program& p) {
    return p.saveState != SaveState::saved;
}

bool rescueDue(const Program& p) {
    return hasUnsavedChanges(p) && !p.unsavedGivenUp;
}

std::string writeRescueFile(Program& p) {
    const std::string bytes = formatLeagueFile(p.league);
    // Each name is taken only when nothing has it: a file there, readable or
    // not, a link or a FIFO is passed over and never opened.
    for (bool inHome : {false, true}) {
        for (int n = 1; n <= RESCUE_NAMES; ++n) {
            std::string where;
            int e = p.files.createNewFile(rescueName(n), bytes, inHome, where);
            if (e == 0) return where;
            if (e != err::FILE_EXISTS) break;  // this folder cannot take it
        }
    }
    return {};
}

}  // namespace tenpin
