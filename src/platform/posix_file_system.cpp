// SPDX-License-Identifier: MIT
#include "platform/posix_file_system.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <new>
#include <optional>

#include "platform/cp437.hpp"

namespace tenpin {

int errorNumberOf(int errnoValue, FileAction action) {
    switch (errnoValue) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return err::DISK_FULL;
        case EIO:
            return err::DISK_MEDIA;
        case ENAMETOOLONG:
            return err::BAD_FILENAME;
        case ENOENT:
            // Not "Path Not Found" for a save: its screen leads to the files
            // menu, where the unsaved week could no longer be reached.
            return action == FileAction::changeDirectory || action == FileAction::listDirectory
                       ? err::PATH_NOT_FOUND
                       : err::FILE_NOT_FOUND;
        case ENOTDIR:
        case ELOOP:
            return err::PATH_NOT_FOUND;
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return err::PERMISSION;
        case EMFILE:
        case ENFILE:
            return err::TOO_MANY_FILES;
        case ENOMEM:
            return err::OUT_OF_MEMORY;
        default:
            return FILE_ACCESS_ERROR;
    }
}

namespace {

std::string onDisk(const std::string& name) {
    return cp437ToUtf8(name);
}

// The program's form of a name from the disk; false when it has none.
bool fromDisk(const std::string& name, std::string& programName) {
    programName = utf8ToCp437(name);
    return cp437ToUtf8(programName) == name;
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace

PosixFileSystem::~PosixFileSystem() {
    if (heldFolder >= 0) os.close(heldFolder);
}

int PosixFileSystem::readFile(const std::string& name, std::string& bytes) {
    int fd = os.open(onDisk(name).c_str(), O_RDONLY, 0);
    if (fd < 0) return errorNumberOf(errno, FileAction::openFile);
    std::string content;
    int result = 0;
    struct stat info;
    if (os.fstat(fd, &info) < 0)
        result = errorNumberOf(errno, FileAction::readOrWrite);
    else if (info.st_size > MAX_READ_BYTES)
        result = err::TYPE_MISMATCH;  // no league file: refused before a byte is read
    try {
        char buffer[65536];
        while (result == 0) {
            ssize_t n = os.read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                result = errorNumberOf(errno, FileAction::readOrWrite);
                break;
            }
            content.append(buffer, size_t(n));
            // A file that grows while it is read, or a device without end.
            if (int64_t(content.size()) > MAX_READ_BYTES) result = err::TYPE_MISMATCH;
        }
    } catch (const std::bad_alloc&) {
        result = err::OUT_OF_MEMORY;
    }
    if (os.close(fd) < 0 && result == 0) result = errorNumberOf(errno, FileAction::readOrWrite);
    if (result == 0) bytes = std::move(content);
    return result;
}

namespace {

// A file system that cannot flush a file has nothing to flush: done.
bool flushed(OsCalls& os, int fd) {
    return os.fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
}

bool isLeagueFileName(const std::string& name) {
    if (name.size() < 4) return false;
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension) c = char(std::toupper(static_cast<unsigned char>(c)));
    return extension == ".LGD";
}

std::string baseNameOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "YYYYMMDD-HHMMSS" of the local time now.
std::string timeStamp() {
    time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// The order of a backup among those of its name: its time stamp, then the
// count of a second backup within the same second (NAME.LGD.STAMP-2); none
// when `name` is no backup of `base`.
std::optional<std::pair<std::string, int>> backupOrder(const std::string& name,
                                                       const std::string& base) {
    if (name.size() < base.size() + 16 || name.compare(0, base.size() + 1, base + ".") != 0)
        return std::nullopt;
    std::string rest = name.substr(base.size() + 1);
    std::string stamp = rest.substr(0, 15);
    for (size_t i = 0; i < stamp.size(); ++i)
        if (i == 8 ? stamp[i] != '-' : !std::isdigit(static_cast<unsigned char>(stamp[i])))
            return std::nullopt;
    if (rest.size() == 15) return std::pair{stamp, 1};
    std::string count = rest.substr(15);
    if (count.size() < 2 || count.size() > 6 || count[0] != '-') return std::nullopt;
    for (size_t i = 1; i < count.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(count[i]))) return std::nullopt;
    return std::pair{stamp, std::stoi(count.substr(1))};
}

// The process id in a temporary file's name (.tenpin-PID-N.tmp); 0 for any
// other name.
pid_t temporaryOwner(const std::string& name) {
    const std::string prefix = PosixFileSystem::TEMP_PREFIX;
    if (name.size() < prefix.size() + 8 || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - 4, 4, ".tmp") != 0)
        return 0;
    std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
    size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash > 9 || dash + 1 == middle.size()) return 0;
    for (size_t i = 0; i < middle.size(); ++i)
        if (i != dash && !std::isdigit(static_cast<unsigned char>(middle[i]))) return 0;
    return pid_t(std::stol(middle.substr(0, dash)));
}

}  // namespace

