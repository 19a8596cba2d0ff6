// SPDX-License-Identifier: MIT
#include "platform/os_calls.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tenpin {

// Makes file-system calls to the operating system, and can make one chosen call fail without
// reaching it. Opening, reading, writing and locking start again when a signal interrupts them;
// the other calls hand their result straight back. The failing variant asks one shared counter
// before each call it overrides, then either returns -1 with the chosen errno or goes on to the
// real call. Which call fails therefore depends on the order in which the caller makes them.
int PosixOsCalls::open(const char* path, int flags, mode_t mode) {
    int fd;
    // O_CLOEXEC is added whatever the caller passes, so a program started later by exec does not
    // inherit the descriptor.
    do fd = ::open(path, flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

ssize_t PosixOsCalls::read(int fd, void* buffer, size_t count) {
    ssize_t n;
    do n = ::read(fd, buffer, count);
    while (n < 0 && errno == EINTR);
    return n;
}

// May write fewer than `count` bytes, as write(2) may; going on with the rest is left to the
// caller.
ssize_t PosixOsCalls::write(int fd, const void* buffer, size_t count) {
    ssize_t n;
    do n = ::write(fd, buffer, count);
    while (n < 0 && errno == EINTR);
    return n;
}

int PosixOsCalls::fsync(int fd) {
    return ::fsync(fd);
}

// Linux closes the descriptor even when close reports a failure, so it is
// never retried.
int PosixOsCalls::close(int fd) {
    return ::close(fd);
}

int PosixOsCalls::rename(const char* from, const char* to) {
    return std::rename(from, to);
}

int PosixOsCalls::unlink(const char* path) {
    return ::unlink(path);
}

int PosixOsCalls::access(const char* path, int mode) {
    // AT_EACCESS checks with the effective user and group, the ones open uses; plain access(2)
    // would check the real ones.
    return ::faccessat(AT_FDCWD, path, mode, AT_EACCESS);
}

int PosixOsCalls::stat(const char* path, struct stat* info) {
    return ::stat(path, info);
}

int PosixOsCalls::chdir(const char* path) {
    return ::chdir(path);
}

int PosixOsCalls::fstat(int fd, struct stat* info) {
    return ::fstat(fd, info);
}

int PosixOsCalls::lstat(const char* path, struct stat* info) {
    return ::lstat(path, info);
}

// `target` is assigned only on success and keeps its old value on failure.
int PosixOsCalls::readLink(const char* path, std::string& target) {
    std::string buffer(256, '\0');
    for (;;) {
        ssize_t n = ::readlink(path, buffer.data(), buffer.size());
        if (n < 0) return -1;
        // readlink cuts a long target short without an error, so a full buffer may hold only part
        // of it. A target of exactly 256 bytes fills the first buffer and is read again with 512.
        if (size_t(n) < buffer.size()) {
            buffer.resize(size_t(n));
            target = std::move(buffer);
            return 0;
        }
        // The sizes tried double from 256 up to 65536; a target that fills even the last one ends
        // the loop with an error.
        if (buffer.size() >= 65536) {
            errno = ENAMETOOLONG;
            return -1;
        }
        buffer.resize(buffer.size() * 2);
    }
}

int PosixOsCalls::fchmod(int fd, mode_t mode) {
    return ::fchmod(fd, mode);
}

int PosixOsCalls::fchown(int fd, uid_t owner, gid_t group) {
    return ::fchown(fd, owner, group);
}

int PosixOsCalls::mkdir(const char* path, mode_t mode) {
    return ::mkdir(path, mode);
}

int PosixOsCalls::rmdir(const char* path) {
    return ::rmdir(path);
}

int PosixOsCalls::link(const char* from, const char* to) {
    return ::link(from, to);
}

int PosixOsCalls::chmod(const char* path, mode_t mode) {
    return ::chmod(path, mode);
}

int PosixOsCalls::setModifiedTime(const char* path, int64_t nanos) {
    // The first entry is the access time, which UTIME_OMIT leaves alone. 1500000000 nanoseconds
    // become 1 second and 500000000 nanoseconds.
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(nanos / 1000000000), long(nanos % 1000000000)}};
    return ::utimensat(AT_FDCWD, path, times, AT_SYMLINK_NOFOLLOW);
}

int PosixOsCalls::lockExclusive(int fd) {
    int result;
    // A lock held elsewhere gives EWOULDBLOCK, which is not retried, so the caller learns of it at
    // once.
    do result = ::flock(fd, LOCK_EX | LOCK_NB);
    while (result < 0 && errno == EINTR);
    return result;
}

int PosixOsCalls::fchdir(int fd) {
    return ::fchdir(fd);
}

