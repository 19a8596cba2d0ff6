// SPDX-License-Identifier: MIT
// The files menu: league files of the current directory, the change of directory.
#include "league/files_menu.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/error_recovery.hpp"
#include "league/league_file.hpp"
#include "screen/field_editor.hpp"

namespace tenpin {

namespace {

constexpr int MAX_LEAGUE_FILES = 36;
const std::string STARTUP_ENTRY = "STARTUP";
const std::string CHANGE_ENTRY = "CHANGE DRIVE / DIRECTORY";
// Room on a row for a name: up to the next column, up to the box's border.
constexpr int LEFT_ROOM = 24;
constexpr int RIGHT_ROOM = 30;

bool isLeagueFile(const std::string& name) {
    std::string upper = upperCase(name);
    return upper.size() >= 4 && upper.compare(upper.size() - 4, 4, ".LGD") == 0 &&
           upper.compare(0, 4, "TEMP") != 0;
}

// Puts the handler for the listing in force and the general one back after
// it, also when the listing's failure leaves for another place.
class CommandHandlerInForce {
   public:
    explicit CommandHandlerInForce(Program& p) : p_(p) { p_.errorHandler = ErrorHandler::command; }
    ~CommandHandlerInForce() { p_.errorHandler = ErrorHandler::general; }