int PosixFileSystem::createTemporary(const std::string& directory, std::string& temp, int& fd,
                                     mode_t mode) {
    fd = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = directory + "/" + TEMP_PREFIX + std::to_string(getpid()) + "-" +
               std::to_string(++tempCounter) + ".tmp";
        fd = os.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, mode);
        if (fd >= 0) return 0;
        if (errno != EEXIST) return errorNumberOf(errno, FileAction::createFile);
    }
    return FILE_ACCESS_ERROR;
}

int PosixFileSystem::followLinks(std::string& path, struct stat& info, bool& exists) {
    const std::string original = path;
    for (int hops = 0;; ++hops) {
        if (os.lstat(path.c_str(), &info) < 0) {
            if (errno != ENOENT) return errorNumberOf(errno, FileAction::openFile);
            exists = false;  // a new file, or the one a dangling link names
            return 0;
        }
        if (!S_ISLNK(info.st_mode)) {
            exists = true;
            return 0;
        }
        if (hops == 40) {
            // Links round in a loop name no file: the name itself is replaced.
            path = original;
            exists = false;
            return 0;
        }
        std::string target;
        if (os.readLink(path.c_str(), target) < 0)
            return errorNumberOf(errno, FileAction::openFile);
        if (target.empty()) return errorNumberOf(ENOENT, FileAction::openFile);
        path = target[0] == '/' ? target : directoryOf(path) + "/" + target;
    }
}

int PosixFileSystem::writeFileAtomic(const std::string& name, const std::string& bytes) {
    std::string target = onDisk(name);
    if (target.empty()) return err::BAD_FILENAME;
    // Through a symbolic link, the file it names is replaced, there.
    struct stat old {};
    bool replacing = false;
    if (int e = followLinks(target, old, replacing)) return e;
    if (replacing && os.access(target.c_str(), W_OK) < 0 && errno != ENOENT)
        return errorNumberOf(errno, FileAction::openFile);

    TerminationHeld held;
    const std::string directory = directoryOf(target);
    // The permission bits only: a league file is never made set-user-id.
    const mode_t mode = replacing ? (old.st_mode & 0777) : 0666;
    std::string temp;
    int fd;
    if (int e = createTemporary(directory, temp, fd, mode)) return e;

    int failure = 0;
    if (replacing) {
        // The replaced file's owner and group where the program may set them,
        // then its mode (a change of owner may clear some of its bits).
        struct stat made;
        if (os.fstat(fd, &made) < 0) {
            failure = errno;
        } else {
            if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
                os.fchown(fd, old.st_uid, old.st_gid) < 0) {
                // Not allowed to give the file away: its group at least, where allowed.
                if (errno != EPERM)
                    failure = errno;
                else if (made.st_gid != old.st_gid && os.fchown(fd, uid_t(-1), old.st_gid) < 0 &&
                         errno != EPERM)
                    failure = errno;
            }
            if (!failure && (made.st_mode & 0777) != mode && os.fchmod(fd, mode) < 0)
                failure = errno;
        }
    }
    for (size_t done = 0; done < bytes.size() && !failure;) {
        ssize_t n = os.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
            failure = errno;
        else if (n == 0)
            failure = ENOSPC;
        else
            done += size_t(n);
    }
    if (!failure && !flushed(os, fd)) failure = errno;
    if (os.close(fd) < 0 && !failure) failure = errno;
    if (failure) {
        os.unlink(temp.c_str());
        return errorNumberOf(failure, FileAction::readOrWrite);
    }

    std::string backup;
    bool madeFolder = false;
    const std::string folder = directory + "/" + BACKUP_FOLDER;
    if (replacing && S_ISREG(old.st_mode) && isLeagueFileName(name)) {
        if (int e = backUp(directory, target, old, backup, madeFolder)) {
            os.unlink(temp.c_str());
            return e;
        }
    }
    if (os.rename(temp.c_str(), target.c_str()) < 0) {
        failure = errno;
        os.unlink(temp.c_str());
        if (!backup.empty()) os.unlink(backup.c_str());
        if (madeFolder) os.rmdir(folder.c_str());
        return errorNumberOf(failure, FileAction::readOrWrite);
    }
    os.syncDirectory(directory.c_str());
    if (!backup.empty()) pruneBackups(folder, baseNameOf(target));
    return 0;
}

