// SPDX-License-Identifier: MIT
// League files on the real file system: whole-file reads, atomic replacement
// with a backup of the file replaced, the listing of the current directory,
// the change of directory and the one-program lock on the folder.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <cstdint>

#include "platform/os_calls.hpp"
#include "platform/ports.hpp"

namespace tenpin {

// Holds back the signals that end the program while a file or a folder is
// replaced, so that the replacement is never cut off half way and leaves no
// temporary file.
class TerminationHeld {
   public:
    TerminationHeld() {
        sigset_t held;
        sigemptyset(&held);
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, sig);
        sigprocmask(SIG_BLOCK, &held, &before);
    }
    ~TerminationHeld() { sigprocmask(SIG_SETMASK, &before, nullptr); }
    TerminationHeld(const TerminationHeld&) = delete;
    TerminationHeld& operator=(const TerminationHeld&) = delete;

   private:
    sigset_t before;
};


// What was being done when a call failed: the same errno means a different
// thing to the user when a file or a directory is missing.
enum class FileAction { openFile, createFile, readOrWrite, listDirectory, changeDirectory };

// The program's error number for a failed call; 75 (path/file access error)
// for a reason the program has no number of its own for.
int errorNumberOf(int errnoValue, FileAction action);
constexpr int FILE_ACCESS_ERROR = 75;

// Names and paths are code page 437 on the program's side and UTF-8 on disk;
// a file whose name code page 437 cannot show is not listed.
class PosixFileSystem : public FileSystem {
   public:
    PosixFileSystem() : os(ownCalls) {}
    // Makes every call through `calls` (tests use FailingOsCalls).
    explicit PosixFileSystem(OsCalls& calls) : os(calls) {}
    ~PosixFileSystem() override;
    PosixFileSystem(const PosixFileSystem&) = delete;
    PosixFileSystem& operator=(const PosixFileSystem&) = delete;

    // A file larger than MAX_READ_BYTES is refused at once (13).
    int readFile(const std::string& name, std::string& bytes) override;
    // Writes a hidden temporary file beside the target (the file a symbolic
    // link names), with the replaced file's mode, owner and group, flushes it
    // to disk and renames it over the target. A replaced league file (*.LGD)
    // is first copied into BACKUP_FOLDER beside it, as NAME.LGD.YYYYMMDD-HHMMSS;
    // the newest BACKUPS_KEPT of each name are kept. On any failure nothing is
    // left of the attempt, so the old file and its backups stay as they were.
    // A read-only target is refused (70).
    int writeFileAtomic(const std::string& name, const std::string& bytes) override;
    // The regular files of the current directory (symbolic links followed).
    int listDirectory(std::vector<DirEntry>& entries) override;
    // The same for the directory at `path`; the names carry no directory part.
    int listDirectoryAt(const std::string& path, std::vector<DirEntry>& entries);
    int changeDirectory(const std::string& path) override;
    // $HOME, or the home directory of the user's account.
    std::string homeDirectory() override;
    int holdFolder() override;
    std::string currentDirectory() override;

    // The temporary files of writeFileAtomic: TEMP_PREFIX, the process id, a
    // count and ".tmp".
    static constexpr const char* TEMP_PREFIX = ".tenpin-";
    static constexpr const char* BACKUP_FOLDER = ".tenpin-backup";
    static constexpr int BACKUPS_KEPT = 20;
    // Far above the largest league file the program writes (a few tens of
    // kilobytes for 36 teams of 5 and 30 substitutes), so that a file that
    // reads can be saved and read back.
    static constexpr int64_t MAX_READ_BYTES = 1 << 20;

   private:
    // Creates a new temporary file in `directory` with `mode` (less the
    // umask); its path in `temp`.
    int createTemporary(const std::string& directory, std::string& temp, int& fd, mode_t mode);
    // Follows the symbolic links from `path` to the file they name; its
    // details in `info` when it `exists`.
    int followLinks(std::string& path, struct stat& info, bool& exists);
    // Copies `target` into the backup folder of `directory`; the backup's path
    // in `backup`, and whether the folder was made for it in `madeFolder`.
    int backUp(const std::string& directory, const std::string& target, const struct stat& old,
               std::string& backup, bool& madeFolder);
    void pruneBackups(const std::string& folder, const std::string& base);
    // Removes the temporary files of programs no longer running in `directory`.
    void removeStaleTemporaries(const std::string& directory);
    // Takes the folder opened as `fd` (closed on failure) in place of the one held.
    int takeFolder(int fd);

    PosixOsCalls ownCalls;
    OsCalls& os;
    unsigned tempCounter = 0;
    int heldFolder = -1;  // the open folder this program holds the lock on
    dev_t heldDevice = 0;
    ino_t heldInode = 0;
};

}  // namespace tenpin
