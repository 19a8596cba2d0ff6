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
    int e = readPath(onDisk(name), bytes);
    return e == err::NOT_A_FILE ? err::TYPE_MISMATCH : e;
}

int PosixFileSystem::readPath(const std::string& path, std::string& bytes) {
    // Opened without waiting, so that a FIFO or a terminal never holds the
    // program up; only a regular file is read.
    int fd = os.open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY, 0);
    if (fd < 0) return errorNumberOf(errno, FileAction::openFile);
    std::string content;
    int result = 0;
    struct stat info;
    if (os.fstat(fd, &info) < 0)
        result = errorNumberOf(errno, FileAction::readOrWrite);
    else if (!S_ISREG(info.st_mode))
        result = err::NOT_A_FILE;
    else if (info.st_size > MAX_READ_BYTES)
        result = err::TYPE_MISMATCH;  // no league file: refused before a byte is read
    try {
        // Read straight into the text, at the size the file has and growing
        // if it grows while it is read.
        size_t used = 0;
        content.resize(result == 0 ? size_t(info.st_size) + 1 : 0);
        while (result == 0) {
            if (used == content.size()) content.resize(content.size() * 2 + 4096);
            ssize_t n = os.read(fd, content.data() + used, content.size() - used);
            if (n == 0) break;
            if (n < 0) {
                result = errorNumberOf(errno, FileAction::readOrWrite);
                break;
            }
            used += size_t(n);
            if (int64_t(used) > MAX_READ_BYTES) result = err::TYPE_MISMATCH;
        }
        content.resize(used);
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

// "YYYYMMDD-HHMMSS" of the local time at `seconds` since 1970.
std::string timeStamp(int64_t seconds) {
    time_t now = time_t(seconds);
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

int64_t modifiedNanosOf(const struct stat& info) {
    return int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

// Where a hard link cannot be made, a copy is.
bool linkUnsupported(int errnoValue) {
    return errnoValue == EXDEV || errnoValue == EPERM || errnoValue == EMLINK ||
           errnoValue == ENOTSUP || errnoValue == EOPNOTSUPP || errnoValue == ENOSYS;
}

bool refusedForPermission(int errnoValue) {
    return errnoValue == EACCES || errnoValue == EPERM || errnoValue == EROFS;
}

}  // namespace

int PosixFileSystem::refusalIn(const std::string& folder, int failure, int readOnlyNumber) {
    // The failing call alone does not say whose the refusal is: the folder
    // itself is asked.
    if (refusedForPermission(failure) && os.access(folder.c_str(), W_OK | X_OK) < 0 &&
        refusedForPermission(errno))
        return readOnlyNumber;
    return errorNumberOf(failure, FileAction::createFile);
}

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

int PosixFileSystem::takeOver(int fd, const struct stat& old, mode_t mode) {
    // The replaced file's owner and group where the program may set them,
    // then its mode (a change of owner may clear some of its bits).
    struct stat made;
    if (os.fstat(fd, &made) < 0) return errno;
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        os.fchown(fd, old.st_uid, old.st_gid) < 0) {
        // Not allowed to give the file away: its group at least, where allowed.
        if (errno != EPERM) return errno;
        if (made.st_gid != old.st_gid && os.fchown(fd, uid_t(-1), old.st_gid) < 0 && errno != EPERM)
            return errno;
    }
    if ((made.st_mode & 0777) != mode && os.fchmod(fd, mode) < 0) return errno;
    return 0;
}

int PosixFileSystem::writeAll(int fd, const std::string& bytes) {
    for (size_t done = 0; done < bytes.size();) {
        ssize_t n = os.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) return errno;
        if (n == 0) return ENOSPC;
        done += size_t(n);
    }
    return 0;
}

