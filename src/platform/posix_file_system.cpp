#include "platform/posix_file_system.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <new>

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

// Holds back the signals that end the program while a file is replaced, so
// that the replacement is never cut off half way and leaves no temporary file.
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

}  // namespace

int PosixFileSystem::readFile(const std::string& name, std::string& bytes) {
    int fd = os.open(onDisk(name).c_str(), O_RDONLY, 0);
    if (fd < 0) return errorNumberOf(errno, FileAction::openFile);
    std::string content;
    int result = 0;
    try {
        char buffer[65536];
        for (;;) {
            ssize_t n = os.read(fd, buffer, sizeof buffer);
            if (n == 0) break;
            if (n < 0) {
                result = errorNumberOf(errno, FileAction::readOrWrite);
                break;
            }
            content.append(buffer, size_t(n));
        }
    } catch (const std::bad_alloc&) {
        result = err::OUT_OF_MEMORY;
    }
    if (os.close(fd) < 0 && result == 0) result = errorNumberOf(errno, FileAction::readOrWrite);
    if (result == 0) bytes = std::move(content);
    return result;
}

int PosixFileSystem::writeFileAtomic(const std::string& name, const std::string& bytes) {
    const std::string target = onDisk(name);
    if (target.empty()) return err::BAD_FILENAME;
    if (os.access(target.c_str(), W_OK) < 0 && errno != ENOENT)
        return errorNumberOf(errno, FileAction::openFile);

    TerminationHeld held;
    const std::string directory = directoryOf(target);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = directory + "/" + TEMP_PREFIX + std::to_string(getpid()) + "-" +
               std::to_string(++tempCounter) + ".tmp";
        fd = os.open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno != EEXIST) return errorNumberOf(errno, FileAction::createFile);
    }
    if (fd < 0) return FILE_ACCESS_ERROR;

    int failure = 0;
    for (size_t done = 0; done < bytes.size() && !failure;) {
        ssize_t n = os.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0)
            failure = errno;
        else if (n == 0)
            failure = ENOSPC;
        else
            done += size_t(n);
    }
    if (!failure && os.fsync(fd) < 0) failure = errno;
    if (os.close(fd) < 0 && !failure) failure = errno;
    if (!failure && os.rename(temp.c_str(), target.c_str()) < 0) failure = errno;
    if (failure) {
        os.unlink(temp.c_str());
        return errorNumberOf(failure, FileAction::readOrWrite);
    }
    os.syncDirectory(directory.c_str());
    return 0;
}

int PosixFileSystem::listDirectory(std::vector<DirEntry>& entries) {
    return listDirectoryAt(".", entries);
}

int PosixFileSystem::listDirectoryAt(const std::string& path, std::vector<DirEntry>& entries) {
    const std::string folder = onDisk(path);
    std::vector<std::string> names;
    if (os.listNames(folder.c_str(), names) < 0)
        return errorNumberOf(errno, FileAction::listDirectory);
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

int PosixFileSystem::changeDirectory(const std::string& path) {
    if (os.chdir(onDisk(path).c_str()) < 0)
        return errorNumberOf(errno, FileAction::changeDirectory);
    return 0;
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
