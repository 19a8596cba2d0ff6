// SPDX-License-Identifier: MIT
// The program's view of the operating system: terminal, files, printer, clock.
// Every failure comes back as the program's error number (0 = done).
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace tenpin {

constexpr int SCREEN_ROWS = 25;
constexpr int SCREEN_COLUMNS = 80;

// One character cell: a code page 437 byte and its colours.
struct Cell {
    uint8_t ch = ' ';
    uint8_t fore = 7;  // 0..15
    uint8_t back = 0;  // 0..7
    bool blink = false;
    bool operator==(const Cell&) const = default;
};

// What the terminal shows: rows and columns counted from 1 in the program,
// from 0 in `cells`. The cursor is where the next character would go.
struct ScreenCells {
    Cell cells[SCREEN_ROWS][SCREEN_COLUMNS];
    int cursorRow = 1;
    int cursorColumn = 1;
};

// A hang-up or SIGTERM asks the program to end: thrown by the terminal at its
// next wait, so that the program can write what is unsaved before it ends.
struct EndingSignal {
    int number;
};

class Terminal {
   public:
    virtual ~Terminal() = default;
    // Brings the real screen up to `screen`; called only before a wait.
    // Both throw EndingSignal once the program is asked to end.
    virtual void present(const ScreenCells& screen) = 0;
    // Blocks for one key: one character, or a 0 byte and the PC scan code.
    virtual std::string readKey() = 0;
    virtual void bell() = 0;
    // Without waiting: whether Escape was typed since the last key read (the
    // other keys typed meanwhile are kept for readKey), or the program is
    // asked to end. For a wait that readKey cannot serve, such as a print job.
    virtual bool escapeTyped() { return false; }
};

class Clock {
   public:
    virtual ~Clock() = default;
    virtual float secondsSinceMidnight() = 0;
    // A short pause between two readings of the clock.
    virtual void sleepBriefly() = 0;
    // The calendar time in seconds since 1970 (UTC), for naming backups.
    virtual int64_t secondsSinceEpoch() { return int64_t(std::time(nullptr)); }
};

// What a report is, for a printer that keeps each report under a name.
struct PrintJob {
    std::string report;      // "standing" or "handicap": the end of the file name
    std::string title;       // "Standing Sheet", "Games With Handicap"
    std::string leagueFile;  // the league file in use (code page 437); empty when none
    bool unsaved = false;    // the league holds changes that are not in that file
    std::string leagueName;  // code page 437
    std::string dateBowled;  // code page 437
};

class Printer {
   public:
    virtual ~Printer() = default;
    // A report starts; what follows until endJob or abandonJob is its text.
    virtual void beginJob(const PrintJob&) {}
    // Code page 437 bytes of the report being printed.
    virtual int send(const std::string& bytes) = 0;
    // The report is complete: hand it to the spooler. 0, an error number, or
    // GIVEN_UP when the user gave the job up while the spooler was taking it
    // (nothing of it is printed then).
    virtual int endJob() = 0;
    static constexpr int GIVEN_UP = -1;
    // The report was abandoned: nothing of it is printed.
    virtual void abandonJob() = 0;
    // A printer that leaves its reports to the program to show on the screen
    // hands the last finished one over here, once; the others never do.
    virtual bool takeReportToShow(PrintJob& job, std::string& text) {
        (void)job;
        (void)text;
        return false;
    }
};

struct DirEntry {
    std::string name;
    int64_t modifiedNanos = 0;
};

class FileSystem {
   public:
    virtual ~FileSystem() = default;
    // The whole file, in `bytes`.
    virtual int readFile(const std::string& name, std::string& bytes) = 0;
    // Replaces the file at once: on any failure the old file stays as it was.
    virtual int writeFileAtomic(const std::string& name, const std::string& bytes) = 0;
    // The entries of the current directory (files only).
    virtual int listDirectory(std::vector<DirEntry>& entries) = 0;
    // Also takes the new folder as holdFolder does; FOLDER_IN_USE, and the
    // program stays where it was, when another copy works there.
    virtual int changeDirectory(const std::string& path) = 0;
    // The same for the user's home folder, or the folder `below` it (a typed
    // path, "" for the home folder itself): the home folder's name is the
    // system's, never a code page 437 text.
    virtual int changeToHome(const std::string& below) = 0;
    // Creates `name` anew with `bytes` in the current folder, or in the home
    // folder when `inHome`: never over anything that has the name (a file, a
    // link, a FIFO: FILE_EXISTS) and never through a link; nothing is left
    // of a failed attempt. Where it went, for telling the user, in `where`
    // (the system's bytes).
    virtual int createNewFile(const std::string& name, const std::string& bytes, bool inHome,
                              std::string& where) = 0;
    // Takes the current folder for this program while it works there (one
    // program per folder) and clears what ended programs' saves left in it;
    // FOLDER_IN_USE when another copy of the program works there.
    virtual int holdFolder() { return 0; }
    // The current folder, for telling the user where a file went.
    virtual std::string currentDirectory() { return "."; }
};

// The program's error numbers for the failures of the platform.
namespace err {
constexpr int OUT_OF_MEMORY = 7;
constexpr int OVERFLOW_ = 6;
constexpr int SUBSCRIPT = 9;
// What was read is not what a league file holds: a line without the item its
// place needs, or a file far larger than any league file.
constexpr int TYPE_MISMATCH = 13;
constexpr int PRINTER = 24;
constexpr int FILE_NOT_FOUND = 53;
constexpr int FILE_EXISTS = 58;
constexpr int DISK_FULL = 61;
constexpr int PAST_END = 62;
constexpr int BAD_FILENAME = 64;
constexpr int TOO_MANY_FILES = 67;
constexpr int PERMISSION = 70;
constexpr int DISK_MEDIA = 72;
constexpr int PATH_NOT_FOUND = 76;
// Not an error of the handlers: another copy of the program works in the folder.
constexpr int FOLDER_IN_USE = 1000;
// A save that cannot write its folder, or cannot keep the backup of the file
// it replaces: the general handler names the cause and goes on at the main menu.
constexpr int FOLDER_READ_ONLY = 1001;
constexpr int BACKUP_FOLDER_NOT_FOLDER = 1002;  // a file, or a link that leads nowhere
constexpr int BACKUP_FOLDER_READ_ONLY = 1003;
// Not errors of the handlers: what commands refuse to read or to write over.
constexpr int NOT_A_FILE = 1004;    // a folder, FIFO, device or socket where a file was wanted
constexpr int IS_A_FOLDER = 1005;   // an output that names a folder
constexpr int LEAGUE_FILE = 1006;   // an output that leads to a league file
}  // namespace err

}  // namespace tenpin