int PosixFileSystem::prepareReplacement(const std::string& path, const std::string& bytes,
                                        PendingFile& pending) {
    pending = PendingFile{};
    pending.target = path;
    if (path.empty()) return err::BAD_FILENAME;
    struct stat old {};
    bool replacing = false;
    if (int e = followLinks(pending.target, old, replacing)) return e;
    if (replacing && S_ISDIR(old.st_mode)) return err::IS_A_FOLDER;
    if (replacing && !S_ISREG(old.st_mode)) return err::NOT_A_FILE;
    if (replacing && os.access(pending.target.c_str(), W_OK) < 0 && errno != ENOENT)
        return errorNumberOf(errno, FileAction::openFile);
    const std::string directory = directoryOf(pending.target);
    const mode_t mode = replacing ? (old.st_mode & 0777) : 0666;
    int fd;
    if (int e = createTemporary(directory, pending.temp, fd, mode)) {
        pending.temp.clear();
        return e == err::PERMISSION ? refusalIn(directory, errno, err::FOLDER_READ_ONLY) : e;
    }
    int failure = replacing ? takeOver(fd, old, mode) : 0;
    if (!failure) failure = writeAll(fd, bytes);
    if (!failure && !flushed(os, fd)) failure = errno;
    if (os.close(fd) < 0 && !failure) failure = errno;
    if (failure) {
        discardReplacement(pending);
        return errorNumberOf(failure, FileAction::readOrWrite);
    }
    pending.replacing = replacing;
    return 0;
}

int PosixFileSystem::putInPlace(PendingFile& pending) {
    if (os.rename(pending.temp.c_str(), pending.target.c_str()) < 0) {
        int failure = errno;
        discardReplacement(pending);
        return errorNumberOf(failure, FileAction::readOrWrite);
    }
    pending.temp.clear();
    os.syncDirectory(directoryOf(pending.target).c_str());
    return 0;
}

void PosixFileSystem::discardReplacement(PendingFile& pending) {
    if (!pending.temp.empty()) os.unlink(pending.temp.c_str());
    pending.temp.clear();
}

int PosixFileSystem::writeFileAtomic(const std::string& name, const std::string& bytes) {
    int e = writePathAtomic(onDisk(name), bytes);
    return e == err::NOT_A_FILE || e == err::IS_A_FOLDER ? FILE_ACCESS_ERROR : e;
}

int PosixFileSystem::writePathAtomic(const std::string& path, const std::string& bytes) {
    std::string target = path;
    if (target.empty()) return err::BAD_FILENAME;
    // Through a symbolic link, the file it names is replaced, there.
    struct stat old {};
    bool replacing = false;
    if (int e = followLinks(target, old, replacing)) return e;
    // Renaming over a FIFO, a device or a folder would change what it is.
    if (replacing && S_ISDIR(old.st_mode)) return err::IS_A_FOLDER;
    if (replacing && !S_ISREG(old.st_mode)) return err::NOT_A_FILE;
    if (replacing && os.access(target.c_str(), W_OK) < 0 && errno != ENOENT)
        return errorNumberOf(errno, FileAction::openFile);

    TerminationHeld held;
    const std::string directory = directoryOf(target);
    // The permission bits only: a league file is never made set-user-id.
    const mode_t mode = replacing ? (old.st_mode & 0777) : 0666;
    std::string temp;
    int fd;
    if (int e = createTemporary(directory, temp, fd, mode))
        return e == err::PERMISSION ? refusalIn(directory, errno, err::FOLDER_READ_ONLY) : e;

    int failure = replacing ? takeOver(fd, old, mode) : 0;
    if (!failure) failure = writeAll(fd, bytes);

    // The old file is kept before its name is given to the new one. A hard
    // link is made before the new file's flush, so that one flush of the
    // journal carries both where the file system journals them together.
    std::string backup;
    bool madeFolder = false, copied = false;
    const std::string folder = directory + "/" + BACKUP_FOLDER;
    const bool keepOld =
        replacing && (isLeagueFileName(baseNameOf(path)) || isLeagueFileName(baseNameOf(target)));
    int backupFailure = 0;
    BackupPlan plan;
    if (!failure && keepOld)
        backupFailure = backUp(directory, target, old, backup, madeFolder, copied);
    if (!failure && !backupFailure && !backup.empty())
        backupFailure = planBackups(folder, baseNameOf(target), baseNameOf(backup), plan);
    if (!failure && !backupFailure && !flushed(os, fd)) failure = errno;
    if (os.close(fd) < 0 && !failure) failure = errno;
    auto undo = [&] {
        os.unlink(temp.c_str());
        if (!backup.empty()) os.unlink(backup.c_str());
        if (madeFolder) os.rmdir(folder.c_str());
    };
    if (backupFailure) {
        undo();
        return backupFailure;
    }
    if (failure) {
        undo();
        return errorNumberOf(failure, FileAction::readOrWrite);
    }
    if (os.rename(temp.c_str(), target.c_str()) < 0) {
        failure = errno;
        undo();
        return errorNumberOf(failure, FileAction::readOrWrite);
    }
    // One flush of the folder carries the rename, and with it the backup's
    // link made before it: a journalling file system commits its metadata in
    // order, so the old week is never gone from both names.
    os.syncDirectory(directory.c_str());
    // The file is saved by now: what follows only tidies the backups, and a
    // backup that cannot go is left for the next save.
    if (!backup.empty()) {
        settleBackup(backup, copied ? mode_t(-1) : mode, plan.latestNanos);
        for (const std::string& name : plan.surplus) os.unlink((folder + "/" + name).c_str());
    }
    return 0;
}

