// SPDX-License-Identifier: MIT
#include "commands/command_support.hpp"

#include <cstdio>
#include <optional>

#include "league/league_file.hpp"
#include "platform/cp437.hpp"
#include "platform/pager.hpp"
#include "platform/posix_file_system.hpp"

namespace tenpin {

namespace {

// The reader's own numbers for a file it refuses.
constexpr int BAD_ITEM = 13;

void tell(CommandIo& io, const std::string& path, const std::string& what) {
    io.err << "tenpin: " << path << ": " << what << "\n";
}

}  // namespace

std::optional<std::string> commandPathName(const std::string& path) {
    std::string name = utf8ToCp437(path);
    if (cp437ToUtf8(name) != path) return std::nullopt;
    return name;
}

std::string baseName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string describeError(int number) {
    switch (number) {
        case err::OVERFLOW_:
            return "a number too large for its place";
        case err::OUT_OF_MEMORY:
            return "out of memory";
        case err::SUBSCRIPT:
            return "more teams, bowlers or substitutes than a league can hold";
        case BAD_ITEM:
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
            return "not a file that can be read or written";
        default:
            return "cannot be read or written (error " + std::to_string(number) + ")";
    }
}

bool readLeagueForCommand(CommandIo& io, const std::string& path, League& league) {
    std::optional<std::string> name = commandPathName(path);
    if (!name) {
        tell(io, path, describeError(err::BAD_FILENAME));
        return false;
    }
    PosixFileSystem files;
    std::string bytes;
    if (int e = files.readFile(*name, bytes)) {
        // The reader refuses at once a file too large to be a league's.
        tell(io, path, e == BAD_ITEM ? "far larger than a league file can be" : describeError(e));
        return false;
    }
    int line = 0;
    if (int e = parseLeagueFile(bytes, league, line)) {
        if (e == err::PAST_END)
            tell(io, path,
                 line == 0 ? "the file is empty"
                           : "the file ends after line " + std::to_string(line) +
                                 ", before all of the league's items");
        else
            tell(io, path, "line " + std::to_string(line) + ": " + describeError(e));
        return false;
    }
    return true;
}

bool writeOutputFile(CommandIo& io, const std::string& path, const std::string& bytes) {
    std::optional<std::string> name = commandPathName(path);
    if (!name || name->empty()) {
        tell(io, path, describeError(err::BAD_FILENAME));
        return false;
    }
    PosixFileSystem files;
    if (int e = files.writeFileAtomic(*name, bytes)) {
        // Creating a file fails with "not found" only when its folder is missing.
        tell(io, path, describeError(e == err::FILE_NOT_FOUND ? err::PATH_NOT_FOUND : e));
        return false;
    }
    return true;
}

void showLongText(CommandIo& io, const std::string& text) {
    if (io.outIsTerminal) {
        io.out.flush();
        for (const std::vector<std::string>& pager : pagerChoices())
            if (showThroughPager(text, pager)) return;
    }
    io.out << text;
    io.out.flush();
}

}  // namespace tenpin
