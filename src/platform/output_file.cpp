// SPDX-License-Identifier: MIT
#include "platform/output_file.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>

#include "platform/posix_file_system.hpp"
#include "platform/real_terminal.hpp"

namespace tenpin {

namespace {

bool isLeagueFileName(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    if (name.size() < 4) return false;
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension) c = char(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".LGD";
}

enum class Kind { file, stream };

// Where `path` leads and whether it may be written there; 0 or the refusal.
int classify(PosixFileSystem& files, const std::string& path, std::string& target, Kind& kind) {
    if (path.empty()) return err::BAD_FILENAME;
    // A report never takes the place of a league, nor becomes one.
    if (isLeagueFileName(path)) return err::LEAGUE_FILE;
    // What the name leads to, as opening it would find it: /dev/stdout and
    // the like lead to a pipe or a terminal through links that name no file.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        target = path;
        kind = Kind::stream;
        if (S_ISDIR(info.st_mode)) return err::IS_A_FOLDER;
        if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) return 0;
        return err::NOT_A_FILE;
    }
    target = path;
    bool exists = false;
    if (int e = files.followLinks(target, info, exists)) return e;
    if (isLeagueFileName(target)) return err::LEAGUE_FILE;
    kind = Kind::file;
    if (!exists || S_ISREG(info.st_mode)) return 0;
    // Changed since it was looked at: written as what it is now, or refused.
    if (S_ISDIR(info.st_mode)) return err::IS_A_FOLDER;
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
        kind = Kind::stream;
        return 0;
    }
    return err::NOT_A_FILE;
}

// Into a device or a FIFO as it is: opened (a FIFO waits for its reader, as
// it would for `cat > OUT`) and written whole.
int writeInto(const std::string& target, const std::string& bytes) {
    // A FIFO waits for its reader, though never past a request to end: the
    // full-screen program has its unsaved work to rescue first.
    int fd;
    for (;;) {
        fd = ::open(target.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        if (fd >= 0 || (errno != ENXIO && errno != EINTR)) break;  // ENXIO: no reader yet
        if (endingWasAsked()) break;
        ::poll(nullptr, 0, 50);
    }
    if (fd < 0) return errorNumberOf(errno, FileAction::openFile);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int failure = 0;
    struct stat info;
    // The name may have been given to something else meanwhile.
    if (::fstat(fd, &info) < 0)
        failure = errno;
    else if (!S_ISCHR(info.st_mode) && !S_ISFIFO(info.st_mode))
        failure = EINVAL;
    for (size_t done = 0; done < bytes.size() && !failure;) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR && !endingWasAsked()) continue;
        if (n < 0)
            failure = errno;
        else if (n == 0)
            failure = ENOSPC;
        else
            done += size_t(n);
    }
    if (::close(fd) < 0 && !failure && errno != EINTR) failure = errno;
    if (failure == EINVAL) return err::NOT_A_FILE;
    return failure ? errorNumberOf(failure, FileAction::readOrWrite) : 0;
}

}  // namespace

int writeOutputFile(const std::string& path, const std::string& bytes) {
    std::string failedPath;
    return writeOutputFiles({{path, bytes}}, failedPath);
}

int writeOutputFiles(const std::vector<std::pair<std::string, std::string>>& files,
                     std::string& failedPath) {
    PosixFileSystem fileSystem;
    return writeOutputFiles(fileSystem, files, failedPath);
}

int writeOutputFiles(PosixFileSystem& fileSystem,
                     const std::vector<std::pair<std::string, std::string>>& files,
                     std::string& failedPath) {
    struct Output {
        const std::string* path = nullptr;
        const std::string* bytes = nullptr;
        std::string target;
        Kind kind = Kind::file;
        PosixFileSystem::PendingFile pending;
        std::string aside;  // a second name of the file it replaces, to put back
        bool inPlace = false;
    };
    std::vector<Output> outputs;
    for (const auto& [path, bytes] : files) {
        Output out;
        out.path = &path;
        out.bytes = &bytes;
        if (int e = classify(fileSystem, path, out.target, out.kind)) {
            failedPath = path;
            return e;
        }
        outputs.push_back(std::move(out));
    }

    // The files go in with the signals that end the program held off; a FIFO
    // after them, which may wait for its reader as long as it likes.
    {
        TerminationHeld held;
        auto undo = [&] {
            for (Output& out : outputs) {
                fileSystem.discardReplacement(out.pending);
                if (out.inPlace) {
                    // The old file back; a file that was not there goes again.
                    if (!out.aside.empty())
                        std::rename(out.aside.c_str(), out.pending.target.c_str());
                    else if (!out.pending.replacing)
                        ::unlink(out.pending.target.c_str());
                } else if (!out.aside.empty()) {
                    ::unlink(out.aside.c_str());
                }
            }
        };
        for (Output& out : outputs) {
            if (out.kind != Kind::file) continue;
            if (int e = fileSystem.prepareReplacement(out.target, *out.bytes, out.pending)) {
                failedPath = *out.path;
                undo();
                return e;
            }
            // Where more than one file goes in, each old one keeps a second name
            // until all are in place.
            if (outputs.size() > 1 && out.pending.replacing) {
                out.aside = out.pending.temp + ".old";
                if (::link(out.pending.target.c_str(), out.aside.c_str()) < 0) out.aside.clear();
            }
        }
        for (Output& out : outputs) {
            if (out.kind != Kind::file) continue;
            if (int e = fileSystem.putInPlace(out.pending)) {
                failedPath = *out.path;
                undo();
                return e;
            }
            out.inPlace = true;
        }
        for (Output& out : outputs)
            if (!out.aside.empty()) ::unlink(out.aside.c_str());
    }
    for (Output& out : outputs) {
        if (out.kind != Kind::stream) continue;
        if (int e = writeInto(out.target, *out.bytes)) {
            failedPath = *out.path;
            return e;
        }
    }
    return 0;
}

}  // namespace tenpin