int PosixFileSystem::backUp(const std::string& directory, const std::string& target,
                            const struct stat& old, std::string& backup, bool& madeFolder,
                            bool& copied) {
    const std::string folder = directory + "/" + BACKUP_FOLDER;
    if (os.mkdir(folder.c_str(), 0777) == 0) {
        madeFolder = true;
    } else if (errno == EEXIST) {
        // A file, or a link that leads nowhere, where the folder should be.
        struct stat info;
        if (os.stat(folder.c_str(), &info) < 0) {
            if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP)
                return errorNumberOf(errno, FileAction::createFile);
            return err::BACKUP_FOLDER_NOT_FOLDER;
        }
        if (!S_ISDIR(info.st_mode)) return err::BACKUP_FOLDER_NOT_FOLDER;
    } else {
        return refusalIn(directory, errno, err::FOLDER_READ_ONLY);
    }

    // A second backup within the same second takes the next free count.
    const std::string stamped =
        folder + "/" + baseNameOf(target) + "." + timeStamp(clock.secondsSinceEpoch());
    std::string name = stamped;
    for (int count = 2;; ++count) {
        struct stat taken;
        if (os.lstat(name.c_str(), &taken) < 0) {
            if (errno != ENOENT) return errorNumberOf(errno, FileAction::createFile);
            break;
        }
        if (count > 99999) return errorNumberOf(EEXIST, FileAction::createFile);
        name = stamped + "-" + std::to_string(count);
    }

    // The old file itself becomes the backup when no other name shares it;
    // else (or where links cannot be made) a copy of it.
    int failure = 0;
    if (old.st_nlink == 1) {
        if (os.link(target.c_str(), name.c_str()) == 0) {
            backup = name;
            return 0;
        }
        failure = errno;
        if (!linkUnsupported(failure))
            return refusalIn(folder, failure, err::BACKUP_FOLDER_READ_ONLY);
    }
    std::string temp;
    if (int e = copyIntoBackups(folder, target, old, temp)) return e;
    if (os.rename(temp.c_str(), name.c_str()) < 0) {
        failure = errno;
        os.unlink(temp.c_str());
        return errorNumberOf(failure, FileAction::readOrWrite);
    }
    backup = name;
    copied = true;
    return 0;
}

int PosixFileSystem::copyIntoBackups(const std::string& folder, const std::string& target,
                                     const struct stat& old, std::string& temp) {
    int from = os.open(target.c_str(), O_RDONLY, 0);
    if (from < 0) return errorNumberOf(errno, FileAction::openFile);
    int to = -1;
    // The backup is no easier to read than the file it keeps.
    if (int e = createTemporary(folder, temp, to, old.st_mode & 0777)) {
        int failure = errno;
        os.close(from);
        temp.clear();
        return e == err::PERMISSION ? refusalIn(folder, failure, err::BACKUP_FOLDER_READ_ONLY) : e;
    }
    int failure = 0;
    // Its owner may read it as they read the file, where the program may say so.
    if (old.st_uid != geteuid() || old.st_gid != getegid()) os.fchown(to, old.st_uid, old.st_gid);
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
    if (os.close(from) < 0 && !failure) failure = errno;
    if (os.close(to) < 0 && !failure) failure = errno;
    if (failure) {
        os.unlink(temp.c_str());
        temp.clear();
        return errorNumberOf(failure, FileAction::readOrWrite);
    }
    return 0;
}

