// SPDX-License-Identifier: MIT
#include "league/rescue.hpp"

#include "core/week_sheets_file.hpp"
#include "league/league_file.hpp"

namespace tenpin {

namespace {

constexpr int RESCUE_NAMES = 99;

std::string rescueName(int n) {
    return "RESCUE" + (n == 1 ? std::string() : std::to_string(n)) + ".LGD";
}

// The sheets posted so far go beside the rescue file, as a save would put
// them; at the end of the program a failure there is passed over.
void keepSheetsBeside(Program& p, const std::string& rescue, bool inHome) {
    if (!p.weekSheets.held()) return;
    const std::string name = sheetsFileName(rescue);
    const std::string json = weekSheetsJson(p.weekSheets, p.league, rescue);
    std::string where;
    // A sheets file of that name belongs to no rescue file any more: the name was free.
    if (inHome || p.files.writeFileAtomic(name, json) != 0)
        p.files.createNewFile(name, json, inHome, where);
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
            if (e == 0) {
                keepSheetsBeside(p, rescueName(n), inHome);
                return where;
            }
            if (e != err::FILE_EXISTS) break;  // this folder cannot take it
        }
    }
    return {};
}

}  // namespace tenpin
