// SPDX-License-Identifier: MIT
// The one way a command writes an output file at a path the user gave.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tenpin {

// Writes `bytes` at `path` (the system's bytes): a regular file or a missing
// name is replaced at once (written beside it, flushed, renamed over it, its
// mode kept); a character device or a FIFO is written into, as `cat > OUT`
// would; a symbolic link is followed to what it names, which is then written
// as above. Refused, with nothing written: a folder (IS_A_FOLDER), anything
// else that is no file (NOT_A_FILE), and a league file (*.LGD) by whatever
// name the path leads to it (LEAGUE_FILE). What kind of file stands at the
// name never changes. Returns 0 or the program's error number.
int writeOutputFile(const std::string& path, const std::string& bytes);

// Several outputs (path, bytes), all or none: every regular file is written
// and flushed beside its target first and only then renamed into place; a
// failure before the last rename puts back what the earlier ones replaced.
// Devices and FIFOs among them are written last. On failure `failedPath` is
// the path it failed at. Returns 0 or the program's error number.
int writeOutputFiles(const std::vector<std::pair<std::string, std::string>>& files,
                     std::string& failedPath);

class PosixFileSystem;
// The same through `fileSystem`'s calls.
int writeOutputFiles(PosixFileSystem& fileSystem,
                     const std::vector<std::pair<std::string, std::string>>& files,
                     std::string& failedPath);

}  // namespace tenpin
