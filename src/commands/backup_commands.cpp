// SPDX-License-Identifier: MIT
#include "commands/backup_commands.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <vector>

#include "commands/command_support.hpp"
#include "commands/command_words.hpp"
#include "league/league_file.hpp"
#include "platform/cp437.hpp"
#include "platform/posix_file_system.hpp"

namespace tenpin {

namespace {

// Lists the backups kept beside league files and puts one of them back. Both commands get their
// backups from PosixFileSystem::listBackups, oldest first, so the newest is at the end of the list
// and the loops that want it first run backwards. The time shown in the listing is one that
// restore takes back after --at, so shownTime and backupAt have to agree on its form. A restore
// writes only after it holds the folder and the chosen backup has been read and parsed whole;
// every failure before that leaves the league file as it was.
std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    // A slash at position 0 is the root folder itself; cutting before it would leave an empty
    // name.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string inFolder(const std::string& folder, const std::string& name) {
    // The current folder is left out of the path, so messages show no leading "./", and a folder
    // already ending in a slash gets no second one. The folder must not be empty, because back()
    // is undefined on an empty string.
    return folder == "." ? name : (folder.back() == '/' ? folder : folder + "/") + name;
}

// "2027-01-26 21:30:05" of the stamp 20270126-213005, and "-2" after it for
// the second backup within that second.
std::string shownTime(const BackupFile& backup) {
    const std::string& s = backup.stamp;
    // The stamp is cut by fixed positions: the date in 0 to 7, a dash at 8, the time in 9 to 14. A
    // much shorter stamp would make substr throw.
    std::string shown = s.substr(0, 4) + "-" + s.substr(4, 2) + "-" + s.substr(6, 2) + " " +
                        s.substr(9, 2) + ":" + s.substr(11, 2) + ":" + s.substr(13, 2);
    return backup.count > 1 ? shown + "-" + std::to_string(backup.count) : shown;
}

// Dropping everything but digits lets a time be typed with or without punctuation: "2027-01-26
// 21:30" and "20270126-2130" both become 202701262130.
std::string digitsOf(const std::string& text) {
    std::string digits;
    for (char c : text)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    return digits;
}

// The week a backup holds (its date bowled), "?" when the reader refuses it.
std::string weekOf(PosixFileSystem& files, const std::string& path) {
    std::string bytes;
    League league;
    // A backup that cannot be read or parsed still gets its row, so one damaged file doesn't hide
    // the others.
    if (files.readPath(path, bytes) != 0 || parseLeagueFile(bytes, league) != 0) return "?";
    std::string week = cp437ToUtf8(league.dateBowled);
    // A date that is empty or all spaces would leave a hole in the column, so a dash stands in for
    // it.
    return week.find_first_not_of(' ') == std::string::npos ? "-" : week;
}

// Columns count characters, not bytes.
size_t shownWidth(const std::string& text) {
    size_t shown = 0;
    // In UTF-8 the second and later bytes of a character have the form 10xxxxxx and are not
    // counted: "é" is two bytes, C3 A9, and counts as one.
    for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
    return shown;
}

std::string padded(const std::string& text, size_t width) {
    size_t shown = shownWidth(text);
    // Text already as wide as the column is returned as it is; otherwise width - shown, being
    // unsigned, would wrap round.
    return shown >= width ? text : text + std::string(width - shown, ' ');
}

bool isLeagueName(const std::string& path) {
    std::string name = baseName(path);
    // The shortest name taken is one character and the extension, so a bare ".LGD" is refused.
    // Case doesn't matter in the extension.
    if (name.size() < 5) return false;
    std::string end = name.substr(name.size() - 4);
    for (char& c : end) c = char(std::toupper(static_cast<unsigned char>(c)));
    return end == ".LGD";
}

// The backup that TIME names: the one shown or named so exactly, else the
// newest made whose time starts with TIME's digits (a day, an hour ...).
const BackupFile* backupAt(const std::vector<BackupFile>& backups, const std::string& time) {
    // The exact pass has to come first. With two backups made within 21:30:05, the digits of that
    // time begin both stamps, and the pass below would pick the second; here the time as shown
    // finds the first. The form ending in "-2" can only match here, since its extra digit makes it
    // longer than the stamp's digits.
    for (const BackupFile& b : backups) {
        std::string suffix = b.name.substr(b.leagueName.size() + 1);
        if (time == suffix || time == shownTime(b)) return &b;
    }
    const std::string wanted = digitsOf(time);
    // Fewer than four digits is less than a year. Without this test a TIME with no digits would be
    // an empty prefix, which every stamp starts with.
    if (wanted.size() < 4) return nullptr;
    for (auto b = backups.rbegin(); b != backups.rend(); ++b)
        if (digitsOf(b->stamp).rfind(wanted, 0) == 0) return &*b;
    return nullptr;
}

}  // namespace