int PosixFileSystem::planBackups(const std::string& folder, const std::string& base,
                                 const std::string& made, BackupPlan& plan) {
    // Only this name's backups are looked at: a folder of a whole season's
    // backups costs a save no more than one of a single week's.
    std::vector<BackupFile> kept;
    if (int e = listBackups(directoryOf(folder), base, kept)) return e;
    std::vector<std::string> ofBase;
    for (const BackupFile& b : kept) {
        if (b.name == made) continue;
        plan.latestNanos = std::max(plan.latestNanos, b.orderNanos);
        ofBase.push_back(b.name);
    }
    // The one just made comes last and stays; the oldest others make room.
    size_t room = size_t(BACKUPS_KEPT) - 1;
    if (ofBase.size() > room) plan.surplus.assign(ofBase.begin(), ofBase.end() - long(room));
    return 0;
}

void PosixFileSystem::settleBackup(const std::string& backup, mode_t mode, int64_t latestNanos) {
    // A linked backup is the old file itself: once its name has gone, it gets
    // the mode a copy would have had (the umask applied).
    if (mode != mode_t(-1)) {
        mode_t mask = umask(0);
        umask(mask);
        if ((mode & ~mask) != mode) os.chmod(backup.c_str(), mode & ~mask);
    }
    // Its modification time orders it after every backup made before it,
    // whatever the clock says now.
    int64_t now = clock.secondsSinceEpoch() * 1000000000;
    struct timespec real;
    if (clock_gettime(CLOCK_REALTIME, &real) == 0 && real.tv_sec == time_t(now / 1000000000))
        now += real.tv_nsec;  // the real clock's part of the second, where it agrees
    os.setModifiedTime(backup.c_str(), std::max(now, latestNanos + 1));
}

int PosixFileSystem::listBackups(const std::string& directory, const std::string& leagueName,
                                 std::vector<BackupFile>& backups) {
    const std::string folder = directory + "/" + BACKUP_FOLDER;
    std::vector<std::string> names;
    backups.clear();
    if (os.listNames(folder.c_str(), names) < 0)
        return errno == ENOENT ? 0 : errorNumberOf(errno, FileAction::listDirectory);
    for (const std::string& name : names) {
        // NAME.LGD.STAMP[-N]: the league file's name is all before the stamp.
        size_t dot = name.rfind('.');
        if (dot == std::string::npos || dot == 0) continue;
        std::string base = name.substr(0, dot);
        if (!isLeagueFileName(base) || (!leagueName.empty() && base != leagueName)) continue;
        auto order = backupOrder(name, base);
        if (!order) continue;
        struct stat info;
        if (os.lstat((folder + "/" + name).c_str(), &info) < 0) {
            if (errno == ENOENT) continue;  // gone since the listing
            return errorNumberOf(errno, FileAction::listDirectory);
        }
        if (!S_ISREG(info.st_mode)) continue;
        BackupFile b;
        b.leagueName = base;
        b.name = name;
        b.stamp = order->first;
        b.count = order->second;
        b.bytes = int64_t(info.st_size);
        b.orderNanos = modifiedNanosOf(info);
        backups.push_back(std::move(b));
    }
    std::sort(backups.begin(), backups.end(), [](const BackupFile& a, const BackupFile& b) {
        if (a.orderNanos != b.orderNanos) return a.orderNanos < b.orderNanos;
        if (a.stamp != b.stamp) return a.stamp < b.stamp;
        if (a.count != b.count) return a.count < b.count;
        return a.name < b.name;
    });
    return 0;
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
    std::vector<DirEntry> found;
    if (int e = listDirectoryAt(".", found)) return e;
    entries.clear();
    for (DirEntry& entry : found) {
        std::string name;
        if (!fromDisk(entry.name, name)) continue;
        entry.name = std::move(name);
        entries.push_back(std::move(entry));
    }
    return 0;
}

