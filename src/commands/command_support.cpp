// SPDX-License-Identifier: MIT
#include "commands/command_support.hpp"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <optional>

#include "core/week_sheets_file.hpp"
#include "league/league_file.hpp"
#include "platform/cp437.hpp"
#include "platform/output_file.hpp"
#include "platform/pager.hpp"
#include "platform/posix_file_system.hpp"

namespace tenpin {

namespace {

// Reads and writes files on behalf of the commands and turns error numbers into messages on
// standard error. The reading and writing helpers tell the reason themselves and return false, so
// a caller only has to pass on its exit status and should not print a second message. Error
// numbers go through describeError, whose texts are written to follow a path and a colon.
// finishCommand checks at the end that standard output took everything, and showLongText chooses
// between a pager and plain output.
void tell(CommandIo& io, const std::string& path, const std::string& what) {
    io.err << "tenpin: " << path << ": " << what << "\n";
}

}  // namespace

std::string baseName(const std::string& path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name. A
    // path that ends in a slash gives an empty name.
    return path.substr(path.rfind('/') + 1);
}

// Only the name's end is put in lower case, so the extension must be passed in lower case, with
// its dot: ".lgd" then matches "FALL.LGD". A name that is nothing but the extension matches too.
bool hasExtension(const std::string& name, const std::string& extension) {
    if (name.size() < extension.size()) return false;
    std::string end = name.substr(name.size() - extension.size());
    for (char& c : end) c = char(std::tolower(static_cast<unsigned char>(c)));
    return end == extension;
}

std::string describeError(int number) {
    switch (number) {
        case err::OVERFLOW_:
            return "a number too large for its place";
        case err::OUT_OF_MEMORY:
            return "out of memory";
        case err::SUBSCRIPT:
            return "more teams, bowlers or substitutes than a league can hold";
        case err::TYPE_MISMATCH:
            return "not what a league file holds on this line";
        case err::PRINTER:
            return "printer not online";
        case err::FILE_NOT_FOUND:
            return "no such file";
        case err::DISK_FULL:
            return "the disk is full";
        case err::PAST_END:
            return "the file ends before all of the league's items";
        case err::BAD_FILENAME:
            return "a name the program cannot use";
        case err::TOO_MANY_FILES:
            return "too many files open";
        case err::PERMISSION:
            return "permission denied";
        case err::DISK_MEDIA:
            return "input/output error";
        case err::PATH_NOT_FOUND:
            return "no such folder";
        case FILE_ACCESS_ERROR:
        case err::NOT_A_FILE:
        case err::IS_A_FOLDER:
            return "not a file that can be read or written";
        case err::FILE_EXISTS:
            return "already there";
        case err::LEAGUE_FILE:
            return "leads to a league file, which a report never replaces";
        case err::FOLDER_READ_ONLY:
            return "its folder cannot be written";
        case err::BACKUP_FOLDER_NOT_FOLDER:
            return std::string("the backup folder beside it (") + PosixFileSystem::BACKUP_FOLDER +
                   ") is no folder";
        case err::BACKUP_FOLDER_READ_ONLY:
            return std::string("the backup folder beside it (") + PosixFileSystem::BACKUP_FOLDER +
                   ") cannot be written";
        // A number without a text of its own is shown as it is, so the user can still report it.
        default:
            return "cannot be read or written (error " + std::to_string(number) + ")";
    }
}

bool readTextForCommand(CommandIo& io, const std::string& path, std::string& bytes) {
    PosixFileSystem files;
    if (int e = files.readPath(path, bytes)) {
        // The reader refuses at once a file too large to be a league's.
        tell(io, path,
             e == err::TYPE_MISMATCH ? "far larger than a league file can be" : describeError(e));
        return false;
    }
    return true;
}

namespace {

// The league file at `path` read by `parse` (one of the reader's two ways).
bool readLeagueWith(CommandIo& io, const std::string& path, League& league, std::string* fileBytes,
                    int (*parse)(const std::string&, League&, int&)) {
    // The bytes are read into a local string and moved to the caller only after the parse
    // succeeds, so a failure leaves *fileBytes as it was.
    std::string bytes;
    if (!readTextForCommand(io, path, bytes)) return false;
    int line = 0;
    if (int e = parse(bytes, league, line)) {
        if (e == err::PAST_END)
            tell(io, path,
                 line == 0 ? "the file is empty"
                           : "the file ends after line " + std::to_string(line) +
                                 ", before all of the league's items");
        else
            tell(io, path, "line " + std::to_string(line) + ": " + describeError(e));
        return false;
    }
    if (fileBytes) *fileBytes = std::move(bytes);
    return true;
}

}  // namespace

bool readLeagueForCommand(CommandIo& io, const std::string& path, League& league,
                          std::string* fileBytes) {
    return readLeagueWith(io, path, league, fileBytes, parseLeagueFile);
}

bool readNewLeagueForCommand(CommandIo& io, const std::string& path, League& league) {
    // This caller wants no bytes back, and the null pointer says so; the two readers differ
    // otherwise only in the parse function they pass.
    return readLeagueWith(io, path, league, nullptr, parseLeagueFileInPlace);
}

bool writeLeagueFileForCommand(CommandIo& io, const std::string& path, const std::string& bytes) {
    PosixFileSystem files;
    if (int e = files.writePathAtomic(path, bytes)) {
        tell(io, path, describeError(e == err::FILE_NOT_FOUND ? err::PATH_NOT_FOUND : e));
        return false;
    }
    return true;
}

bool writeWeekSheetsBeside(CommandIo& io, const std::string& leaguePath, const WeekSheets& week,
                           const League& league) {
    // A week with nothing held counts as success: no file is written, and a sheets file already
    // beside the league file is left untouched.
    if (!week.held()) return true;
    const std::string path = sheetsFileName(leaguePath);
    PosixFileSystem files;
    if (int e = files.writePathAtomic(
            path, weekSheetsJson(week, league, utf8ToCp437(baseName(leaguePath))))) {
        tell(io, path, describeError(e == err::FILE_NOT_FOUND ? err::PATH_NOT_FOUND : e));
        return false;
    }
    return true;
}

bool writeOutputFile(CommandIo& io, const std::string& path, const std::string& bytes) {
    // A single file goes the same way as several, so both report their errors alike.
    return writeOutputFiles(io, {{path, bytes}});
}

bool writeOutputFiles(CommandIo& io,
                      const std::vector<std::pair<std::string, std::string>>& files) {
    std::string failedPath;
    // This is the overload that takes the files and failedPath, not a call of this function to
    // itself. It sets failedPath to the file that failed, so the message names that one out of
    // several.
    if (int e = tenpin::writeOutputFiles(files, failedPath)) {
        // Creating a file fails with "not found" only when its folder is missing.
        tell(io, failedPath, describeError(e == err::FILE_NOT_FOUND ? err::PATH_NOT_FOUND : e));
        return false;
    }
    return true;
}

int finishCommand(CommandIo& io, int status) {
    // The write that failed left its reason; only a write's reasons are told.
    int failure = errno;
    io.out.flush();
    // When the stream is good the command's own status is returned unchanged, including a failure
    // it has already reported.
    if (io.out) return status;
    // errno may be left over from something unrelated to writing. If the saved value is not one of
    // a write's reasons, the value after the flush is tried, and it has to pass the same test
    // below before it is described.
    if (failure != ENOSPC && failure != EDQUOT && failure != EFBIG && failure != EIO)
        failure = errno;
    // A command that already failed has told its reason, so only a status of 0 gets this message.
    // Either way the result is EXIT_FILE_FAILURE, so a script never takes cut-off output for
    // success.
    if (status == 0) {
        io.err << "tenpin: standard output: ";
        if (failure == ENOSPC || failure == EDQUOT || failure == EFBIG || failure == EIO)
            io.err << describeError(errorNumberOf(failure, FileAction::readOrWrite)) << "\n";
        else
            io.err << "cannot be written whole\n";
    }
    return EXIT_FILE_FAILURE;
}

void showLongText(CommandIo& io, const std::string& text) {
    if (io.outIsTerminal) {
        // What was written before must reach the terminal before the pager takes over the screen,
        // or it would appear after the pager ends.
        io.out.flush();
        // The pagers are tried in order and the first that works ends the function. If none does,
        // the text is printed directly, as it is when the output is not a terminal.
        for (const std::vector<std::string>& pager : pagerChoices())
            if (showThroughPager(text, pager)) return;
    }
    io.out << text;
    io.out.flush();
}

}  // namespace tenpin
