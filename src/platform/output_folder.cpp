// SPDX-License-Identifier: MIT
#include "platform/output_folder.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/posix_file_system.hpp"

namespace tenpin {

namespace {

// A folder on the way that is missing is a path not found, not a file.
int failed(int errnoValue) {
    return errorNumberOf(errnoValue, errnoValue == ENOENT ? FileAction::listDirectory
                                                          : FileAction::createFile);
}

// "out/site/" gives "out", "site" gives "." and "/site" gives "/". With the trailing slash kept,
// the first would give "out/site", the folder itself.
std::string parentOf(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : trimmed.substr(0, slash);
}

// "out/site/" gives "site"; "/" gives an empty string, which replaceFolderWhole refuses.
std::string baseOf(const std::string& path) {
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.pop_back();
    size_t slash = trimmed.rfind('/');
    return slash == std::string::npos ? trimmed : trimmed.substr(slash + 1);
}

void syncFolder(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The site's files and folder flushed to disk in one call (the files are
// written unflushed first): 0 or errno.
int syncSite(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int failure = ::syncfs(fd) < 0 ? errno : 0;
    ::close(fd);
    return failure;
}

// 0 or errno; flushed to disk when `flush`.
int writeWhole(const std::string& path, const std::string& bytes, bool flush = true) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int failure = 0;
    for (size_t done = 0; done < bytes.size() && !failure;) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR) failure = errno;
        else if (n == 0) failure = ENOSPC;
        else if (n > 0) done += size_t(n);
    }
    if (!failure && flush && ::fsync(fd) < 0) failure = errno;
    if (::close(fd) < 0 && !failure) failure = errno;
    return failure;
}

// Whether the folder may be replaced: empty, or made by us.
bool replaceable(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_empty(path, ec) && !ec) return true;
    struct stat info;
    // lstat does not follow links, so a symbolic link with the mark's name does not count as the
    // mark.
    return ::lstat((path + "/" + FOLDER_MARK).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void removeTree(const std::string& path) {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}


// Puts `fresh` where `target` is, in one step where the file system can.
int swapIn(const std::string& fresh, const std::string& target, const std::string& parent,
           const std::string& base) {
    // The exchange needs both names to exist and leaves the old folder under the name `fresh`,
    // where the caller removes it.
    if (::syscall(SYS_renameat2, AT_FDCWD, fresh.c_str(), AT_FDCWD, target.c_str(),
                  RENAME_EXCHANGE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // No exchange here: the old folder steps aside for a moment.
    std::string aside = parent + "/." + base + ".tenpin-old-" + std::to_string(getpid());
    removeTree(aside);
    if (::rename(target.c_str(), aside.c_str()) < 0) return errno;
    if (::rename(fresh.c_str(), target.c_str()) < 0) {
        // Kept before the old folder is moved back, as that rename may change errno.
        int failure = errno;
        ::rename(aside.c_str(), target.c_str());
        return failure;
    }
    // Gives the same end state as the exchange, so the caller's cleanup of `fresh` deletes the old
    // folder.
    if (::rename(aside.c_str(), fresh.c_str()) < 0) removeTree(aside);
    return 0;
}

}  // namespace

int makeFolder(const std::string& path) {
    // The folders on the way first, as `mkdir -p` makes them.
    const std::string parent = parentOf(path);
    struct stat above;
    if (parent != path && parent != "." && parent != "/" && ::stat(parent.c_str(), &above) < 0 &&
        errno == ENOENT)
        if (int e = makeFolder(parent)) return e;
    if (::mkdir(path.c_str(), 0777) == 0) return 0;
    int failure = errno;
    struct stat info;
    if (failure == EEXIST && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return 0;
    if (failure == EEXIST) return errorNumberOf(ENOTDIR, FileAction::changeDirectory);
    return failed(failure);
}

int replaceFolderWhole(const std::string& named,
                       const std::vector<std::pair<std::string, std::string>>& files) {
    if (named.empty()) return err::BAD_FILENAME;
    // A link leads to the site, which is replaced where it is; the link stays.
    std::string path = parentOf(named) + "/" + baseOf(named);
    PosixFileSystem links;
    struct stat seen;
    bool found = false;
    if (int e = links.followLinks(path, seen, found)) return e;
    if (!found && ::lstat(path.c_str(), &seen) == 0) return NOT_A_FOLDER;  // links in a loop
    const std::string parent = parentOf(path);
    const std::string base = baseOf(path);
    if (base.empty() || base == "." || base == ".." || base == "/") return err::BAD_FILENAME;
    const std::string target = parent + "/" + base;

    struct stat info;
    bool exists = ::lstat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return failed(errno);
    if (exists && !S_ISDIR(info.st_mode)) return NOT_A_FOLDER;
    if (exists && !replaceable(target)) return NOT_OUR_FOLDER;

    TerminationHeld held;
    std::string fresh = parent + "/." + base + ".tenpin-XXXXXX";
    if (::mkdtemp(fresh.data()) == nullptr) return failed(errno);
    // The site keeps the mode of the folder it replaces (a private one stays
    // private); a new one gets the mode a folder made now would have.
    mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(fresh.c_str(), exists ? (info.st_mode & 07777) : (0777 & ~mask));
    int failure = 0;
    for (const auto& [name, bytes] : files) {
        // A name, or a folder of the site and a name in it ("league/index.html").
        size_t slash = name.find('/');
        std::string folder = slash == std::string::npos ? "" : name.substr(0, slash);
        std::string own = slash == std::string::npos ? name : name.substr(slash + 1);
        auto plain = [](const std::string& part) {
            return !part.empty() && part != "." && part != ".." && part.find('/') == std::string::npos &&
                   part != FOLDER_MARK;
        };
        if (!plain(own) || (slash != std::string::npos && !plain(folder))) {
            failure = EINVAL;
            break;
        }
        if (!folder.empty() && ::mkdir((fresh + "/" + folder).c_str(), 0777) < 0 && errno != EEXIST) {
            failure = errno;
            break;
        }
        if ((failure = writeWhole(fresh + "/" + name, bytes, false))) break;
    }
    if (!failure)
        failure = writeWhole(fresh + "/" + FOLDER_MARK, "Made by tenpin publish; replaced whole.\n", false);
    if (!failure) failure = syncSite(fresh);
    if (!failure) {
        if (!exists)
            failure = ::rename(fresh.c_str(), target.c_str()) < 0 ? errno : 0;
        else
            failure = swapIn(fresh, target, parent, base);
    }
    // Either the new folder that failed, or the old one swapped out.
    removeTree(fresh);
    if (failure) return failure == EINVAL ? err::BAD_FILENAME : failed(failure);
    syncFolder(parent);
    return 0;
}

}  // namespace tenpin