int backupsCommand(const std::vector<std::string>& args, CommandIo& io) {
    CommandWords words;
    if (std::optional<std::string> wrong = splitCommandWords("backups", {}, args, words))
        return usageError(io, *wrong);
    if (words.help) return SHOW_HELP;
    if (words.operands.size() > 1)
        return usageError(io, "backups: one folder only: '" + words.operands[1] + "'");
    const std::string dir = words.operands.empty() ? "." : words.operands[0];

    PosixFileSystem files;
    std::vector<DirEntry> entries;
    // DIR itself is listed first, so a folder that cannot be read is reported under its own name
    // and not under that of its backup folder.
    if (int e = files.listDirectoryAt(dir, entries)) {
        io.err << "tenpin: " << dir << ": " << describeError(e) << "\n";
        return EXIT_FILE_FAILURE;
    }
    std::vector<BackupFile> backups;
    if (int e = files.listBackups(dir, "", backups)) {
        io.err << "tenpin: " << inFolder(dir, PosixFileSystem::BACKUP_FOLDER) << ": "
               << describeError(e) << "\n";
        return EXIT_FILE_FAILURE;
    }
    const std::string folder = inFolder(dir, PosixFileSystem::BACKUP_FOLDER);
    if (backups.empty()) {
        io.out << "No backups in " << folder << "\n";
        return 0;
    }
    struct Row {
        std::string file, time, week, bytes;
    };
    // The headings are an ordinary row, so they count towards the column widths too.
    std::vector<Row> rows{{"FILE", "REPLACED", "WEEK", "BYTES"}};
    for (auto b = backups.rbegin(); b != backups.rend(); ++b)
        rows.push_back({b->leagueName, shownTime(*b), weekOf(files, inFolder(folder, b->name)),
                        std::to_string(b->bytes)});
    size_t fileWidth = 0, timeWidth = 0, weekWidth = 0;
    for (const Row& row : rows) {
        fileWidth = std::max(fileWidth, shownWidth(row.file));
        timeWidth = std::max(timeWidth, row.time.size());
        weekWidth = std::max(weekWidth, shownWidth(row.week));
    }
    std::string text;
    // Two spaces part the columns; the last one is not padded, so lines don't end in blanks.
    for (const Row& row : rows)
        text += padded(row.file, fileWidth + 2) + padded(row.time, timeWidth + 2) +
                padded(row.week, weekWidth + 2) + row.bytes + "\n";
    showLongText(io, text);
    return 0;
}

int restoreCommand(const std::vector<std::string>& args, CommandIo& io) {
    CommandWords words;
    if (std::optional<std::string> wrong =
            splitCommandWords("restore", {{"at", 0, true}}, args, words))
        return usageError(io, *wrong);
    if (words.help) return SHOW_HELP;
    if (words.operands.empty())
        return usageError(io, "restore: which league file? (restore NAME [--at TIME])");
    if (words.operands.size() > 1)
        return usageError(io, "restore: one league file only: '" + words.operands[1] + "'");
    const std::string name = words.operands[0];
    if (!isLeagueName(name))
        return usageError(io, "restore: '" + name + "' is no league file's name (NAME.LGD)");
    std::optional<std::string> at;
    // When --at comes more than once, the last one counts. Without it, at stays empty and the
    // newest backup is chosen.
    for (const auto& option : words.options) at = option.second;

    // The backups are beside the file a link leads to.
    PosixFileSystem files;
    std::string target = name;
    struct stat info {};
    bool exists = false;
    // followLinks changes target in place and sets exists. The name as typed is kept for the
    // messages and for the write.
    if (int e = files.followLinks(target, info, exists)) {
        io.err << "tenpin: " << name << ": " << describeError(e) << "\n";
        return EXIT_FILE_FAILURE;
    }
    const std::string folder = folderOf(target);
    // The hold comes before the backups are listed, so another copy of tenpin cannot save into the
    // folder between the choice and the write. Only FOLDER_IN_USE stops the command; other results
    // let it go on.
    if (files.holdFolderAt(folder) == err::FOLDER_IN_USE) {
        io.err << "tenpin: " << folder << ": another copy of tenpin is using this folder\n";
        return EXIT_FILE_FAILURE;
    }
    std::vector<BackupFile> backups;
    if (int e = files.listBackups(folder, baseName(target), backups)) {
        io.err << "tenpin: " << inFolder(folder, PosixFileSystem::BACKUP_FOLDER) << ": "
               << describeError(e) << "\n";
        return EXIT_FILE_FAILURE;
    }
    const std::string backupFolder = inFolder(folder, PosixFileSystem::BACKUP_FOLDER);
    if (backups.empty()) {
        io.err << "tenpin: " << name << ": no backup of it in " << backupFolder << "\n";
        return EXIT_FILE_FAILURE;
    }
    const BackupFile* chosen = at ? backupAt(backups, *at) : &backups.back();
    if (!chosen) {
        io.err << "tenpin: " << name << ": no backup of it made at " << *at << " ('tenpin backups "
               << folder << "' lists them)\n";
        return EXIT_FILE_FAILURE;
    }
    const BackupFile backup = *chosen;
    const std::string backupPath = inFolder(backupFolder, backup.name);
    std::string bytes;
    League league;
    int line = 0;
    if (int e = files.readPath(backupPath, bytes)) {
        io.err << "tenpin: " << backupPath << ": " << describeError(e) << "\n";
        return EXIT_FILE_FAILURE;
    }
    // Parsing is only a test here: league is not used afterwards, and the bytes written are the
    // backup's own, not a newly formatted file. A damaged backup therefore never replaces the
    // present file.
    if (int e = parseLeagueFile(bytes, league, line)) {
        io.err << "tenpin: " << backupPath << ": line " << line << ": " << describeError(e)
               << "; not put back\n";
        return EXIT_FILE_FAILURE;
    }
    if (int e = files.writePathAtomic(name, bytes)) {
        io.err << "tenpin: " << name << ": " << describeError(e) << "\n";
        return EXIT_FILE_FAILURE;
    }
    io.out << name << ": the backup of " << shownTime(backup) << " is put back";
    if (exists) {
        // The list is read again because the write may have added a backup of the replaced file,
        // now the newest. If the newest is still the one just put back, no new one was made and
        // none is named. A failure to list only shortens the message, since the restore is already
        // done.
        std::vector<BackupFile> after;
        if (files.listBackups(folder, baseName(target), after) == 0 && !after.empty() &&
            after.back().name != backup.name)
            io.out << "; the file it replaced is " << inFolder(backupFolder, after.back().name);
    }
    io.out << "\n";
    return 0;
}

}  // namespace tenpin