int PosixFileSystem::backUp(const std::string& directory, const std::string& target,
                            const struct stat& old, std::string& backup, bool& madeFolder) {
    const std::string folder = directory + "/" + BACKUP_FOLDER;
    if (os.mkdir(folder.c_str(), 0777) == 0)
        madeFolder = true;
    else if (errno != EEXIST)
        return errorNumberOf(errno, FileAction::createFile);

    int failure = 0;
    int from = os.open(target.c_str(), O_RDONLY, 0);
    if (from < 0) failure = errno;
    std::string temp;
    int to = -1;
    // The backup is no easier to read than the file it keeps.
    if (!failure) {
        if (int e = createTemporary(folder, temp, to, old.st_mode & 0777)) {
            os.close(from);
            if (madeFolder) os.rmdir(folder.c_str());
            madeFolder = false;
            return e;
        }
    }
    // Its owner may read it as they read the file, where the program may say so.
    if (!failure && (old.st_uid != geteuid() || old.st_gid != getegid()))
        os.fchown(to, old.st_uid, old.st_gid);
    char buffer[65536];
    while (!failure) {
        ssize_t n = os.read(from, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            failure = errno;
            break;
        }
        for (ssize_t done = 0; done < n && !failure;) {
            ssize_t w = os.write(to, buffer + done, size_t(n - done));
            if (w < 0)
                failure = errno;
            else if (w == 0)
                failure = ENOSPC;
            else
                done += w;
        }
    }
    if (!failure && !flushed(os, to)) failure = errno;
    if (from >= 0 && os.close(from) < 0 && !failure) failure = errno;
    if (to >= 0 && os.close(to) < 0 && !failure) failure = errno;

    // A second backup within the same second takes the next free count.
    const std::string stamped = folder + "/" + baseNameOf(target) + "." + timeStamp();
    if (!failure) {
        backup = stamped;
        for (int count = 2;; ++count) {
            struct stat taken;
            if (os.lstat(backup.c_str(), &taken) < 0) {
                if (errno != ENOENT) failure = errno;
                break;
            }
            if (count > 99999) {
                failure = EEXIST;
                break;
            }
            backup = stamped + "-" + std::to_string(count);
        }
    }
    if (!failure && os.rename(temp.c_str(), backup.c_str()) < 0) failure = errno;
    if (failure) {
        if (!temp.empty()) os.unlink(temp.c_str());
        if (madeFolder) os.rmdir(folder.c_str());
        madeFolder = false;
        backup.clear();
        return errorNumberOf(failure, FileAction::readOrWrite);
    }
    os.syncDirectory(folder.c_str());
    return 0;
}

void PosixFileSystem::pruneBackups(const std::string& folder, const std::string& base) {
    std::vector<std::string> names;
    if (os.listNames(folder.c_str(), names) < 0) return;
    std::vector<std::pair<std::pair<std::string, int>, std::string>> backups;
    for (const std::string& name : names)
        if (auto order = backupOrder(name, base)) backups.push_back({*order, name});
    if (backups.size() <= size_t(BACKUPS_KEPT)) return;
    std::sort(backups.begin(), backups.end());
    // The file is saved by now: a backup that cannot go is left for the next save.
    for (size_t i = 0; i + size_t(BACKUPS_KEPT) < backups.size(); ++i)
        os.unlink((folder + "/" + backups[i].second).c_str());
}

