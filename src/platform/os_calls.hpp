// SPDX-License-Identifier: MIT
// The operating-system calls the file system makes, behind one interface so
// that a test can make any one of them fail.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tenpin {

// Each call returns what the POSIX call returns (-1 on failure) and leaves its
// reason in errno.
class OsCalls {
   public:
    virtual ~OsCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t read(int fd, void* buffer, size_t count) = 0;
    virtual ssize_t write(int fd, const void* buffer, size_t count) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const char* from, const char* to) = 0;
    virtual int unlink(const char* path) = 0;
    virtual int access(const char* path, int mode) = 0;
    virtual int stat(const char* path, struct stat* info) = 0;
    virtual int chdir(const char* path) = 0;
    virtual int fstat(int fd, struct stat* info) = 0;
    virtual int lstat(const char* path, struct stat* info) = 0;
    // The target of symbolic link `path`, in `target`; 0 or -1.
    virtual int readLink(const char* path, std::string& target) = 0;
    virtual int fchmod(int fd, mode_t mode) = 0;
    virtual int fchown(int fd, uid_t owner, gid_t group) = 0;
    virtual int mkdir(const char* path, mode_t mode) = 0;
    virtual int rmdir(const char* path) = 0;
    // A second name for a file: link(2); chmod(2) and the modification time
    // of `path` itself (not of what a link names).
    virtual int link(const char* from, const char* to) = 0;
    virtual int chmod(const char* path, mode_t mode) = 0;
    virtual int setModifiedTime(const char* path, int64_t nanos) = 0;
    // An exclusive advisory lock, without waiting: flock(fd, LOCK_EX | LOCK_NB).
    virtual int lockExclusive(int fd) = 0;
    virtual int fchdir(int fd) = 0;
    // Whether process `pid` still runs (a process of another user counts).
    virtual bool processRuns(pid_t pid) = 0;
    // The names in directory `path` ("." and ".." left out); 0 or -1.
    virtual int listNames(const char* path, std::vector<std::string>& names) = 0;
    // Flushes the directory's entries to disk once a file has been renamed in
    // it. The file is in place by then, so a failure here is not the save's.
    virtual void syncDirectory(const char* path) = 0;
};

// The real calls.
class PosixOsCalls : public OsCalls {
   public:
    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* buffer, size_t count) override;
    ssize_t write(int fd, const void* buffer, size_t count) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;
    int access(const char* path, int mode) override;
    int stat(const char* path, struct stat* info) override;
    int chdir(const char* path) override;
    int fstat(int fd, struct stat* info) override;
    int lstat(const char* path, struct stat* info) override;
    int readLink(const char* path, std::string& target) override;
    int fchmod(int fd, mode_t mode) override;
    int fchown(int fd, uid_t owner, gid_t group) override;
    int mkdir(const char* path, mode_t mode) override;
    int rmdir(const char* path) override;
    int link(const char* from, const char* to) override;
    int chmod(const char* path, mode_t mode) override;
    int setModifiedTime(const char* path, int64_t nanos) override;
    int lockExclusive(int fd) override;
    int fchdir(int fd) override;
    int listNames(const char* path, std::vector<std::string>& names) override;
    void syncDirectory(const char* path) override;
    bool processRuns(pid_t pid) override;
};

// For tests of failures: the real calls, except that the `failAt`-th call
// (counted from 1 over every call but syncDirectory and processRuns) fails with `failErrno`.
// With `failAt` 0 nothing fails and `calls` counts what an operation makes.
class FailingOsCalls : public PosixOsCalls {
   public:
    FailingOsCalls(int failingCall = 0, int errnoGiven = 0)
        : failAt(failingCall), failErrno(errnoGiven) {}

    int open(const char* path, int flags, mode_t mode) override;
    ssize_t read(int fd, void* buffer, size_t count) override;
    ssize_t write(int fd, const void* buffer, size_t count) override;
    int fsync(int fd) override;
    int close(int fd) override;
    int rename(const char* from, const char* to) override;
    int unlink(const char* path) override;
    int access(const char* path, int mode) override;
    int stat(const char* path, struct stat* info) override;
    int chdir(const char* path) override;
    int fstat(int fd, struct stat* info) override;
    int lstat(const char* path, struct stat* info) override;
    int readLink(const char* path, std::string& target) override;
    int fchmod(int fd, mode_t mode) override;
    int fchown(int fd, uid_t owner, gid_t group) override;
    int mkdir(const char* path, mode_t mode) override;
    int rmdir(const char* path) override;
    int link(const char* from, const char* to) override;
    int chmod(const char* path, mode_t mode) override;
    int setModifiedTime(const char* path, int64_t nanos) override;
    int lockExclusive(int fd) override;
    int fchdir(int fd) override;
    int listNames(const char* path, std::vector<std::string>& names) override;

    int failAt;
    int failErrno;
    int calls = 0;

   private:
    // Counts a call; true when this one is to fail (errno is then set).
    bool fails();
};

}  // namespace tenpin
