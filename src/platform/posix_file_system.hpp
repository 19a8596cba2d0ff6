// League files on the real file system: whole-file reads, atomic replacement,
// the listing of the current directory and the change of directory.
#pragma once

#include "platform/os_calls.hpp"
#include "platform/ports.hpp"

namespace tenpin {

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

    int readFile(const std::string& name, std::string& bytes) override;
    // Writes a hidden temporary file beside the target, flushes it to disk and
    // renames it over the target; on any failure removes it again, so the old
    // file stays exactly as it was. A read-only target is refused (70).
    int writeFileAtomic(const std::string& name, const std::string& bytes) override;
    // The regular files of the current directory (symbolic links followed).
    int listDirectory(std::vector<DirEntry>& entries) override;
    // The same for the directory at `path`; the names carry no directory part.
    int listDirectoryAt(const std::string& path, std::vector<DirEntry>& entries);
    int changeDirectory(const std::string& path) override;
    // $HOME, or the home directory of the user's account.
    std::string homeDirectory() override;

    // The temporary files of writeFileAtomic begin with this.
    static constexpr const char* TEMP_PREFIX = ".tenpin-";

   private:
    PosixOsCalls ownCalls;
    OsCalls& os;
    unsigned tempCounter = 0;
};

}  // namespace tenpin