void PosixFileSystem::removeStaleTemporaries(const std::string& directory) {
    std::vector<std::string> names;
    if (os.listNames(directory.c_str(), names) < 0) return;
    for (const std::string& name : names) {
        pid_t owner = temporaryOwner(name);
        // Ours are never left over between two saves; another running
        // program's may be a save under way.
        if (owner > 0 && (owner == getpid() || !os.processRuns(owner)))
            os.unlink((directory + "/" + name).c_str());
    }
}

int PosixFileSystem::listDirectory(std::vector<DirEntry>& entries) {
    return listDirectoryAt(".", entries);
}

int PosixFileSystem::listDirectoryAt(const std::string& path, std::vector<DirEntry>& entries) {
    const std::string folder = onDisk(path);
    std::vector<std::string> names;
    if (os.listNames(folder.c_str(), names) < 0) {
        // A folder that may be entered but not listed is no folder to work in.
        if (errno == EACCES || errno == EPERM) return err::PATH_NOT_FOUND;
        return errorNumberOf(errno, FileAction::listDirectory);
    }
    std::vector<DirEntry> found;
    for (const std::string& name : names) {
        struct stat info;
        const std::string onDiskPath = folder == "." ? name : folder + "/" + name;
        if (os.stat(onDiskPath.c_str(), &info) < 0) {
            // Removed since the listing, or a link that leads nowhere (or round in
            // a loop): that one name is no file to open, the rest is listed.
            if (errno == ENOENT || errno == ELOOP || errno == ENOTDIR) continue;
            return errorNumberOf(errno, FileAction::listDirectory);
        }
        DirEntry entry;
        if (!S_ISREG(info.st_mode) || !fromDisk(name, entry.name)) continue;
        entry.modifiedNanos = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        found.push_back(std::move(entry));
    }
    entries = std::move(found);
    return 0;
}

int PosixFileSystem::takeFolder(int fd) {
    struct stat info;
    if (os.fstat(fd, &info) < 0) {
        int failure = errno;
        os.close(fd);
        return errorNumberOf(failure, FileAction::changeDirectory);
    }
    bool same = heldFolder >= 0 && info.st_dev == heldDevice && info.st_ino == heldInode;
    // A folder whose lock cannot be had for another reason (a network file
    // system without locks) is worked in all the same.
    if (!same && os.lockExclusive(fd) < 0 && errno == EWOULDBLOCK) {
        os.close(fd);
        return err::FOLDER_IN_USE;
    }
    if (os.fchdir(fd) < 0) {
        int failure = errno;
        os.close(fd);
        return errorNumberOf(failure, FileAction::changeDirectory);
    }
    if (same) {
        os.close(fd);
    } else {
        if (heldFolder >= 0) os.close(heldFolder);
        heldFolder = fd;
        heldDevice = info.st_dev;
        heldInode = info.st_ino;
    }
    removeStaleTemporaries(".");
    removeStaleTemporaries(BACKUP_FOLDER);
    return 0;
}

int PosixFileSystem::changeDirectory(const std::string& path) {
    const std::string onDiskPath = onDisk(path);
    int fd = os.open(onDiskPath.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (fd >= 0) return takeFolder(fd);
    // A folder that may be entered but not read cannot be held; it is
    // entered as before, and its listing says what is wrong.
    if (errno != EACCES || os.chdir(onDiskPath.c_str()) < 0)
        return errorNumberOf(errno, FileAction::changeDirectory);
    if (heldFolder >= 0) os.close(heldFolder);
    heldFolder = -1;
    return 0;
}

int PosixFileSystem::holdFolder() {
    return changeDirectory(".");
}

std::string PosixFileSystem::currentDirectory() {
    std::string path(4096, '\0');
    if (!getcwd(path.data(), path.size())) return ".";
    path.resize(std::strlen(path.c_str()));
    return utf8ToCp437(path);
}

std::string PosixFileSystem::homeDirectory() {
    const char* home = std::getenv("HOME");
    std::string path;
    if (home && *home) {
        path = home;
    } else if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) {
        path = account->pw_dir;
    } else {
        path = "/";
    }
    return utf8ToCp437(path);
}

}  // namespace tenpin
