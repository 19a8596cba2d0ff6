// SPDX-License-Identifier: MIT
// League files on the real file system: whole-file reads, atomic replacement
// with a backup of the file replaced, the listing of the current directory,
// the change of directory and the one-program lock on the folder.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/os_calls.hpp"
#include "platform/ports.hpp"
#include "platform/real_clock.hpp"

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

// One backup of a league file in the backup folder beside it.
struct BackupFile {
    std::string leagueName;  // the file it was the old content of (the system's bytes)
    std::string name;        // its own name: NAME.LGD.YYYYMMDD-HHMMSS, "-2" after a second one
    std::string stamp;       // YYYYMMDD-HHMMSS, the local time it was made
    int count = 1;           // 2 and on for the second and later backups within one second
    int64_t bytes = 0;
    int64_t orderNanos = 0;  // its place in the order the backups were made in
};

// Names and paths are code page 437 on the program's side and UTF-8 on disk;
// a file whose name code page 437 cannot show is not listed. The operations
// on a path (readPath, writePathAtomic, ...) take the system's own bytes, as
// the command line, the environment and the file system give them.
class PosixFileSystem : public FileSystem {
   public:
    PosixFileSystem() : os(ownCalls), clock(ownClock) {}
    // Makes every call through `calls` (tests use FailingOsCalls).
    explicit PosixFileSystem(OsCalls& calls) : os(calls), clock(ownClock) {}
    // Names the backups by the time `clockGiven` gives.
    explicit PosixFileSystem(Clock& clockGiven) : os(ownCalls), clock(clockGiven) {}
    PosixFileSystem(OsCalls& calls, Clock& clockGiven) : os(calls), clock(clockGiven) {}
    ~PosixFileSystem() override;
    PosixFileSystem(const PosixFileSystem&) = delete;
    PosixFileSystem& operator=(const PosixFileSystem&) = delete;

    // A file larger than MAX_READ_BYTES, and anything that is not a regular
    // file (a FIFO, a device, a folder), is refused at once (13).
    int readFile(const std::string& name, std::string& bytes) override;
    // writePathAtomic for the program's name; a target that is no regular
    // file is 75 (path/file access error).
    int writeFileAtomic(const std::string& name, const std::string& bytes) override;
    // The regular files of the current directory (symbolic links followed).
    int listDirectory(std::vector<DirEntry>& entries) override;
    int changeDirectory(const std::string& path) override;
    int changeToHome(const std::string& below) override;
    int createNewFile(const std::string& name, const std::string& bytes, bool inHome,
                      std::string& where) override;
    int holdFolder() override;
    std::string currentDirectory() override;

    // The whole regular file at `path`; NOT_A_FILE, without waiting, for a
    // FIFO, a device, a socket or a folder; 13 for one larger than MAX_READ_BYTES.
    int readPath(const std::string& path, std::string& bytes);
    // Writes a hidden temporary file beside the target (the file a symbolic
    // link names), with the replaced file's mode, owner and group, flushes it
    // to disk and renames it over the target. A replaced league file (*.LGD,
    // by its own name or the link's) is first kept in BACKUP_FOLDER beside it
    // as NAME.LGD.YYYYMMDD-HHMMSS (a hard link where one can be made, a copy
    // else); the newest BACKUPS_KEPT of each name are kept. On any failure
    // nothing is left of the attempt, so the old file and its backups stay as
    // they were. A read-only target is refused (70); a target that is there
    // but no regular file is IS_A_FOLDER or NOT_A_FILE; a folder that cannot
    // be written is FOLDER_READ_ONLY, a backup folder that cannot take the
    // backup BACKUP_FOLDER_NOT_FOLDER or BACKUP_FOLDER_READ_ONLY.
    int writePathAtomic(const std::string& path, const std::string& bytes);
    // A replacement written and flushed beside its target, not yet in place:
    // for outputs that go in together or not at all. No backup is made.
    struct PendingFile {
        std::string target;  // the file the path leads to, links followed
        std::string temp;    // the flushed temporary file; empty once in place
        bool replacing = false;
    };
    // writePathAtomic up to the rename (the same refusals).
    int prepareReplacement(const std::string& path, const std::string& bytes,
                           PendingFile& pending);
    // Renames it over the target and flushes the folder; removed on failure.
    int putInPlace(PendingFile& pending);
    void discardReplacement(PendingFile& pending);
    // The regular files of the directory at `path`, by their own names.
    int listDirectoryAt(const std::string& path, std::vector<DirEntry>& entries);
    // Follows the symbolic links from `path` to what they name; its details
    // in `info` when it `exists` (a link that leads nowhere names a file not
    // there yet; links round in a loop name the first link itself).
    int followLinks(std::string& path, struct stat& info, bool& exists);
    // The backups kept in the backup folder of `directory` (all of them, or
    // those of the league file `leagueName`), oldest first in the order they
    // were made in: not by their time stamps, which a clock set back or the
    // repeated hour of the end of summer time would put out of order.
    int listBackups(const std::string& directory, const std::string& leagueName,
                    std::vector<BackupFile>& backups);
    // Takes the folder at `path` for this program as holdFolder does, without
    // entering it (a command that replaces a league file there).
    int holdFolderAt(const std::string& path);
    // $HOME, or the home directory of the user's account (the system's bytes).
    std::string homeDirectory();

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
    // Gives the temporary file `fd` the replaced file's owner, group and
    // `mode`; 0 or errno.
    int takeOver(int fd, const struct stat& old, mode_t mode);
    // 0 or errno.
    int writeAll(int fd, const std::string& bytes);
    // Keeps `target` in the backup folder of `directory` under a name of its
    // own (in `backup`), as a hard link or else a copy; `madeFolder` when the
    // folder was made for it, `copied` when it is a copy.
    int backUp(const std::string& directory, const std::string& target, const struct stat& old,
               std::string& backup, bool& madeFolder, bool& copied);
    // Copies `target` into the backup folder as a new file, flushed.
    int copyIntoBackups(const std::string& folder, const std::string& target,
                        const struct stat& old, std::string& temp);
    // What a save does with the backups once the file is in place, worked
    // out before: the latest place in the order, the backups of the name
    // that make room for the one just made.
    struct BackupPlan {
        int64_t latestNanos = 0;
        std::vector<std::string> surplus;
    };
    int planBackups(const std::string& folder, const std::string& base, const std::string& made,
                    BackupPlan& plan);
    // Gives the backup just made its place at the end of the order, and the
    // mode of a copy (never easier to read than the file it keeps).
    void settleBackup(const std::string& backup, mode_t mode, int64_t latestNanos);
    // Why creating a file in `folder` was refused (the program's number).
    int refusalIn(const std::string& folder, int failure, int readOnlyNumber);
    // Removes the temporary files of programs no longer running in `directory`.
    void removeStaleTemporaries(const std::string& directory);
    // Takes the folder opened as `fd` (closed on failure) in place of the one held.
    int takeFolder(int fd);
    int enterFolder(const std::string& onDiskPath);

    PosixOsCalls ownCalls;
    OsCalls& os;
    RealClock ownClock;
    Clock& clock;
    unsigned tempCounter = 0;
    int heldFolder = -1;  // the open folder this program holds the lock on
    dev_t heldDevice = 0;
    ino_t heldInode = 0;
};

}  // namespace tenpin