bool PosixOsCalls::processRuns(pid_t pid) {
    // Signal 0 delivers nothing and only checks that the process exists. EPERM also proves that it
    // does, so ESRCH alone means it is gone.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

int PosixOsCalls::listNames(const char* path, std::vector<std::string>& names) {
    DIR* dir = ::opendir(path);
    if (!dir) return -1;
    // Cleared only once the directory is open; a failure while reading leaves the names found so
    // far.
    names.clear();
    for (;;) {
        // readdir returns null both at the end and on an error, and only errno tells them apart,
        // so it is reset before each call.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) break;
        std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(std::move(name));
    }
    // Kept now because closedir may change errno.
    int failure = errno;
    ::closedir(dir);
    if (failure) {
        errno = failure;
        return -1;
    }
    return 0;
}

void PosixOsCalls::syncDirectory(const char* path) {
    int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool FailingOsCalls::fails() {
    // Only an exact match fails: with `failAt` 3, calls 1 and 2 succeed, 3 fails and 4 goes
    // through again. The count starts at 1, so 0 does not match.
    if (++calls != failAt) return false;
    errno = failErrno;
    return true;
}

int FailingOsCalls::open(const char* path, int flags, mode_t mode) {
    // The base class is named outright because a plain call would come back to this override. An
    // injected EINTR reaches the caller, since the retry loop lies in the base method.
    return fails() ? -1 : PosixOsCalls::open(path, flags, mode);
}

ssize_t FailingOsCalls::read(int fd, void* buffer, size_t count) {
    return fails() ? -1 : PosixOsCalls::read(fd, buffer, count);
}

ssize_t FailingOsCalls::write(int fd, const void* buffer, size_t count) {
    return fails() ? -1 : PosixOsCalls::write(fd, buffer, count);
}

int FailingOsCalls::fsync(int fd) {
    return fails() ? -1 : PosixOsCalls::fsync(fd);
}

int FailingOsCalls::close(int fd) {
    if (!fails()) return PosixOsCalls::close(fd);
    // A failing close still releases the descriptor, as the real one does.
    int failure = errno;
    PosixOsCalls::close(fd);
    // The real close may have changed errno, so the injected reason is put back.
    errno = failure;
    return -1;
}

int FailingOsCalls::rename(const char* from, const char* to) {
    return fails() ? -1 : PosixOsCalls::rename(from, to);
}

int FailingOsCalls::unlink(const char* path) {
    return fails() ? -1 : PosixOsCalls::unlink(path);
}

int FailingOsCalls::access(const char* path, int mode) {
    return fails() ? -1 : PosixOsCalls::access(path, mode);
}

int FailingOsCalls::stat(const char* path, struct stat* info) {
    return fails() ? -1 : PosixOsCalls::stat(path, info);
}

int FailingOsCalls::chdir(const char* path) {
    return fails() ? -1 : PosixOsCalls::chdir(path);
}

int FailingOsCalls::fstat(int fd, struct stat* info) {
    return fails() ? -1 : PosixOsCalls::fstat(fd, info);
}

int FailingOsCalls::lstat(const char* path, struct stat* info) {
    return fails() ? -1 : PosixOsCalls::lstat(path, info);
}

int FailingOsCalls::readLink(const char* path, std::string& target) {
    // Counts as one call, however many times the base method has to enlarge its buffer.
    return fails() ? -1 : PosixOsCalls::readLink(path, target);
}

int FailingOsCalls::fchmod(int fd, mode_t mode) {
    return fails() ? -1 : PosixOsCalls::fchmod(fd, mode);
}

int FailingOsCalls::fchown(int fd, uid_t owner, gid_t group) {
    return fails() ? -1 : PosixOsCalls::fchown(fd, owner, group);
}

int FailingOsCalls::mkdir(const char* path, mode_t mode) {
    return fails() ? -1 : PosixOsCalls::mkdir(path, mode);
}

int FailingOsCalls::rmdir(const char* path) {
    return fails() ? -1 : PosixOsCalls::rmdir(path);
}

int FailingOsCalls::link(const char* from, const char* to) {
    return fails() ? -1 : PosixOsCalls::link(from, to);
}

int FailingOsCalls::chmod(const char* path, mode_t mode) {
    return fails() ? -1 : PosixOsCalls::chmod(path, mode);
}

int FailingOsCalls::setModifiedTime(const char* path, int64_t nanos) {
    return fails() ? -1 : PosixOsCalls::setModifiedTime(path, nanos);
}

int FailingOsCalls::lockExclusive(int fd) {
    return fails() ? -1 : PosixOsCalls::lockExclusive(fd);
}

int FailingOsCalls::fchdir(int fd) {
    return fails() ? -1 : PosixOsCalls::fchdir(fd);
}

int FailingOsCalls::listNames(const char* path, std::vector<std::string>& names) {
    // An injected failure comes before the directory is opened, so `names` keeps its old contents.
    return fails() ? -1 : PosixOsCalls::listNames(path, names);
}

}  // namespace tenpin