int PosixFileSystem::listDirectoryAt(const std::string& folder, std::vector<DirEntry>& entries) {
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
        if (!S_ISREG(info.st_mode)) continue;
        found.push_back({name, modifiedNanosOf(info)});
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
    return enterFolder(onDisk(path));
}

int PosixFileSystem::changeToHome(const std::string& below) {
    std::string home = homeDirectory();
    if (below.empty()) return enterFolder(home);
    if (home.back() != '/' && below.front() != '/') home += '/';
    return enterFolder(home + onDisk(below));
}

int PosixFileSystem::enterFolder(const std::string& onDiskPath) {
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

int PosixFileSystem::holdFolderAt(const std::string& path) {
    int fd = os.open(path.c_str(), O_RDONLY | O_DIRECTORY, 0);
    if (fd < 0) return errorNumberOf(errno, FileAction::changeDirectory);
    struct stat info;
    if (os.fstat(fd, &info) < 0) {
        int failure = errno;
        os.close(fd);
        return errorNumberOf(failure, FileAction::changeDirectory);
    }
    if (os.lockExclusive(fd) < 0 && errno == EWOULDBLOCK) {
        os.close(fd);
        return err::FOLDER_IN_USE;
    }
    if (heldFolder >= 0) os.close(heldFolder);
    heldFolder = fd;
    heldDevice = info.st_dev;
    heldInode = info.st_ino;
    return 0;
}

int PosixFileSystem::holdFolder() {
    return changeDirectory(".");
}

std::string PosixFileSystem::currentDirectory() {
    std::string path(4096, '\0');
    if (!getcwd(path.data(), path.size())) return ".";
    path.resize(std::strlen(path.c_str()));
    return path;
}

std::string PosixFileSystem::homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* account = getpwuid(getuid()); account && account->pw_dir && *account->pw_dir)
        return account->pw_dir;
    return "/";
}

int PosixFileSystem::createNewFile(const std::string& name, const std::string& bytes, bool inHome,
                                   std::string& where) {
    std::string folder = inHome ? homeDirectory() : std::string(".");
    if (name.empty() || name.find('/') != std::string::npos) return err::BAD_FILENAME;
    const std::string path = (folder.back() == '/' ? folder : folder + "/") + onDisk(name);
    // Never through a link and never over anything: only a name no entry has.
    struct stat info;
    if (os.lstat(path.c_str(), &info) == 0) return err::FILE_EXISTS;
    if (errno != ENOENT) return errorNumberOf(errno, FileAction::createFile);

    TerminationHeld held;
    std::string temp;
    int fd;
    if (int e = createTemporary(folder, temp, fd, 0666)) return e;
    int failure = writeAll(fd, bytes);
    if (!failure && !flushed(os, fd)) failure = errno;
    if (os.close(fd) < 0 && !failure) failure = errno;
    // A hard link takes a name only when no entry has it, whatever the entry is.
    if (!failure && os.link(temp.c_str(), path.c_str()) < 0) failure = errno;
    os.unlink(temp.c_str());
    if (failure == EEXIST) return err::FILE_EXISTS;
    if (failure && linkUnsupported(failure)) {
        // No hard links here: the file is created in place, exclusively.
        failure = 0;
        int out = os.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0666);
        if (out < 0)
            return errno == EEXIST ? err::FILE_EXISTS
                                   : errorNumberOf(errno, FileAction::createFile);
        failure = writeAll(out, bytes);
        if (!failure && !flushed(os, out)) failure = errno;
        if (os.close(out) < 0 && !failure) failure = errno;
        if (failure) os.unlink(path.c_str());
    }
    if (failure) return errorNumberOf(failure, FileAction::readOrWrite);
    os.syncDirectory(folder.c_str());
    where = inHome ? path : currentDirectory() + "/" + onDisk(name);
    return 0;
}

}  // namespace tenpin