   private:
    Program& p_;
};

// The league files of the current directory, oldest first. Empty when the
// listing failed and the user went on.
std::vector<std::string> listLeagueFiles(Program& p) {
    std::vector<DirEntry> entries;
    bool unlisted = false;
    {
        CommandHandlerInForce handler(p);
        if (int e = p.files.listDirectory(entries)) {
            if (e != err::PATH_NOT_FOUND) {
                raiseError(p, e);
                return {};
            }
            unlisted = true;
        }
    }
    if (unlisted) {
        // A folder that cannot be listed: another folder is asked for; Escape
        // shows this one's menu with no files, from which Escape ends the program.
        if (!showPathNotFound(p)) goTo(Place::changeDirectory);
        return {};
    }
    return leagueFilesInMenuOrder(std::move(entries));
}

struct FilesMenu {
    std::vector<std::string> fileEntries{"", STARTUP_ENTRY, CHANGE_ENTRY};  // 1..N
    int entryCount() const { return int(fileEntries.size()) - 1; }
};

int entryRow(int k) {
    return 3 + (k + 1) / 2;
}
int entryColumn(int k) {
    return k % 2 == 1 ? 20 : 45;
}

std::string shownName(const std::string& entry, int k) {
    return entry.substr(0, k % 2 == 1 ? LEFT_ROOM : RIGHT_ROOM);
}

void writeEntry(Program& p, const FilesMenu& menu, int k) {
    writeAt(p, entryRow(k), entryColumn(k), shownName(menu.fileEntries[k], k));
}

void drawFilesMenu(Program& p, const FilesMenu& menu) {
    setColours(p, 15, 1);
    clearScreen(p);
    // Counted as the listing counted them, with its closing line.
    int n = menu.entryCount() + 1;
    int bottom = n / 2 + 3;
    clearScreen(p);
    drawBox(p, Box{1, 6, bottom, 76, 3});

    highlightColours(p);
    showMessageAt(p, 2, "F I L E S  M E N U");

    setColours(p, 15, 1);
    for (int k = 1; 2 * k - 1 <= n - 1; ++k) {
        writeEntry(p, menu, 2 * k - 1);
        // The right column shows only names from "A" on, as it always has.
        if (2 * k <= menu.entryCount() && !menu.fileEntries[2 * k].empty() &&
            static_cast<unsigned char>(menu.fileEntries[2 * k][0]) >= 'A')
            writeEntry(p, menu, 2 * k);
    }

    drawBox(p, Box{23, 5, 24, 77});
    highlightColours(p);
    writeAt(p, 24, 7, "Use arrow keys to select file, Press Enter to accept or ESC");
    writeText(p, " To abort");
    setColours(p, 15, 1);
}

// The entry an arrow key moves the highlight to; nothing for another key.
std::optional<int> moveCursor(FieldEnd end, int k, int n) {
    switch (end) {
        case FieldEnd::up:
            return k == 1 ? n - 1 : k == 2 ? n : k - 2;
        case FieldEnd::down:
            return k == n ? 2 : k == n - 1 ? 1 : k + 2;
        case FieldEnd::left:
            return k == 1 ? n : k - 1;
        case FieldEnd::right:
            return k == n ? 1 : k + 1;
        case FieldEnd::enter:
        case FieldEnd::escape:
        case FieldEnd::otherKey:
            break;
    }
    return std::nullopt;
}

// Highlights entries until one is chosen; 0 when the user pressed Escape.
int pickEntry(Program& p, const FilesMenu& menu) {
    int n = menu.entryCount();
    p.menuCursor = int16_t(n);
    for (;;) {
        setColours(p, 1, 15);
        writeEntry(p, menu, p.menuCursor);
        locate(p, entryRow(p.menuCursor), entryColumn(p.menuCursor));
        setColours(p, 15, 1);
        for (;;) {
            waitFieldKey(p);
            if (p.fieldKey == key::ESCAPE) return 0;
            if (p.fieldKey == key::ENTER) return p.menuCursor;
            if (p.fieldKey.size() > 1) break;
            bell(p);
        }
        writeEntry(p, menu, p.menuCursor);
        // Another special key opens the entry under the highlight, as Enter does.
        std::optional<int> moved = moveCursor(decodeKey(p.fieldKey), p.menuCursor, n);
        if (!moved) return p.menuCursor;
        p.menuCursor = int16_t(*moved);
    }
}

Place openLeagueFile(Program& p, const std::string& name) {
    clearScreen(p);
    drawBox(p, Box{10, 29, 13, 50});
    showMessageAt(p, 11, "Please Stand By");
    showMessageAt(p, 12, "Data  from");
    // Month and day from the name before ".LGD", blank where the name is shorter.
    std::string stem = (name.substr(0, name.size() - 4) + "     ").substr(0, 5);
    writeAt(p, 13, 36, stem.substr(0, 3));
    writeAt(p, 13, 40, stem.substr(3, 2));
    // Shown while the file is read, so a slow disk or link shows it.
    present(p);
    readLeagueFile(p, name);
    return Place::refreshThenMainMenu;
}

// Two copies working in one folder would save over each other's weeks.
void showFolderInUse(Program& p) {
    clearScreen(p);
    bell(p);
    drawBox(p, Box{11, 16, 13, 63});
    showMessageAt(p, 12, "Another copy of tenpin is using this folder");
    showMessageAt(p, 13, "Press any key");
    waitAnyKey(p);
}

}  // namespace

std::vector<std::string> leagueFilesInMenuOrder(std::vector<DirEntry> entries) {
    std::erase_if(entries, [](const DirEntry& e) { return !isLeagueFile(e.name); });
    std::sort(entries.begin(), entries.end(), [](const DirEntry& a, const DirEntry& b) {
        return a.modifiedNanos != b.modifiedNanos ? a.modifiedNanos < b.modifiedNanos
                                                  : a.name < b.name;
    });
    std::vector<std::string> names;
    for (const DirEntry& entry : entries) names.push_back(entry.name);
    return names;
}

Place showFilesMenu(Program& p) {
    FilesMenu menu;
    std::vector<std::string> names = listLeagueFiles(p);
    if (int(names.size()) > MAX_LEAGUE_FILES) {
        clearScreen(p);
        showMessageAt(p, 12, "Too many files 36 *.LGD is the maximum");
        waitAnyKey(p);
        // Ending here would lock the secretary out of the folder for good: the
        // newest weeks are the ones to go on with, the oldest are left out.
        names.erase(names.begin(), names.end() - MAX_LEAGUE_FILES);
    }
    menu.fileEntries.insert(menu.fileEntries.end(), names.begin(), names.end());

    drawFilesMenu(p, menu);
    int chosen = pickEntry(p, menu);
    if (chosen == 0) {
        setColours(p, 7, 0);
        clearScreen(p);
        return Place::endProgram;
    }
    setColours(p, 15, 1);
    clearScreen(p);
    if (chosen == 1) return Place::leagueSetup;
    if (chosen == 2) return Place::changeDirectory;
    return openLeagueFile(p, menu.fileEntries[chosen]);
}

Place changeDirectory(Program& p) {
    clearScreen(p);
    showEscPrompt(p, "Enter Drive A: B: C: or Path");
    writeAt(p, 10, 10, "Enter Path ");
    if (editField(p, 40) == FieldEnd::escape) return Place::filesMenu;

    std::string answer = p.fieldText;
    std::string drive = upperCase(answer);
    if (drive == "A:" || drive == "B:") {
        raiseError(p, err::PATH_NOT_FOUND);
        return Place::filesMenu;
    }
    int e = 0;
    if (drive == "C:" || answer == "~")
        e = p.files.changeToHome("");
    else if (answer.rfind("~/", 0) == 0)
        e = p.files.changeToHome(answer.substr(2));
    else
        e = p.files.changeDirectory(answer);
    if (e == err::FOLDER_IN_USE)
        showFolderInUse(p);
    else if (e)
        raiseError(p, e);
    return Place::filesMenu;
}

}  // namespace tenpin
