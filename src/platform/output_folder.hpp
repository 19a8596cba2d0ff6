// SPDX-License-Identifier: MIT
// Folders that commands write their output into: a folder made when missing,
// and a whole folder (a published site) replaced at once.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tenpin {

// A folder that holds this file was made by replaceFolderWhole, and may be
// replaced whole again.
constexpr const char* FOLDER_MARK = ".tenpin-site";

// replaceFolderWhole's refusal of a folder it did not make.
constexpr int NOT_OUR_FOLDER = -1;
// The same for a symbolic link or anything else that is not a folder.
constexpr int NOT_A_FOLDER = -2;

// Makes the folder at `path` (UTF-8, as typed) unless it is there already,
// and the missing folders on the way to it; 0 or the program's error number.
int makeFolder(const std::string& path);

// Makes the folder at `path` hold exactly `files` (name, bytes) and the mark
// (a name may be in a folder of its own: "league/index.html"):
// they are written into a new hidden folder beside it, flushed to disk, and
// swapped in by one rename; the old folder is then removed. A failure leaves
// the old folder as it was and removes the new one. An existing `path` is
// replaced only when it is empty or holds the mark (NOT_OUR_FOLDER else), and
// only when it is a real folder (NOT_A_FOLDER). Signals that end the program
// are held meanwhile. Returns 0 or the program's error number.
int replaceFolderWhole(const std::string& path,
                       const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace tenpin
